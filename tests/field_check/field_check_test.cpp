// VantrelFieldCheck.exe run as its user runs it, from a folder of its own with Vantrel.exe beside
// it, with the stand-in registered as PowerPoint.Application: it starts the stand-in as its user
// would start PowerPoint, answers every question as the stand-in's rules have it, says what a
// stand-in told to behave otherwise does, and leaves nothing running and nothing written outside
// its folder, also when its console is closed. While a PowerPoint runs, it refuses.
//
// The check starts Vantrel.exe, which reads the settings in the user's Documents folder and
// makes its folder there: like the program tests, these run only while the test main has pointed
// that folder into the run's scratch folder (a throwaway machine), and skip elsewhere.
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

#include "platform/ascii_case.h"
#include "platform/win32/services/com/win32_automation.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/standin_server/registration.h"
#include "testing/standin_server/standin_process.h"
#include "testing/probe/child_process.h"
#include "testing/probe/documents_folder.h"
#include "testing/probe/host.h"
#include "testing/probe/message_pump.h"
#include "testing/probe/scratch.h"
#include "testing/probe/skip_reasons.h"
#include "testing/probe/throwaway_machine.h"
#include "testing/probe/vantrel_exe.h"
#include "tests/case_names.h"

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

// The options the stand-in takes besides its command line (VANTREL_STANDIN_OPTIONS) while this
// lives: the check starts it as its user starts PowerPoint, without arguments, and its children
// inherit this process's environment.
class StandInOptions {
public:
    explicit StandInOptions(const std::string& options) {
        SetEnvironmentVariableW(Name, win32::widen(options).c_str());
    }
    ~StandInOptions() { SetEnvironmentVariableW(Name, nullptr); }
    StandInOptions(const StandInOptions&) = delete;
    StandInOptions& operator=(const StandInOptions&) = delete;

private:
    static constexpr const wchar_t* Name = L"VANTREL_STANDIN_OPTIONS";
};

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

fs::path userProfile() {
    return fs::u8path(std::getenv("USERPROFILE") ? std::getenv("USERPROFILE") : "");
}

// Every file of the user's profile with its size and time, and every folder, but those of the
// test's own scratch folder: a folder made anywhere else is a change as a file is.
std::map<std::string, std::string> profileEntries() {
    std::map<std::string, std::string> entries;
    std::error_code failure;
    for (fs::recursive_directory_iterator
             it(userProfile(), fs::directory_options::skip_permission_denied, failure),
         end;
         it != end;
         it.increment(failure)) {
        if (probe::insideScratch(it->path()) ||
            probe::insideFolder(probe::scratchFolder(), it->path()))
            continue;
        const std::string path = it->path().u8string();
        if (it->is_directory(failure))
            entries[path] = "folder";
        else if (it->is_regular_file(failure))
            entries[path] = std::to_string(it->file_size(failure)) + " " +
                            std::to_string(it->last_write_time(failure).time_since_epoch().count());
    }
    return entries;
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
    // What ran when the check had ended, before the test's job ended what was left.
    bool powerPointLeft = false;
    bool vantrelLeft = false;
};

class FieldCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!probe::DocumentsFolderOverride::active()) GTEST_SKIP() << probe::notThrowawayReason();
        if (standin::registeredToAnother(standin::powerPointProgId))
            GTEST_SKIP() << probe::skip::OtherPowerPoint
                         << "another program is registered as PowerPoint.Application here (a "
                            "PowerPoint is installed): the check would start it";
        before_ = profileEntries();
        probe::removeInsideScratch(folder_);
        fs::create_directories(folder_);
        fs::copy_file(fs::u8path(VT_FIELD_CHECK_EXE), folder_ / "VantrelFieldCheck.exe");
        fs::copy_file(fs::u8path(probe::vantrelExe()), folder_ / "Vantrel.exe");
        registration_ = std::make_unique<PowerPointRegistration>();
    }

    // No file or folder of the user's changed, whatever the test did.
    void TearDown() override {
        if (IsSkipped()) return;
        const std::vector<std::string> changed = changes(before_, profileEntries());
        EXPECT_TRUE(changed.empty()) << "changed in the profile: " << changed.front();
    }

    // Runs the check from its folder as its user does, its output to a file of the test's;
    // `meanwhile` runs once it has started, with a console of its own.
    CheckRun runCheck(std::chrono::milliseconds timeout,
                      const std::function<void(probe::ChildProcess&)>& meanwhile = {}) const {
        probe::ChildProcess check((folder_ / "VantrelFieldCheck.exe").u8string(),
                                  {},
                                  {output_.u8string(), static_cast<bool>(meanwhile)});
        if (meanwhile) meanwhile(check);
        EXPECT_TRUE(check.waitForExit(timeout)) << "the check did not end in time";
        CheckRun run;
        run.powerPointLeft = FindWindowW(L"pptFrameClass", nullptr) != nullptr;
        run.vantrelLeft =
            FindWindowW(win32::names::mainWindowClass, nullptr) != nullptr ||
            win32::KernelHandle(OpenMutexW(SYNCHRONIZE, FALSE, win32::names::instanceMutex));
        check.kill();
        run.exitCode = check.exitCode();
        run.output = read(output_);
        std::cout << run.output << "\n";
        return run;
    }

    // Waits until the check has printed this, as it does when it comes to a question.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds timeout) const {
        return probe::waitUntil([&] { return read(output_).find(text) != std::string::npos; },
                                timeout);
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
    const fs::path output_ = probe::scratchFolder() / "field-check-output.txt";
    std::map<std::string, std::string> before_;
    std::unique_ptr<PowerPointRegistration> registration_;
};

