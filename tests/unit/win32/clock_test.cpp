// Timers on the main window: they tick through the message loop until the program ends.
#include "platform/timer.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

class ClockTest : public MainWindowFixture {};

TEST_F(ClockTest, TimersTickThroughTheMessageLoopUntilTerminate) {
    platform::Timer early("Timer2", clock);  // started before the window exists
    platform::Timer later("Timer1", clock);
    platform::Timer stopped("Timer3", clock);
    platform::Timer guard("guard", clock);
    int earlyTicks = 0, laterTicks = 0, stoppedTicks = 0;
    bool timedOut = false;
    early.onTimer = [&] { ++earlyTicks; };
    later.onTimer = [&] {
        if (++laterTicks == 3) application.terminate();
    };
    stopped.onTimer = [&] { ++stoppedTicks; };
    guard.onTimer = [&] {
        timedOut = true;
        application.terminate();
    };
    early.setInterval(20);
    stopped.setInterval(20);
    create();
    later.setInterval(30);
    later.setInterval(40);  // restart with the new interval
    stopped.setInterval(0);
    guard.setInterval(10000);
    host.showWindow();
    host.runMessageLoop();
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(laterTicks, 3);
    EXPECT_GE(earlyTicks, 1);
    EXPECT_EQ(stoppedTicks, 0);
    EXPECT_EQ(main.handle(), nullptr);  // the loop's end destroys the window
}

}  // namespace
