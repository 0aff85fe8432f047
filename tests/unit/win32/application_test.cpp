// The application service: message boxes, reported exceptions, and a later start's request.
#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/timer.h"
#include "platform/win32/services/win32_instance_lock.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using probe::waitUntil;
using win32::narrow;
using namespace std::chrono_literals;

class ApplicationTest : public MainWindowFixture {};

TEST_F(ApplicationTest, MessageBoxesAreCentredOnTheScreenAndKeepTimersRunning) {
    application.setTitle("Calvetta V2.4");
    create();
    host.showWindow();
    SetWindowPos(main.handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    platform::Timer timer("Timer2", clock);
    int ticks = 0;
    RECT boxRect{};
    std::string boxTitle;
    timer.onTimer = [&] {
        if (++ticks < 3) return;
        HWND box = FindWindowW(L"#32770", L"Calvetta V2.4");
        if (!box || !IsWindowVisible(box)) return;
        GetWindowRect(box, &boxRect);
        boxTitle = textOf(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    };
    timer.setInterval(20);
    application.showMessage("key: a is not numeric");
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(boxTitle, "Calvetta V2.4");
    const int centreX = (boxRect.left + boxRect.right) / 2,
              centreY = (boxRect.top + boxRect.bottom) / 2;
    EXPECT_NEAR(centreX, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(centreY, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(ApplicationTest, AnExceptionLeavingAHandlerIsReportedAndTheProgramGoesOn) {
    application.setTitle("Calvetta V2.4");
    button.onClick = [] { throw std::runtime_error("'' is not a valid integer value"); };
    create();
    host.showWindow();
    platform::Timer timer("Timer1", clock);
    std::string reported;
    timer.onTimer = [&] {
        HWND box = FindWindowW(L"#32770", L"Calvetta V2.4");
        wchar_t text[256] = {};
        // 0xFFFF: the box's message text, there once the box is up.
        if (!box || !GetDlgItemTextW(box, 0xFFFF, text, 256)) return;
        reported = narrow(text);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    };
    timer.setInterval(20);
    SendMessageW(windowOf(button), BM_CLICK, 0, 0);
    EXPECT_EQ(reported, "'' is not a valid integer value");
    SendMessageW(windowOf(edit), WM_CHAR, '4', 0);  // the window still works
    EXPECT_EQ(edit.text(), "40");
}

TEST_F(ApplicationTest, ALaterStartsRequestReachesTheApplication) {
    create();
    int requests = 0;
    application.onShowRequest = [&] { ++requests; };
    PostMessageW(main.handle(), win32::showInstanceMessage(), 0, 0);
    EXPECT_TRUE(waitUntil([&] { return requests == 1; }, 2s));
}

}  // namespace
