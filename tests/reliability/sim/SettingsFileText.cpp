#include "tests/reliability/sim/SettingsFileText.h"

#include <cctype>

namespace {

std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool isHeader(const std::string& line) {
    const std::string t = trimmed(line);
    return !t.empty() && t.front() == '[' && t.rfind(']') != 0 && t.rfind(']') != std::string::npos;
}

bool isSetting(const std::string& line) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) return false;
    const std::string key = lower(trimmed(line.substr(0, equals)));
    return key == "key1" || key == "key2" || key == "modifiers1" || key == "modifiers2" ||
           key == "width" || key == "height";
}

}  // namespace

std::string withoutTheSixSettings(const std::string& text) {
    enum { Before, Inside, After } where = Before;
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string::npos ? text.size() : newline + 1;
        const std::string line = text.substr(start, end - start);
        const std::string bare = line.substr(0, line.find('\n'));
        if (isHeader(bare)) {
            const std::string t = trimmed(bare);
            const bool ours = lower(trimmed(t.substr(1, t.rfind(']') - 1))) == "powerpoint";
            if (where == Inside) where = After;
            if (where == Before && ours) where = Inside;
        }
        if (!(where == Inside && isSetting(bare))) kept += line;
        start = end;
    }
    return kept;
}

bool keepsEverythingElse(const std::string& before, const std::string& after) {
    const std::string was = withoutTheSixSettings(before), is = withoutTheSixSettings(after);
    const std::string lineEnd = !was.empty() && was.back() != '\n' ? "\r\n" : "";
    // Without a section of its own, the settings come in a new one at the end.
    return is == was || is == was + lineEnd || is == was + lineEnd + "[PowerPoint]\r\n";
}
