// VantrelFieldCheck.exe run as its user runs it, from a folder of its own with Vantrel.exe beside
// it, with the stand-in registered as PowerPoint.Application: it starts the stand-in as its user
// would start PowerPoint, answers every question as the stand-in's rules have it, and leaves
// nothing running and nothing written outside its folder. While a PowerPoint runs, it refuses.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/services/com/win32_automation.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/handles.h"
#include "testing/standin_server/registration.h"
#include "testing/standin_server/standin_process.h"
#include "testing/win32/child_process.h"
#include "testing/win32/host.h"
#include "testing/win32/message_pump.h"
#include "testing/win32/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The stand-in registered as PowerPoint.Application while the test runs, as PowerPoint is on a
// presenter's PC; whatever a killed test leaves, the cleanup fixture removes.
class PowerPointRegistration {
public:
    PowerPointRegistration() {
        standin::registerStandIn(standin::powerPointProgId,
                                 fs::u8path(testsupport::standInPath()).wstring());
    }
    ~PowerPointRegistration() { standin::unregisterStandIn(standin::powerPointProgId); }
    PowerPointRegistration(const PowerPointRegistration&) = delete;
    PowerPointRegistration& operator=(const PowerPointRegistration&) = delete;
};

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file of the user's profile with its size and time, but the test's own scratch folder's.
std::map<std::string, std::string> profileFiles() {
    std::map<std::string, std::string> files;
    const fs::path profile =
        fs::u8path(std::getenv("USERPROFILE") ? std::getenv("USERPROFILE") : "");
    const std::string scratch = fs::weakly_canonical(probe::scratchFolder()).u8string();
    std::error_code failure;
    for (fs::recursive_directory_iterator
             it(profile, fs::directory_options::skip_permission_denied, failure),
         end;
         it != end;
         it.increment(failure)) {
        const std::string path = it->path().u8string();
        if (path.rfind(scratch, 0) == 0 || !it->is_regular_file(failure)) continue;
        files[path] = std::to_string(it->file_size(failure)) + " " +
                      std::to_string(it->last_write_time(failure).time_since_epoch().count());
    }
    return files;
}

std::vector<std::string> changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, stamp] : after)
        if (before.count(path) == 0 || before.at(path) != stamp) changed.push_back(path);
    for (const auto& [path, stamp] : before)
        if (after.count(path) == 0) changed.push_back(path + " (gone)");
    return changed;
}

struct CheckRun {
    unsigned long exitCode = 0;
    std::string output;
};

class FieldCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (standin::registeredToAnother(standin::powerPointProgId))
            GTEST_SKIP() << "another program is registered as PowerPoint.Application here (a "
                            "PowerPoint is installed): the check would start it";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy_file(fs::u8path(VT_FIELD_CHECK_EXE), folder_ / "VantrelFieldCheck.exe");
        fs::copy_file(fs::u8path(VT_VANTREL_EXE), folder_ / "Vantrel.exe");
        registration_ = std::make_unique<PowerPointRegistration>();
    }

    // Runs the check from its folder as its user does, its output to a file of the test's;
    // `meanwhile` runs once it has started.
    CheckRun runCheck(std::chrono::milliseconds timeout,
                      const std::function<void(probe::ChildProcess&)>& meanwhile = {}) const {
        const fs::path output = probe::scratchFolder() / "field-check-output.txt";
        probe::ChildProcess check((folder_ / "VantrelFieldCheck.exe").u8string(),
                                  {},
                                  {output.u8string(), static_cast<bool>(meanwhile)});
        if (meanwhile) meanwhile(check);
        EXPECT_TRUE(check.waitForExit(timeout)) << "the check did not end in time";
        check.kill();
        return {check.exitCode(), read(output)};
    }

    std::string onlyReport() const {
        std::vector<fs::path> reports;
        if (fs::exists(reportFolder()))
            for (const fs::directory_entry& entry : fs::directory_iterator(reportFolder()))
                reports.push_back(entry.path());
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? std::string() : read(reports.front());
    }

    fs::path reportFolder() const { return folder_ / "VantrelFieldCheck reports"; }

    const fs::path folder_ = probe::scratchFolder() / "field-check";
    std::unique_ptr<PowerPointRegistration> registration_;
};

