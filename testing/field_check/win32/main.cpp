// VantrelFieldCheck.exe: run once on a PC with PowerPoint, beside Vantrel.exe, it asks what only
// real PowerPoint and real Windows can answer (questions.h), and writes one Markdown report,
// printed and saved beside it. It never touches its user's work: it refuses to start while a
// PowerPoint runs, starts its own, makes its own decks and closes them unsaved, and quits the
// PowerPoint it started, also when a question fails or it is interrupted with Ctrl+C.
// Exit codes: 0 done, 1 could not start (no PowerPoint, no COM), 2 interrupted, 3 refused
// because PowerPoint already runs.
#include <chrono>
#include <exception>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include <windows.h>
#include <wrl/client.h>

#include "platform/errors.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/form/screen_dpi.h"
#include "platform/win32/text.h"
#include "platform/win32/form/window_dpi.h"
#include "testing/field_check/report/report.h"
#include "testing/field_check/win32/already_running.h"
#include "testing/field_check/win32/console.h"
#include "testing/field_check/win32/counting_filter.h"
#include "testing/field_check/win32/ending.h"
#include "testing/field_check/win32/hidden_folders.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/powerpoint_location.h"
#include "testing/field_check/win32/product_parts.h"
#include "testing/field_check/win32/questions.h"
#include "testing/field_check/win32/report_file.h"
#include "testing/field_check/win32/system_facts.h"

namespace fieldcheck {
namespace {

constexpr int Done = 0, CouldNotStart = 1, Interrupted = 2, PowerPointRuns = 3;

// What the check does, as its console and its report say it.
std::string whatItDoes() {
    return "It starts PowerPoint, makes two small decks of its own and asks " +
           std::to_string(std::size(Questions)) +
           " questions of PowerPoint and Windows on Vantrel's behalf; then it closes its decks "
           "without saving and quits the PowerPoint it started. It also starts the Vantrel.exe "
           "beside it once, which reads your settings and, as it always does, makes the folder "
           "Documents\\Vantrel if it is not there; the check itself saves nothing in your "
           "folders but its report, beside it.";
}

std::string introduction() {
    return "Vantrel field check " VT_VERSION "\n" + whatItDoes() +
           " It takes a few minutes: please leave the mouse and the keyboard alone meanwhile, "
           "and open no file. Ctrl+C, or closing this window, stops it (it cleans up "
           "first).\n\n";
}

std::filesystem::path checkFolder() {
    std::wstring exe(32768, L'\0');
    exe.resize(GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
    return std::filesystem::path(exe).parent_path();
}

std::string utcNow() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    const auto two = [](WORD v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(now.wYear) + "-" + two(now.wMonth) + "-" + two(now.wDay) + " " +
           two(now.wHour) + ":" + two(now.wMinute) + " UTC";
}

std::string programName(const std::wstring& path) {
    return win32::narrow(std::filesystem::path(path).filename().wstring());
}

void ask(Session& session, const Question& question, std::size_t number, Row& row) {
    print("Question " + std::to_string(number) + ": " + question.title + "...\n");
    if (interrupted()) {
        row.answers.push_back("not asked: the check was interrupted");
        return;
    }
    try {
        question.ask(session, row);
    } catch (const std::exception& failure) {
        row.answers.push_back(std::string("failed: ") + failure.what());
        row.meaning.push_back("the question could not be asked to its end");
    }
}

int run() {
    print(introduction());
    const std::filesystem::path folder = checkFolder();
    win32::com::ComApartment apartment;
    Microsoft::WRL::ComPtr<CountingFilter> filter;
    filter.Attach(new CountingFilter());
    const win32::com::MessageFilterInstall installed(filter);

    if (const std::string taken = whyPowerPointIsTaken(); !taken.empty()) {
        print("The check does not start: " + taken +
              ". It starts a PowerPoint of its own and must not touch one that may hold your "
              "work: save your work, close PowerPoint, and start the check again.\n");
        return PowerPointRuns;
    }
    const std::optional<PowerPointProgram> program = locatePowerPoint();
    if (!program) {
        print(
            "The check does not start: PowerPoint is not installed here (no App Paths entry "
            "for POWERPNT.EXE, no local server for PowerPoint.Application).\n");
        return CouldNotStart;
    }

    Report report;
    report.hidden = hiddenFolders(folder);
    report.introduction = whatItDoes();
    report.facts = {{"Date", utcNow()}, {"Field check", VT_VERSION}, {"Windows", windowsVersion()}};
    const auto started = std::chrono::steady_clock::now();
    ProductParts parts;
    std::optional<PowerPointProcess> powerPoint;
    try {
        powerPoint.emplace(program->path);
    } catch (const platform::Error& failure) {
        print(std::string("The check does not start: ") + failure.what() + "\n");
        return CouldNotStart;
    }
    Session session{*powerPoint, parts, *filter.Get(), folder, {}, {}, {}, {}, {}};
    report.rows.reserve(std::size(Questions));
    for (std::size_t i = 0; i < std::size(Questions); ++i) {
        report.rows.push_back({Questions[i].title, {}, {}, {}});
        ask(session, Questions[i], i + 1, report.rows.back());
    }
    const bool stopped = interrupted();

    HWND const frame = powerPoint->frame();
    report.facts.push_back(
        {"Display scaling",
         "the system's " + scalingText(win32::screenDpi()) +
             (frame ? "; at PowerPoint's frame " + scalingText(win32::windowDpi(frame)) : "")});
    std::string powerPointText = programName(program->path);
    if (const std::string version = fileVersionOf(program->path); !version.empty())
        powerPointText += " " + version;
    powerPointText += ", found through " + program->source;
    if (!session.powerPointVersion.empty())
        powerPointText = "Version " + session.powerPointVersion + " (" + powerPointText +
                         "; reached through " + session.foundBy + ")";
    report.facts.push_back({"PowerPoint", powerPointText});
    const std::wstring vantrel = (folder / "Vantrel.exe").wstring();
    const std::string vantrelVersion = fileVersionOf(vantrel);
    report.facts.push_back(
        {"Vantrel.exe",
         std::filesystem::exists(vantrel)
             ? "beside the check" + (vantrelVersion.empty() ? std::string() : ", " + vantrelVersion)
             : "not beside the check"});

    print("Cleaning up...\n");
    report.afterwards = endSession(session);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const char* const how = closing() ? "interrupted (its console closed) after "
                            : stopped ? "interrupted (Ctrl+C) after "
                                      : "took ";
    report.facts.push_back({"Run", how + std::to_string(static_cast<int>(seconds)) + " s"});

    const std::string text = markdown(report);
    print("\n" + text + "\n");
    try {
        const std::filesystem::path file = saveReport(folder, text);
        print("The report is saved as " + file.u8string() +
              "\nPlease attach it to a new issue in Vantrel's issue tracker.\n");
    } catch (const platform::Error& failure) {
        print(std::string(failure.what()) + "\nPlease copy the report above instead.\n");
    }
    return stopped ? Interrupted : Done;
}

}  // namespace
}  // namespace fieldcheck

int wmain() {
    fieldcheck::watchForInterruption();
    int code = fieldcheck::CouldNotStart;
    try {
        code = fieldcheck::run();
    } catch (const std::exception& failure) {
        fieldcheck::print(std::string("The check stopped: ") + failure.what() + "\n");
    }
    fieldcheck::cleanedUp();
    if (!fieldcheck::interrupted()) fieldcheck::holdOwnWindowOpen();
    return code;
}
