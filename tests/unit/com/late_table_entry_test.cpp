// PowerPointStandIn.exe started as Office starts, to be quick: outside the running-object table
// until its frame first loses the activation, while its document window hands out its object
// model (WM_GETOBJECT with OBJID_NATIVEOM), also while the server's COM thread is hung.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/services/com/win32_automation.h"
#include "platform/win32/services/com/win32_window_automation.h"
#include "testing/standin_server/standin_process.h"
#include "testing/win32/message_pump.h"
#include "platform/win32/handles.h"
#include "testing/win32/ui_probe.h"
#include "tests/elapsed.h"

namespace {

using platform::Variant;
using testsupport::StandInProcess;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> late = {"--late-table-entry", "--presentation", "Deck.pptx:4"};

bool inTheTable() {
    return win32::com::Win32Automation().findActiveObject("PowerPoint.Application") != nullptr;
}

probe::Window documentWindow(const StandInProcess& server) {
    return reinterpret_cast<probe::Window>(
        FindWindowExW(reinterpret_cast<HWND>(server.frame()), nullptr, L"mdiClass", nullptr));
}

// Reached through its document window, the stand-in is the one its launcher took: the
// DocumentWindow's Application is the application object, whose control object answers, and
// the call is logged like any other. It is not in the table.
TEST(LateTableEntry, TheDocumentWindowHandsOutTheApplicationAndTheTableHasNone) {
    StandInProcess server(late);
    const probe::Window document = documentWindow(server);
    ASSERT_NE(document, 0u);
    EXPECT_EQ(probe::parentOf(document), server.frame());
    EXPECT_FALSE(inTheTable());
    server.clearLog();
    const platform::AutomationRef window =
        win32::com::Win32WindowAutomation().nativeObjectModel(document, 1000);
    ASSERT_NE(window, nullptr);
    const platform::AutomationRef application = window->getObject("Application");
    EXPECT_EQ(application->getObject("StandIn")->get("ProcessId"),
              Variant::integer(server.processId()));
    EXPECT_EQ(application->getObject("ActivePresentation")->get("Name"),
              Variant::text("Deck.pptx"));
    EXPECT_EQ(server.callLog(),
              (std::vector<std::string>{"Application", "ActivePresentation", "Name"}));
    // The frame itself hands out nothing.
    EXPECT_EQ(win32::com::Win32WindowAutomation().nativeObjectModel(server.frame(), 1000), nullptr);
}

// The first time its frame loses the activation, it enters the table.
TEST(LateTableEntry, ItEntersTheTableWhenItsFrameFirstLosesTheActivation) {
    StandInProcess server(late);
    if (!probe::bringToForeground(server.frame()))
        GTEST_SKIP() << "the desktop refused the foreground to the stand-in's frame";
    probe::waitUntil([] { return false; }, 300ms);
    EXPECT_FALSE(inTheTable());
    const win32::OwnedWindow other(CreateWindowExW(0,
                                                   L"STATIC",
                                                   L"Another program",
                                                   WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                                   900,
                                                   40,
                                                   300,
                                                   200,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr));
    const Clock::time_point left = Clock::now();
    if (!probe::bringToForeground(reinterpret_cast<probe::Window>(other.get())))
        GTEST_SKIP() << "the desktop refused the foreground to the test's window";
    EXPECT_TRUE(probe::waitUntil(inTheTable, 3s));
    std::cout << "late table entry: in the running-object table " << msSince(left)
              << " ms after the frame lost the activation\n";
}

// The document window's thread is the frame's: while the server's COM thread is hung in another
// client's call, it still answers at once, and what it handed out is taken once the hang is over.
TEST(LateTableEntry, TheDocumentWindowAnswersWhileTheComThreadIsHung) {
    StandInProcess server(late);
    const probe::Window document = documentWindow(server);
    server.hang(2000ms);
    std::thread other([document] {
        const win32::com::ComApartment apartment;
        const platform::AutomationRef window =
            win32::com::Win32WindowAutomation().nativeObjectModel(document, 1000);
        if (window) window->getObject("Application");
    });
    probe::waitUntil([] { return false; }, 500ms);  // the other call reaches the server and hangs
    DWORD_PTR answer = 0;
    const Clock::time_point asked = Clock::now();
    const bool answered = SendMessageTimeoutW(reinterpret_cast<HWND>(document),
                                              WM_GETOBJECT,
                                              0,
                                              static_cast<LPARAM>(OBJID_NATIVEOM),
                                              SMTO_ABORTIFHUNG,
                                              500,
                                              &answer) != 0;
    const long long answeredMs = msSince(asked);
    other.join();
    std::cout << "late table entry: with the COM thread hung, the document window answered "
                 "WM_GETOBJECT in "
              << answeredMs << " ms\n";
    EXPECT_TRUE(answered);
    const auto reference = static_cast<LRESULT>(answer);
    ASSERT_GT(reference, 0);
    Microsoft::WRL::ComPtr<IDispatch> taken;
    EXPECT_EQ(ObjectFromLresult(
                  reference, IID_IDispatch, 0, reinterpret_cast<void**>(taken.GetAddressOf())),
              S_OK);
}

}  // namespace
