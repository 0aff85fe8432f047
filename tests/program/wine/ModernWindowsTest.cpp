// The real program as a citizen of current Windows: its manifest and version, a minimised
// PowerPoint, one running copy, and (in an environment of its own) a screen at 150 %.
#include "tests/program/wine/VantrelApp.h"

#include <windows.h>

#include <algorithm>
#include <iostream>

#include "platform/win32/form/screen_dpi.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/handles.h"
#include "testing/probe/closed_mutex.h"
#include "testing/probe/debug_output.h"
#include "testing/probe/embedded_resources.h"
#include "testing/standin_server/standin_process.h"
#include "testing/probe/elapsed.h"

namespace {

const platform::Rect TargetFrame{
    60, 40, 60 + 1188, 40 + 720};  // the default size, at the stand-in's corner

std::vector<std::string> standInArgs(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {
        "--presentation", "Keynote.pptx:12", "--rect", "60,40,800,600"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

using ModernWindowsTest = ProgramTest;

TEST_F(ModernWindowsTest, TheExeCarriesItsManifestAndVersion) {
    const std::string manifest = probe::embeddedManifest(probe::vantrelExe());
    for (const char* part : {"<dpiAwareness",
                             "PerMonitorV2",
                             "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             "level=\"asInvoker\"",
                             "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part << " not in:\n" << manifest;
    // The build's version (the project's), for any processor.
    const std::string identity =
        "name=\"Vantrel\" version=\"" VT_VERSION "\" processorArchitecture=\"*\"";
    EXPECT_NE(manifest.find(identity), std::string::npos) << identity << " not in:\n" << manifest;

    EXPECT_EQ(probe::versionString(probe::vantrelExe(), "ProductName"), "Vantrel");
    EXPECT_EQ(probe::versionString(probe::vantrelExe(), "ProductVersion"), VT_VERSION);
    EXPECT_EQ(probe::versionString(probe::vantrelExe(), "FileVersion"), VT_VERSION);
    EXPECT_EQ(probe::versionString(probe::vantrelExe(), "FileDescription"),
              "Keeps PowerPoint at a chosen size and steps slides by hotkey");
    // The licence's copyright line (LICENSE) and its name.
    EXPECT_EQ(probe::versionString(probe::vantrelExe(), "LegalCopyright"),
              "Copyright (c) 2026 the Vantrel authors, MIT License");
    EXPECT_EQ(probe::versionString(probe::vantrelExe(), "NoSuchName"), "");
}

TEST_F(ModernWindowsTest, AMinimisedFrameIsNeitherMovedNorCapturedAndIsSizedOnceRestored) {
    testsupport::StandInProcess ppt(standInArgs({"--minimised"}));
    ASSERT_TRUE(probe::isMinimised(ppt.frame()));
    const platform::Rect minimised = ppt.frameRect();
    VantrelApp app;
    ASSERT_TRUE(app.waitForText("Keynote.pptx (12 slides)"));
    // The start-up resize and at least one tick of the timer have gone by.
    probe::waitUntil([] { return false; }, 2300ms);
    EXPECT_TRUE(probe::isMinimised(ppt.frame()));
    EXPECT_EQ(ppt.frameRect(), minimised);

    probe::click(app.control("Auto resize is ON"));
    ASSERT_TRUE(app.waitForText("Auto resize is OFF"));
    probe::click(app.control("Capture size from PPT"));
    probe::waitUntil([] { return false; }, 300ms);
    EXPECT_NE(app.controlOfClass("Edit", "1188"), 0u);
    EXPECT_NE(app.controlOfClass("Edit", "720"), 0u);

    probe::click(app.control("Auto resize is OFF"));
    ASSERT_TRUE(app.waitForText("Auto resize is ON"));
    probe::restore(ppt.frame());
    ASSERT_FALSE(probe::isMinimised(ppt.frame()));
    EXPECT_TRUE(probe::waitUntil([&] { return ppt.frameRect() == TargetFrame; }, 2500ms))
        << ppt.frameRect().width() << "x" << ppt.frameRect().height();
    app.exit();
}

TEST_F(ModernWindowsTest, ASecondStartBringsTheFirstOutOfTheTrayAndEnds) {
    VantrelApp app;
    probe::click(app.control("."));
    ASSERT_TRUE(probe::waitUntil([&] { return !probe::isVisible(app.window()); }, 3s));

    probe::ProgramProcess second(probe::vantrelExe());
    ASSERT_TRUE(second.waitForExit(10s));
    EXPECT_EQ(second.exitCode(), 0u);
    EXPECT_TRUE(probe::waitUntil([&] { return probe::isVisible(app.window()); }, 3s));
    EXPECT_TRUE(app.process().running());

    // Back out of the tray, not merely shown: the tray button works again.
    probe::click(app.control("."));
    EXPECT_TRUE(probe::waitUntil([&] { return !probe::isVisible(app.window()); }, 3s));
    app.exit();
}

// Windows of the main window's class in this process: one stands for the running copy's main
// window, marked as the program marks its own; the other for another program's window of the
// same class ("TForm1" is the first form of any Delphi program). Each counts the requests of
// later starts to come back.
class FormClassWindows {
public:
    FormClassWindows()
        : class_(description()), copy_(make(copyRequests_)), other_(make(otherRequests_)) {
        if (copy_) SetPropW(copy_.get(), win32::names::mainWindowMark, copy_.get());
    }
    ~FormClassWindows() {
        if (copy_) RemovePropW(copy_.get(), win32::names::mainWindowMark);
    }
    FormClassWindows(const FormClassWindows&) = delete;
    FormClassWindows& operator=(const FormClassWindows&) = delete;

    bool made() const { return copy_ && other_; }
    int requestsToTheCopy() const { return copyRequests_; }
    int requestsToTheOther() const { return otherRequests_; }

private:
    static WNDCLASSEXW description() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = win32::names::mainWindowClass;
        return windowClass;
    }
    static win32::OwnedWindow make(int& requests) {
        HWND window = CreateWindowW(win32::names::mainWindowClass,
                                    L"",
                                    WS_POPUP,
                                    0,
                                    0,
                                    10,
                                    10,
                                    nullptr,
                                    nullptr,
                                    GetModuleHandleW(nullptr),
                                    nullptr);
        if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&requests));
        return win32::OwnedWindow(window);
    }
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == RegisterWindowMessageW(win32::names::showInstanceMessage))
            if (auto* requests = reinterpret_cast<int*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                ++*requests;
        return DefWindowProcW(window, message, wParam, lParam);
    }

    int copyRequests_ = 0;
    int otherRequests_ = 0;
    win32::WindowClass class_;
    win32::OwnedWindow copy_;  // the windows go before their class
    win32::OwnedWindow other_;
};

// A copy run as administrator holds a lock that a start which is not elevated may not open:
// that start hands over and ends, and never makes a second copy. Wine has no integrity levels,
// but it checks a mutex's access list: a lock that grants nobody anything stands for the
// elevated copy's, and a window of this test for its main window. Another program's window of
// the main window's class, without the program's mark, is not asked to come back.
TEST_F(ModernWindowsTest, AStartThatMayNotOpenTheLockAsksTheCopyToComeBackAndEnds) {
    const probe::DebugOutput output;
    const win32::KernelHandle lock = probe::closedMutex(L"Local\\Vantrel.SingleInstance");
    const FormClassWindows windows;
    ASSERT_TRUE(windows.made());
    const auto started = std::chrono::steady_clock::now();
    probe::ProgramProcess later(probe::vantrelExe());
    ASSERT_TRUE(probe::waitUntil([&] { return !later.running(); }, 10s))
        << "the start went on as a copy of its own";
    std::cout << "the later start ended after " << probe::msSince(started) << " ms\n";
    EXPECT_EQ(later.exitCode(), 0u);
    EXPECT_TRUE(probe::waitUntil([&] { return windows.requestsToTheCopy() == 1; }, 2s))
        << windows.requestsToTheCopy();
    EXPECT_EQ(windows.requestsToTheOther(), 0);
    const std::vector<std::string> lines = output.linesOf(later.processId());
    EXPECT_NE(std::find(lines.begin(),
                        lines.end(),
                        "Vantrel: Another copy runs with rights this one lacks (as administrator, "
                        "or as another user); this start asks it to come back and ends\n"),
              lines.end());
}

// Run in an environment whose screen is at 144 DPI (150 %); left out of the usual run.
class AtHighDpiTest : public ModernWindowsTest {
protected:
    void SetUp() override {
        ModernWindowsTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(win32::screenDpi(), 144) << "this environment's screen is not at 150 %";
        probe::usePhysicalPixels();
    }
};

TEST_F(AtHighDpiTest, TheFrameGetsThePhysicalSizeAndTheWindowScales) {
    testsupport::StandInProcess ppt(standInArgs());
    VantrelApp app;
    EXPECT_TRUE(probe::waitUntil([&] { return ppt.frameRect() == TargetFrame; }, 3s))
        << ppt.frameRect().width() << "x" << ppt.frameRect().height();

    const platform::Point client = probe::clientSize(app.window());
    EXPECT_EQ(client.x, 780);
    EXPECT_EQ(client.y, 408);
    // 128, 46, 248, 65 at 96 DPI, in the sizing panel.
    EXPECT_EQ(probe::rectInParent(app.control("Rightsize now!")),
              (platform::Rect{192, 69, 372, 98}));
    app.exit();
}

}  // namespace
