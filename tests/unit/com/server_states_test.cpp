// PowerPointStandIn.exe on its bad days, seen from another process: a call that hangs, a spell
// of turning calls away, a frame that stops answering, a frame larger than the screen, a
// maximised frame.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/services/com/win32_automation.h"
#include "testing/standin_server/standin_process.h"
#include "testing/probe/host.h"
#include "testing/probe/message_pump.h"
#include "testing/probe/ui_probe.h"
#include "testing/probe/elapsed.h"

namespace {

using platform::AutomationError;
using platform::AutomationRef;
using platform::Variant;
using testsupport::StandInProcess;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> deck = {"--presentation", "Deck.pptx:4"};

// The hung call holds the server's only COM thread, which delivers nothing meanwhile: a second
// client's call to the control object waits for the hang's end too. The frame, on a thread of
// its own, still answers.
TEST(ServerStates, AHangBlocksEveryCallUntilItEndsButNotTheFrame) {
    StandInProcess server(deck);
    const AutomationRef app = server.application();
    const probe::Window frame = server.frame();
    server.clearLog();
    server.hang(1500ms);

    const Clock::time_point start = Clock::now();
    std::atomic<double> otherAnswered{-1};
    std::atomic<bool> frameAnswered{false};
    std::thread other([&] {
        const win32::com::ComApartment apartment;
        std::this_thread::sleep_for(300ms);
        frameAnswered = probe::answers(frame, 500ms);
        const AutomationRef attached =
            win32::com::Win32Automation().findActiveObject("PowerPoint.Application");
        attached->getObject("StandIn")->get("ProcessId");
        otherAnswered = probe::msSince(start);
    });
    EXPECT_EQ(app->get("Name"), Variant::text("Microsoft PowerPoint"));
    const double hung = probe::msSince(start);
    other.join();
    std::cout << "hang of 1500 ms: the hung call took " << hung
              << " ms; a control call made 300 ms in answered at " << otherAnswered << " ms\n";
    EXPECT_GE(hung, 1400);
    EXPECT_GE(otherAnswered, 1400);
    EXPECT_TRUE(frameAnswered);
    EXPECT_EQ(server.callLog(), std::vector<std::string>{"Name"});
}

// Calls to PowerPoint's objects, held from before or not, are turned away as by a program with a
// modal dialog open; the control object answers throughout. Where they are turned away differs.
// Windows documents it: the server's message filter answers SERVERCALL_RETRYLATER, COM turns the
// call away before it reaches the object (nothing is logged), and the caller's call filter, which
// does not retry, makes it RPC_E_CALL_REJECTED. Wine's COM ignores that answer and lets the call
// through to the stand-in's gate, which logs it and answers RPC_E_SERVERCALL_RETRYLATER.
TEST(ServerStates, BusyTurnsPowerPointsCallsAwayButNotTheControlObject) {
    const bool wine = testsupport::underWine();
    const std::string turnedAway = wine ? "0x8001010A"   // RPC_E_SERVERCALL_RETRYLATER
                                        : "0x80010001";  // RPC_E_CALL_REJECTED
    // Under Wine each is logged at the lookup of its name, before it is known that the last one
    // assigns.
    const std::vector<std::string> logged =
        wine ? std::vector<std::string>{"Name", "Name", "Visible"} : std::vector<std::string>{};
    StandInProcess server(deck);
    const AutomationRef app = server.application();
    const AutomationRef presentation = app->getObject("ActivePresentation");
    server.clearLog();
    const Clock::time_point start = Clock::now();
    server.beBusy(1500ms);

    const std::function<void()> calls[] = {
        [&] { app->get("Name"); },
        [&] { presentation->get("Name"); },
        [&] { app->put("Visible", Variant::boolean(true)); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "not turned away";
        } catch (const AutomationError& e) {
            EXPECT_TRUE(e.busy()) << e.what();
            EXPECT_NE(std::string(e.what()).find("(HRESULT " + turnedAway + ")"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(server.callLog(), logged);

    double answered = -1;
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            try {
                app->get("Name");
                answered = probe::msSince(start);
                return true;
            } catch (const AutomationError&) {
                return false;
            }
        },
        3s));
    std::cout << "busy for 1500 ms: calls answered again after " << answered << " ms\n";
    EXPECT_GE(answered, 1400);
}

// FileDialog(1).Show, made on a thread of its own, returns only once the stand-in's dialog is
// closed; meanwhile PowerPoint's calls are turned away as while it is busy (where, as above,
// depends on Windows or Wine), and the dialog is a window of the stand-in's that WM_CLOSE closes
// as Cancel.
TEST(ServerStates, AFileDialogTurnsCallsAwayUntilItsWindowIsClosed) {
    StandInProcess server(deck);
    const AutomationRef app = server.application();
    server.clearLog();
    std::atomic<long long> shown{1};
    std::thread opener([&] {
        const win32::com::ComApartment apartment;
        const AutomationRef attached =
            win32::com::Win32Automation().findActiveObject("PowerPoint.Application");
        shown = attached->call("FileDialog", {Variant::integer(1)})
                    .asObject()
                    ->call("Show", {})
                    .toInt64();
    });
    ASSERT_TRUE(
        probe::waitUntil([&] { return probe::messageBoxText(server.processId()) == "Open"; }, 5s));
    try {
        app->get("Name");
        ADD_FAILURE() << "not turned away";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.busy()) << e.what();
    }
    EXPECT_EQ(shown, 1);  // still waiting

    HWND dialog = FindWindowW(L"#32770", L"Open");
    ASSERT_NE(dialog, nullptr);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    opener.join();
    EXPECT_EQ(shown, 0);  // Cancel
    EXPECT_EQ(app->get("Name"), Variant::text("Microsoft PowerPoint"));
    const std::vector<std::string> logged =
        testsupport::underWine() ? std::vector<std::string>{"FileDialog", "Show", "Name", "Name"}
                                 : std::vector<std::string>{"FileDialog", "Show", "Name"};
    EXPECT_EQ(server.callLog(), logged);
}

// The frame's thread stops; messages sent to the window wait, calls go on, and what they changed
// shows in the window once its thread runs again.
TEST(ServerStates, AFrameHangStopsTheWindowButNotTheCalls) {
    StandInProcess server(deck);
    const AutomationRef app = server.application();
    const probe::Window frame = server.frame();
    const Clock::time_point start = Clock::now();
    server.hangFrame(1500ms);
    probe::waitUntil([] { return false; }, 100ms);

    EXPECT_FALSE(probe::answers(frame, 300ms));
    const Clock::time_point call = Clock::now();
    server.control()->call("OpenPresentation", {Variant::text("Second.pptx"), Variant::integer(3)});
    EXPECT_EQ(app->getObject("ActivePresentation")->get("Name"), Variant::text("Second.pptx"));
    EXPECT_LT(probe::msSince(call), 500);

    EXPECT_TRUE(probe::waitUntil([&] { return probe::answers(frame, 100ms); }, 3s));
    const double answered = probe::msSince(start);
    std::cout << "frame hang of 1500 ms: the frame answered again after " << answered << " ms\n";
    EXPECT_GE(answered, 1400);
    EXPECT_TRUE(probe::waitUntil(
        [&] { return probe::windowText(frame) == "Second.pptx - PowerPoint Stand-in"; }, 1s))
        << probe::windowText(frame);
}

// The frame takes any size it is given, also one larger than the screen (a runner's desktop of
// 1024x768 and a frame 1188 wide), and keeps the system's smallest.
TEST(ServerStates, TheFrameTakesAnySizeDownToTheSystemsSmallest) {
    StandInProcess server({"--rect", "60,40,800,600"});
    HWND frame = reinterpret_cast<HWND>(server.frame());
    const struct {
        int width, height;
        platform::Rect read;
    } sizes[] = {
        {3000, 2000, {60, 40, 60 + 3000, 40 + 2000}},
        {1,
         1,
         {60, 40, 60 + GetSystemMetrics(SM_CXMINTRACK), 40 + GetSystemMetrics(SM_CYMINTRACK)}},
    };
    for (const auto& size : sizes) {
        ASSERT_TRUE(SetWindowPos(frame,
                                 nullptr,
                                 0,
                                 0,
                                 size.width,
                                 size.height,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
        const platform::Rect r = server.frameRect();
        EXPECT_EQ(r, size.read) << size.width << "x" << size.height << " read back as " << r.width()
                                << "x" << r.height();
    }
}

TEST(ServerStates, TheFrameIsMaximisedFromTheStartOrOnCommandAndRestored) {
    StandInProcess server({"--maximised", "--rect", "60,40,800,600"});
    EXPECT_TRUE(server.frameMaximised());
    server.restoreFrame();
    EXPECT_TRUE(probe::waitUntil([&] { return !server.frameMaximised(); }, 2s));
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            return server.frameRect() == platform::Rect{60, 40, 860, 640};
        },
        2s))
        << server.frameRect().left << "," << server.frameRect().top << " "
        << server.frameRect().width() << "x" << server.frameRect().height();
    server.maximiseFrame();
    EXPECT_TRUE(probe::waitUntil([&] { return server.frameMaximised(); }, 2s));
}

}  // namespace