// The row of the question: its table line, which begins with its number and title.
std::string rowOf(const std::string& report, int number, const std::string& title) {
    const std::string start = "| " + std::to_string(number) + " | " + title + " |";
    const std::size_t at = report.find("\n" + start);
    if (at == std::string::npos) return {};
    return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

#define EXPECT_IN(text, part) \
    EXPECT_NE((text).find(part), std::string::npos) << "no \"" << (part) << "\" in:\n" << (text)

TEST_F(FieldCheckTest, AnswersEveryQuestionAsTheStandInDoesAndLeavesNothingBehind) {
    const std::map<std::string, std::string> before = profileFiles();
    const CheckRun run = runCheck(300s);
    std::cout << run.output << "\n";
    EXPECT_EQ(run.exitCode, 0u);

    const std::string report = onlyReport();
    ASSERT_FALSE(report.empty());
    EXPECT_IN(run.output, report);
    EXPECT_IN(report, "| PowerPoint | Version 16.0, build 16130 (PowerPointStandIn.exe");
    EXPECT_IN(report, "under Wine");

    const std::string finding = rowOf(report, 1, "Finding PowerPoint");
    EXPECT_IN(finding, "by CreateProcess without arguments");
    EXPECT_IN(finding, "its frame (\"pptFrameClass\") was shown");
    // The stand-in enters the running-object table as it starts.
    EXPECT_IN(finding, "the focus not having left PowerPoint");
    EXPECT_IN(finding, "Presentations.Add, Slides.Add(n, ppLayoutTitleOnly)");
    // Its document window hands out the object model, the same application the table gives.
    EXPECT_IN(finding,
              "with the deck open: the document window (\"mdiClass\") answered OBJID_NATIVEOM "
              "with an IDispatch; its Application works");

    // The stand-in's Run brings a running show forward and keeps its slide and its window.
    const std::string step = rowOf(report, 2, "The step as Vantrel makes it");
    EXPECT_IN(step, "next on slide 3 in window");
    EXPECT_IN(step, ": slide 4 in window");
    EXPECT_IN(step, ": slide 2 in window");
    EXPECT_IN(step, "Run alone on slide 3 in window");
    EXPECT_IN(step, "(the same window), 1 slide show window(s) (1 before)");
    EXPECT_IN(step, "Run on a running show keeps its slide and its window");
    EXPECT_EQ(step.find("another window"), std::string::npos) << step;
    EXPECT_EQ(step.find("traced"), std::string::npos) << step;

    // Its ActivePresentation is the last opened; the press starts that deck's show.
    const std::string two = rowOf(report, 3, "Two presentations");
    EXPECT_IN(two, "ActivePresentation is \"Presentation2\": the second deck, in the editor");
    EXPECT_IN(two, "first deck: next on slide 3 in window");
    EXPECT_IN(two, "second deck: no show");
    EXPECT_IN(two, "before, slide 1 in window");
    EXPECT_IN(two, "ActivePresentation follows the editor, not the running show");

    // Under Wine the stand-in's own gate turns the call away at its look-up, and the caller's
    // filter is not asked; on Windows its message filter does, and COM asks the caller's.
    const std::string busy = rowOf(report, 4, "Busy: a modal dialog open");
    EXPECT_IN(busy, "PowerPoint's modal window (class \"#32770\", \"Open\")");
    if (testsupport::underWine()) {
        EXPECT_IN(busy, "Application.Name: GetIDsOfNames: 0x8001010A RPC_E_SERVERCALL_RETRYLATER");
        EXPECT_IN(busy, "RetryRejectedCall asked 0 time(s)");
    } else {
        EXPECT_IN(busy, "Application.Name: Invoke: 0x80010001 RPC_E_CALL_REJECTED");
        EXPECT_IN(busy, "RetryRejectedCall asked 1 time(s), the last with SERVERCALL_RETRYLATER");
    }
    EXPECT_IN(busy, "the status tick: Busy in");
    EXPECT_IN(busy,
              "\"Found Microsoft PowerPoint - (Version 16.0, build 16130, Office 2016, "
              "2019, 365) - PowerPoint is busy\"");
    EXPECT_IN(busy, "closed by WM_CLOSE; Show returned 0");
    EXPECT_IN(busy, "afterwards Application.Name: answered");

    const std::string sizing = rowOf(report, 5, "Sizing");
    EXPECT_IN(sizing, "from normal: normal, window rectangle 1188 x 720");
    EXPECT_IN(sizing, "maximised: maximised");
    EXPECT_IN(sizing, "minimised, after the rightsize: minimised");
    EXPECT_IN(sizing, "restored, after the rightsize: normal, window rectangle 1188 x 720");
    EXPECT_IN(sizing,
              "Vantrel's sizing reached 1188 x 720 from a normal and from a maximised "
              "frame, left a minimised one alone and sized it once restored");

    const std::string speed = rowOf(report, 6, "Speed");
    EXPECT_IN(speed, "status tick, the attach and 14 calls: Vantrel's median");
    EXPECT_IN(speed, "49 rounds");  // the first tick composes its line twice and is left out
    EXPECT_IN(speed, "press, 8 calls: Vantrel's median");
    EXPECT_IN(speed, "50 rounds");
    EXPECT_EQ(speed.find("stopped"), std::string::npos) << speed;

    const std::string vantrel = rowOf(report, 7, "Vantrel itself");
    EXPECT_IN(vantrel,
              "its status line read \"Found Microsoft PowerPoint - (Version 16.0, build "
              "16130, Office 2016, 2019, 365)\"");
    EXPECT_IN(vantrel, "width 1188, height 720, \"Auto resize is ON\", \"Hotkeys are active\"");
    if (vantrel.find("to the foreground (refused)") == std::string::npos) {
        EXPECT_IN(vantrel, "Ctrl+Alt+N pressed through SendInput on slide 3: slide 4");
        EXPECT_IN(vantrel, "Ctrl+Alt+P pressed through SendInput on slide 4: slide 3");
    }
    EXPECT_IN(vantrel, "3 s after Vantrel's start: 1188 x 720");
    EXPECT_IN(vantrel, "Vantrel ended");

    EXPECT_IN(report, "- closed 1 of the check's 1 deck(s) without saving (Saved = True, Close)");
    EXPECT_IN(report, "- quit PowerPoint (Application.Quit)");
    EXPECT_IN(report, "- PowerPoint ended");

    // Nothing it started runs, nothing of the stand-in's registration is left, and no file of
    // the user's changed.
    EXPECT_EQ(FindWindowW(L"pptFrameClass", nullptr), nullptr);
    EXPECT_EQ(FindWindowW(win32::names::mainWindowClass, nullptr), nullptr);
    EXPECT_EQ(win32::KernelHandle(OpenMutexW(SYNCHRONIZE, FALSE, win32::names::instanceMutex)),
              nullptr);
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"), nullptr);
    const std::vector<std::string> changed = changes(before, profileFiles());
    EXPECT_TRUE(changed.empty()) << "changed in the profile: " << changed.front();
    std::vector<std::string> inFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_))
        inFolder.push_back(fs::relative(entry.path(), folder_).u8string());
    std::sort(inFolder.begin(), inFolder.end());
    ASSERT_EQ(inFolder.size(), 4u);
    EXPECT_EQ(inFolder[0], "Vantrel.exe");
    EXPECT_EQ(inFolder[1], "VantrelFieldCheck reports");
    EXPECT_EQ(fs::path(inFolder[2]).parent_path(), "VantrelFieldCheck reports");
    EXPECT_EQ(fs::path(inFolder[2]).extension(), ".md");
    EXPECT_EQ(inFolder[3], "VantrelFieldCheck.exe");
}