// The row of the question: its table line, which begins with its number and title.
std::string rowOf(const std::string& report, int number, const std::string& title) {
    const std::string start = "| " + std::to_string(number) + " | " + title + " |";
    const std::size_t at = report.find("\n" + start);
    if (at == std::string::npos) return {};
    return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

// The line of a row's cell that begins so; empty when there is none.
std::string lineOf(const std::string& row, const std::string& start) {
    for (std::size_t at = row.find(start); at != std::string::npos; at = row.find(start, at + 1)) {
        if (at >= 2 && row.compare(at - 2, 2, "| ") != 0 && row.compare(at - 4, 4, "<br>") != 0)
            continue;
        const std::size_t end = std::min(row.find("<br>", at), row.find(" |", at));
        return row.substr(at, end - at);
    }
    return {};
}

#define EXPECT_IN(text, part) \
    EXPECT_NE((text).find(part), std::string::npos) << "no \"" << (part) << "\" in:\n" << (text)
#define EXPECT_NOT_IN(text, part) \
    EXPECT_EQ((text).find(part), std::string::npos) << "\"" << (part) << "\" in:\n" << (text)

// Neither the user's profile nor the check's folder, which lies inside it here, is named.
void expectNoPrivatePaths(const std::string& report, const fs::path& checkFolder) {
    EXPECT_NOT_IN(platform::lowerAscii(report), platform::lowerAscii(userProfile().u8string()));
    EXPECT_NOT_IN(platform::lowerAscii(report), platform::lowerAscii(checkFolder.u8string()));
    EXPECT_NOT_IN(report, testsupport::underWine() ? "users\\" : "Users\\");
}

TEST_F(FieldCheckTest, AnswersEveryQuestionAsTheStandInDoesAndLeavesNothingBehind) {
    const CheckRun run = runCheck(300s);
    EXPECT_EQ(run.exitCode, 0u);

    const std::string report = onlyReport();
    ASSERT_FALSE(report.empty());
    EXPECT_IN(run.output, report);
    EXPECT_IN(report,
              "makes the folder Documents\\Vantrel if it is not there; the check itself "
              "saves nothing in your folders but its report");
    EXPECT_IN(report, "| PowerPoint | Version 16.0, build 16130 (PowerPointStandIn.exe");
    EXPECT_IN(report, "under Wine");
    expectNoPrivatePaths(report, folder_);

    const std::string finding = rowOf(report, 1, "Finding PowerPoint");
    EXPECT_IN(finding, "by CreateProcess without arguments");
    EXPECT_IN(finding, "its frame (\"pptFrameClass\") was shown");
    // The stand-in enters the running-object table as it starts.
    EXPECT_IN(finding, "the focus not having left PowerPoint");
    EXPECT_IN(finding, "Presentations.Add, Slides.Add(n, ppLayoutTitleOnly)");
    // Each class is asked on its own, the documented pane first: both of the stand-in's hand out
    // the object model, the same application the table gives.
    for (const char* when : {"before any deck: ", "with the deck open: "})
        for (const char* window : {"\"paneClassDC\" 0x", "\"mdiClass\" 0x"})
            EXPECT_IN(lineOf(finding, std::string(when) + window),
                      "answered OBJID_NATIVEOM with an IDispatch; its Application works: Name "
                      "\"Microsoft PowerPoint\", Version 16.0, the same object the "
                      "running-object table gives");
    EXPECT_LT(finding.find("before any deck: \"paneClassDC\""),
              finding.find("before any deck: \"mdiClass\""));
    EXPECT_IN(finding,
              "hands out the object model (OBJID_NATIVEOM) as \"paneClassDC\" and \"mdiClass\", "
              "and its Application works");

    // The stand-in's Run brings a running show forward and keeps its slide and its window, the
    // whole time watched.
    const std::string step = rowOf(report, 2, "The step as Vantrel makes it");
    const struct {
        const char* start;
        const char* settled;
    } steps[] = {{"next on slide 3 in window", ": slide 4 in window 0x"},
                 {"previous on slide 3 in window", ": slide 2 in window 0x"},
                 {"Run alone on slide 3 in window", ": slide 3 in window 0x"}};
    for (const auto& s : steps) {
        const std::string line = lineOf(step, s.start);
        EXPECT_IN(line, s.settled);
        EXPECT_NOT_IN(line, ", slide ");  // no later change
        EXPECT_IN(line,
                  "; the same window throughout; no new window of PowerPoint's; 1 slide show "
                  "window(s) (1 before); the step took");
    }
    EXPECT_IN(step, "every 100 ms for 3 s");
    EXPECT_IN(step, "Run on a running show keeps its slide and its window, for the 3 s watched");
    EXPECT_NOT_IN(step, "restarts");
    EXPECT_NOT_IN(step, "traced");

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
    EXPECT_NOT_IN(speed, "stopped");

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
    // The stand-in takes no foreground when its show starts.
    const std::string fromAnother = lineOf(
        vantrel, "Ctrl+Alt+N pressed through SendInput with no show running and a window of");
    EXPECT_IN(fromAnother, ": the show started ");
    EXPECT_IN(fromAnother, "after the press, slide 1 in window 0x");
    if (fromAnother.find("(refused") == std::string::npos) {
        EXPECT_IN(fromAnother, "; the foreground: the other window at ");
        EXPECT_IN(fromAnother, "; 3 s after the press: the other window");
        EXPECT_IN(vantrel, "starts the show behind that window");
    }
    EXPECT_IN(vantrel, "Vantrel ended");

    // The stand-in shows a show in a window as a top-level window of its frame's class, which
    // Vantrel's frame lookup takes for the frame; a full-screen show has no window of its own.
    const std::string windowed = rowOf(report, 8, "A show in a window");
    const std::string inAWindow = "in a window (ppShowTypeWindow, 2): ";
    EXPECT_IN(windowed, inAWindow + "SlideShowWindow.HWND 0x");
    EXPECT_IN(windowed,
              ": class \"pptFrameClass\", title \"PowerPoint Slide Show - Presentation1\"");
    EXPECT_IN(windowed, "owner none; window rectangle 800 x 600 at (160, 120), client area ");
    EXPECT_IN(windowed,
              inAWindow +
                  "SlideShowWindow: Left 120, Top 90, Width 600, Height 450 (points; 800 x 600 px "
                  "at (160, 120) at 96 DPI): the size of its window rectangle");
    EXPECT_IN(windowed,
              "in a window, SlideShowWindow's Width and Height (points) are the size of the show "
              "window's window rectangle");
    EXPECT_IN(windowed,
              inAWindow +
                  "Vantrel's frame lookup found the show's window; one rightsize to 1188 x 720: "
                  "800 x 600 at (160, 120) before, 1188 x 720 at (160, 120) after; put back");
    const std::string fullScreen = "full screen (ppShowTypeSpeaker, 1): ";
    EXPECT_IN(windowed, fullScreen + "SlideShowWindow.HWND 0x");
    EXPECT_IN(windowed, ": no window of the system's");
    // The show in a window ended with its show.
    EXPECT_NOT_IN(lineOf(windowed, fullScreen + "PowerPoint's top-level windows:"),
                  "PowerPoint Slide Show");
    EXPECT_IN(windowed,
              fullScreen +
                  "Vantrel's frame lookup found PowerPoint's frame; one rightsize to "
                  "1188 x 720: 1000 x 650 at");
    EXPECT_IN(windowed,
              "while a show runs in a window, Vantrel's frame lookup (the first top-level "
              "\"pptFrameClass\" window) finds the show's window, of class \"pptFrameClass\", "
              "not the frame: a rightsize sizes the show");
    EXPECT_IN(windowed,
              "while a show runs full screen, Vantrel's frame lookup finds PowerPoint's frame");
    EXPECT_IN(windowed, "set ShowType back to 1");

    EXPECT_IN(report, "- closed 1 of the check's 1 deck(s) without saving (Saved = True, Close)");
    EXPECT_IN(report, "- quit PowerPoint (Application.Quit)");
    EXPECT_IN(report, "- PowerPoint ended");

    // Nothing it started runs, nothing of the stand-in's registration is left, and in its
    // folder there is nothing but the report.
    EXPECT_FALSE(run.powerPointLeft);
    EXPECT_FALSE(run.vantrelLeft);
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"), nullptr);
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

// A question that fails puts the failure's text into its row, as it stands but for the paths
// of the user's folders; the questions after it are asked all the same. A document window whose
// answer is of no use is said so in the first row, beside the one that works.
TEST_F(FieldCheckTest, AFailingRowSaysWhyWithoutThePathsOfTheUsersFolders) {
    std::ofstream(folder_ / "Vantrel.exe", std::ios::binary | std::ios::trunc) << "not a program";
    const StandInOptions options("--mdi-answer unusable");
    const CheckRun run = runCheck(300s);
    const std::string report = onlyReport();
    const std::string finding = rowOf(report, 1, "Finding PowerPoint");
    EXPECT_IN(lineOf(finding, "with the deck open: \"mdiClass\" 0x"),
              "answered OBJID_NATIVEOM; ObjectFromLresult gave ");
    EXPECT_IN(lineOf(finding, "with the deck open: \"paneClassDC\" 0x"), "its Application works");
    EXPECT_IN(finding, "as \"paneClassDC\", and its Application works");
    const std::string vantrel = rowOf(report, 7, "Vantrel itself");
    EXPECT_IN(vantrel, "failed: Cannot start &lt;check folder&gt;\\Vantrel.exe (error ");
    EXPECT_IN(rowOf(report, 8, "A show in a window"), "in a window (ppShowTypeWindow, 2): ");
    expectNoPrivatePaths(report, folder_);
    EXPECT_IN(report, "- quit PowerPoint (Application.Quit)");
    EXPECT_FALSE(run.powerPointLeft);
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
    EXPECT_FALSE(run.powerPointLeft);
}

// Its console closed while Vantrel runs beside the show, given as Windows gives it (under Wine a
// console window's close ends its processes without the event), with a PowerPoint that takes
// longer to end than the system allows: within those few seconds the check ends Vantrel, closes
// its deck, quits PowerPoint and writes its report, and nothing it started runs once PowerPoint
// has ended.
TEST_F(FieldCheckTest, ClosingItsConsoleCleansUpWithinTheSystemsLimit) {
    const StandInOptions options("--quit-takes 6000");
    std::optional<std::chrono::milliseconds> handled;
    bool powerPointEnded = false;
    const CheckRun run = runCheck(300s, [&](probe::ChildProcess& check) {
        ASSERT_TRUE(waitForOutput("Question 7:", 240s));
        ASSERT_TRUE(probe::waitUntil(
            [] { return FindWindowW(win32::names::mainWindowClass, nullptr) != nullptr; }, 30s))
            << "Vantrel did not come up";
        handled = check.closeConsole();
        // Once asked to quit, PowerPoint ends on its own.
        powerPointEnded =
            probe::waitUntil([] { return FindWindowW(L"pptFrameClass", nullptr) == nullptr; }, 20s);
    });
    ASSERT_TRUE(handled) << "the check's handler did not return within the system's 5 s";
    std::cout << "The check's handler returned (on Windows: the check ended) " << handled->count()
              << " ms after the close\n";
    EXPECT_TRUE(powerPointEnded);
    EXPECT_FALSE(run.vantrelLeft);
    const std::string report = onlyReport();
    EXPECT_IN(report, "| Run | interrupted (its console closed) after");
    EXPECT_IN(rowOf(report, 7, "Vantrel itself"), "Vantrel ended");
    EXPECT_IN(report, "- closed 1 of the check's 1 deck(s) without saving (Saved = True, Close)");
    EXPECT_IN(report, "- quit PowerPoint (Application.Quit)");
    EXPECT_IN(report, "- PowerPoint was asked to end; the console's close left ");
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"), nullptr);
}

// A PowerPoint that will not say how many presentations it has open may hold its user's work:
// the check closes its own deck and leaves that PowerPoint running.
TEST_F(FieldCheckTest, APowerPointThatWillNotSayWhatItHasOpenIsLeftRunning) {
    const StandInOptions options("--fail Presentations.Count:refused");
    const CheckRun run = runCheck(120s, [&](probe::ChildProcess& check) {
        ASSERT_TRUE(waitForOutput("Question 2:", 90s));
        ASSERT_TRUE(check.pressCtrlC());
    });
    const std::string report = onlyReport();
    EXPECT_IN(report, "- closed 1 of the check's 1 deck(s) without saving (Saved = True, Close)");
    EXPECT_IN(report, "- PowerPoint would not say what it has open: it was left running");
    EXPECT_NOT_IN(report, "Application.Quit");
    EXPECT_NOT_IN(report, "WM_CLOSE");
    EXPECT_TRUE(run.powerPointLeft);
}

// What Run does to a running show, told to the stand-in: the step row reports what it saw and
// never that Run keeps the slide and the window. Stopped once that row is done.
struct RunCase {
    const char* name;
    const char* options;
    const char* seen;      // in the row's meaning
    const char* runAlone;  // in the line of Run alone
};
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class RunOnARunningShow : public FieldCheckTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunOnARunningShow, TheStepRowSaysWhatRunDid) {
    const StandInOptions options(GetParam().options);
    runCheck(120s, [&](probe::ChildProcess& check) {
        ASSERT_TRUE(waitForOutput("Question 3:", 90s));
        ASSERT_TRUE(check.pressCtrlC());
    });
    const std::string step = rowOf(onlyReport(), 2, "The step as Vantrel makes it");
    EXPECT_NOT_IN(step, "keeps its slide");
    EXPECT_NOT_IN(step, "keeps its window");
    EXPECT_IN(step, GetParam().seen);
    EXPECT_IN(lineOf(step, "Run alone on slide 3 in window"), GetParam().runAlone);
}

INSTANTIATE_TEST_SUITE_P(
    StandIns, RunOnARunningShow,
    ::testing::Values(RunCase{"RestartsItASecondLater",
                              "--run-restarts-after 1000",
                              "Run restarts a running show at its first slide (seen ",
                              ", slide 1 in window 0x"},
                      RunCase{"OpensANewWindow",
                              "--run-opens-new-window",
                              "Run gives the show another window",
                              "; another window;"}),
    caseName);

// A PowerPoint that may hold its user's work: the check says so and ends without a call to it,
// and without a report; also one that runs but is not yet in the running-object table, as
// Office enters it only once its frame first loses the focus.
struct RunningCase {
    const char* name;
    std::vector<std::string> args;
    bool inTable;
};
void PrintTo(const RunningCase& c, std::ostream* out) { *out << c.name; }

class WhilePowerPointRuns : public FieldCheckTest,
                            public ::testing::WithParamInterface<RunningCase> {};

TEST_P(WhilePowerPointRuns, TheCheckRefusesAndTouchesNothing) {
    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), {"--presentation", "Work.pptx:12"});
    testsupport::StandInProcess running(args);
    running.clearLog();
    // The stand-in told to enter the table late is not in it yet: the check sees its frame only.
    const bool inTable =
        win32::com::Win32Automation().findActiveObject("PowerPoint.Application") != nullptr;
    EXPECT_EQ(inTable, GetParam().inTable);
    const CheckRun run = runCheck(60s);
    EXPECT_EQ(run.exitCode, 3u);
    EXPECT_IN(run.output, "The check does not start: PowerPoint is running");
    EXPECT_IN(run.output, "save your work, close PowerPoint, and start the check again");
    EXPECT_TRUE(running.running());
    EXPECT_TRUE(running.callLog().empty());
    EXPECT_EQ(running.control()->get("SlideCount").toInt64(), 12);
    EXPECT_FALSE(fs::exists(reportFolder()));
}

INSTANTIATE_TEST_SUITE_P(StandIns, WhilePowerPointRuns,
                         ::testing::Values(RunningCase{"InTheRunningObjectTable", {}, true},
                                           RunningCase{
                                               "NotYetInTheTable", {"--late-table-entry"}, false}),
                         caseName);

}  // namespace
