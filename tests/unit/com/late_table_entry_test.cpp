// PowerPointStandIn.exe started as Office starts, to be quick: outside the running-object table
// until its frame first loses the activation, while its document windows hand out its object
// model (WM_GETOBJECT with OBJID_NATIVEOM), also while the server's COM thread is hung.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/services/com/win32_automation.h"
#include "platform/win32/services/com/win32_window_automation.h"
#include "testing/standin_server/standin_process.h"
#include "testing/probe/message_pump.h"
#include "platform/win32/handles.h"
#include "testing/probe/ui_probe.h"
#include "testing/probe/elapsed.h"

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
    return probe::findChildByClass(server.frame(), "mdiClass");
}
probe::Window paneWindow(const StandInProcess& server) {
    return probe::findChildByClass(server.frame(), "paneClassDC");
}

platform::AutomationRef askForObjectModel(probe::Window window) {
    return win32::com::Win32WindowAutomation().nativeObjectModel(window, 1000);
}

// Reached through its document windows, the stand-in is the one its launcher took: the
// DocumentWindow's Application is the application object, whose control object answers, and
// the call is logged like any other. It is not in the table. The windows nest as PowerPoint's:
// the pane inside the document window inside the frame's MDI client area.
TEST(LateTableEntry, TheDocumentWindowsHandOutTheApplicationAndTheTableHasNone) {
    StandInProcess server(late);
    const probe::Window pane = paneWindow(server);
    const probe::Window document = documentWindow(server);
    ASSERT_NE(pane, 0u);
    ASSERT_NE(document, 0u);
    EXPECT_EQ(probe::parentOf(pane), document);
    EXPECT_EQ(probe::className(probe::parentOf(document)), "MDIClient");
    EXPECT_EQ(probe::parentOf(probe::parentOf(document)), server.frame());
    EXPECT_FALSE(inTheTable());
    for (const probe::Window window : {pane, document}) {
        SCOPED_TRACE(probe::className(window));
        server.clearLog();
        const platform::AutomationRef handedOut = askForObjectModel(window);
        ASSERT_NE(handedOut, nullptr);
        const platform::AutomationRef application = handedOut->getObject("Application");
        EXPECT_EQ(application->getObject("StandIn")->get("ProcessId"),
                  Variant::integer(server.processId()));
        EXPECT_EQ(application->getObject("ActivePresentation")->get("Name"),
                  Variant::text("Deck.pptx"));
        EXPECT_EQ(server.callLog(),
                  (std::vector<std::string>{"Application", "ActivePresentation", "Name"}));
    }
    // The frame itself hands out nothing.
    EXPECT_EQ(askForObjectModel(server.frame()), nullptr);
}

// What a window hands out that is of no use, as the options make the pane answer: nothing; a
// reference from which ObjectFromLresult gets no IDispatch; a DocumentWindow whose Application
// fails.
TEST(LateTableEntry, ThePaneAnswersAsItsOptionSays) {
    struct Case {
        const char* answer;
        bool handsOut;
        const char* failure;  // of taking the object, or of its Application; null for none
    };
    const Case cases[] = {
        {"document-window", true, nullptr},
        {"nothing", false, nullptr},
        {"unusable", false, "(HRESULT 0x80004002)"},
        {"failing-application", true, "this window's DocumentWindow has none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::vector<std::string> args = late;
        args.insert(args.end(), {"--pane-answer", c.answer});
        StandInProcess server(args);
        std::string failure;
        platform::AutomationRef handedOut;
        try {
            handedOut = askForObjectModel(paneWindow(server));
            if (handedOut) handedOut->getObject("Application");
        } catch (const platform::AutomationError& error) {
            failure = error.what();
        }
        EXPECT_EQ(handedOut != nullptr, c.handsOut);
        if (c.failure)
            EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        else
            EXPECT_EQ(failure, "");
    }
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
    std::cout << "late table entry: in the running-object table " << probe::msSince(left)
              << " ms after the frame lost the activation\n";
}

// The document windows' thread is the frame's, and what they hand out lives in its apartment:
// while the server's COM thread is hung in another client's call (made through a DocumentWindow,
// whose call waits for it too), they still answer at once, time after time, and what they handed
// out is taken once the hang is over.
TEST(LateTableEntry, TheDocumentWindowsAnswerWhileTheComThreadIsHung) {
    StandInProcess server(late);
    const probe::Window pane = paneWindow(server);
    const probe::Window document = documentWindow(server);
    server.hang(2000ms);
    std::thread other([pane] {
        const win32::com::ComApartment apartment;
        const platform::AutomationRef window = askForObjectModel(pane);
        if (window) window->getObject("Application");
    });
    probe::waitUntil([] { return false; }, 500ms);  // the other call reaches the server and hangs
    std::vector<LRESULT> references;
    double longestMs = 0;
    for (int round = 0; round < 3; ++round)
        for (const probe::Window window : {pane, document}) {
            DWORD_PTR answer = 0;
            const Clock::time_point asked = Clock::now();
            const bool answered = SendMessageTimeoutW(reinterpret_cast<HWND>(window),
                                                      WM_GETOBJECT,
                                                      0,
                                                      static_cast<LPARAM>(OBJID_NATIVEOM),
                                                      SMTO_ABORTIFHUNG,
                                                      500,
                                                      &answer) != 0;
            longestMs = std::max(longestMs, probe::msSince(asked));
            EXPECT_TRUE(answered);
            references.push_back(static_cast<LRESULT>(answer));
        }
    other.join();
    std::cout << "late table entry: with the COM thread hung, the document windows answered "
                 "WM_GETOBJECT "
              << references.size() << " times, in " << longestMs << " ms at the most\n";
    for (const LRESULT reference : references) {
        ASSERT_GT(reference, 0);
        Microsoft::WRL::ComPtr<IDispatch> taken;
        EXPECT_EQ(ObjectFromLresult(
                      reference, IID_IDispatch, 0, reinterpret_cast<void**>(taken.GetAddressOf())),
                  S_OK);
    }
}

}  // namespace