// Ctrl+C while PowerPoint shows the dialog the check opened in it, the hardest moment to
// leave: the check stops asking, closes the dialog, its decks and the PowerPoint it started,
// and still writes its report.
TEST_F(FieldCheckTest, InterruptedItClosesWhatItOpenedAndStillReports) {
    bool sent = false;
    const CheckRun run = runCheck(120s, [&](probe::ChildProcess& check) {
        ASSERT_TRUE(
            probe::waitUntil([] { return FindWindowW(L"#32770", L"Open") != nullptr; }, 60s))
            << "the check's dialog did not appear";
        sent = check.pressCtrlC();
    });
    std::cout << run.output << "\n";
    ASSERT_TRUE(sent) << "the system would not send Ctrl+C";
    EXPECT_EQ(run.exitCode, 2u);
    const std::string report = onlyReport();
    EXPECT_IN(report, "| Run | interrupted (Ctrl+C) after");
    // Pressed during the fourth question: the questions that take seconds after it are not asked.
    EXPECT_IN(rowOf(report, 6, "Speed"), "not asked: the check was interrupted");
    EXPECT_IN(rowOf(report, 7, "Vantrel itself"), "not asked: the check was interrupted");
    EXPECT_IN(report, "- quit PowerPoint (Application.Quit)");
    EXPECT_IN(report, "- PowerPoint ended");
    EXPECT_EQ(FindWindowW(L"#32770", L"Open"), nullptr);
    EXPECT_EQ(FindWindowW(L"pptFrameClass", nullptr), nullptr);
}

// A PowerPoint that runs may hold its user's work: the check says so and ends without a call to
// it, and without a report.
TEST_F(FieldCheckTest, RefusesWhilePowerPointRunsAndTouchesNothing) {
    testsupport::StandInProcess running({"--presentation", "Work.pptx:12"});
    running.clearLog();
    const CheckRun run = runCheck(60s);
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_IN(run.output, "The check does not start: PowerPoint is running");
    EXPECT_IN(run.output, "save your work, close PowerPoint, and start the check again");
    EXPECT_TRUE(running.running());
    EXPECT_TRUE(running.callLog().empty());
    EXPECT_EQ(running.control()->get("SlideCount").toInt64(), 12);
    EXPECT_FALSE(fs::exists(reportFolder()));
}

}  // namespace
