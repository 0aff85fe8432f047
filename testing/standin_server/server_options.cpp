#include "testing/standin_server/server_options.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/errors.h"

namespace standin {
namespace {

bool isDecimalInteger(const std::string& text) {
    std::size_t i = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// An integer if the whole text is one that fits 64 bits, else the text itself.
platform::Variant buildValue(const std::string& text) {
    if (!isDecimalInteger(text)) return platform::Variant::text(text);
    errno = 0;
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return errno == ERANGE ? platform::Variant::text(text) : platform::Variant::integer(number);
}

int parseInt(const std::string& text, const std::string& option) {
    if (!isDecimalInteger(text) || text.size() > 9)
        throw platform::Error(option + ": '" + text + "' is not an integer");
    return std::atoi(text.c_str());
}

ServerOptions::Deck parseDeck(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        throw platform::Error("--presentation needs NAME:SLIDES, got '" + text + "'");
    return {text.substr(0, colon), parseInt(text.substr(colon + 1), "--presentation")};
}

NativeAnswer parseAnswer(const std::string& text, const std::string& option) {
    const std::optional<NativeAnswer> answer = parseNativeAnswer(text);
    if (!answer) throw platform::Error(option + ": '" + text + "' is no answer");
    return *answer;
}

ServerOptions::Failing parseFailing(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    const std::optional<Fault> fault =
        colon == std::string::npos ? std::nullopt : parseFault(text.substr(colon + 1));
    if (!fault) throw platform::Error("--fail needs CALL:KIND, got '" + text + "'");
    return {text.substr(0, colon), *fault};
}

void parseRect(const std::string& text, ServerOptions& options) {
    int* fields[] = {&options.left, &options.top, &options.width, &options.height};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos)
            throw platform::Error("--rect needs L,T,W,H, got '" + text + "'");
        *fields[i] = parseInt(text.substr(start, comma - start), "--rect");
        start = comma + 1;
    }
}

}  // namespace

ServerOptions parseServerOptions(const std::vector<std::string>& args) {
    ServerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw platform::Error(option + " needs a value");
            return args[++i];
        };
        if (option == "--no-register")
            options.skipRegistration = true;
        else if (option == "--unregister")
            options.unregister = true;
        else if (option == "--prog-id")
            options.progId = value();
        else if (option == "--name")
            options.name = platform::Variant::text(value());
        else if (option == "--version")
            options.version = platform::Variant::text(value());
        else if (option == "--build")
            options.build = buildValue(value());
        else if (option == "--presentation")
            options.presentations.push_back(parseDeck(value()));
        else if (option == "--show")
            options.slideShow = true;
        else if (option == "--rect")
            parseRect(value(), options);
        else if (option == "--minimised")
            options.minimised = true;
        else if (option == "--maximised")
            options.maximised = true;
        else if (option == "--late-table-entry")
            options.lateTableEntry = true;
        else if (option == "--mdi-answer")
            options.documentWindows.document = parseAnswer(value(), option);
        else if (option == "--pane-answer")
            options.documentWindows.pane = parseAnswer(value(), option);
        else if (option == "--quit-takes")
            options.quitTakes = std::chrono::milliseconds(parseInt(value(), option));
        else if (option == "--run-restarts-after")
            options.runOnRunningShow.restartAfter =
                std::chrono::milliseconds(parseInt(value(), option));
        else if (option == "--run-opens-new-window")
            options.runOnRunningShow.newWindow = true;
        else if (option == "--fail")
            options.failing.push_back(parseFailing(value()));
        else
            throw platform::Error("Unknown option '" + option + "'");
    }
    if (options.slideShow && options.presentations.empty())
        throw platform::Error("--show needs a --presentation");
    if (options.minimised && options.maximised)
        throw platform::Error("--minimised and --maximised exclude each other");
    return options;
}

}  // namespace standin
