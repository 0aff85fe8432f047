// The main window's message filter on the system. Wine has no integrity levels: what it shows
// is that the filter takes the three messages and that they still arrive afterwards; that a
// copy run as administrator receives them from the shell and a later start is not seen here.
#include "platform/errors.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/services/win32_instance_lock.h"
#include "platform/win32/services/win32_window_message_filter.h"
#include "testing/probe/ui_probe.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using namespace std::chrono_literals;
using platform::OutsideMessage;

class WindowMessageFilterTest : public MainWindowFixture {
protected:
    void TearDown() override { tray.removeIcon(); }
    win32::Win32WindowMessageFilter filter{main};
};

TEST_F(WindowMessageFilterTest, TheSystemLetsTheThreeThroughAndTheyStillArrive) {
    create();
    platform::allowOutsideMessages(filter, trace);
    EXPECT_TRUE(trace.lines().empty()) << trace.lines().front();

    int showRequests = 0, shellBack = 0, doubleClicks = 0;
    application.onShowRequest = [&] { ++showRequests; };
    tray.onShellBack = [&] { ++shellBack; };
    tray.onDoubleClick = [&] { ++doubleClicks; };
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    PostMessageW(main.handle(), win32::showInstanceMessage(), 0, 0);
    probe::broadcastTaskbarCreated();
    PostMessageW(main.handle(),
                 win32::names::trayCallbackMessage,
                 0,
                 MAKELPARAM(WM_LBUTTONDBLCLK, win32::names::trayIconId));
    EXPECT_TRUE(probe::waitUntil(
        [&] { return showRequests == 1 && shellBack == 1 && doubleClicks == 1; }, 2s))
        << showRequests << " " << shellBack << " " << doubleClicks;
}

TEST_F(WindowMessageFilterTest, BeforeTheWindowExistsEachIsRefusedAndTraced) {
    EXPECT_THROW(filter.allowFromLowerIntegrity(OutsideMessage::ShowInstance), platform::Error);
    platform::allowOutsideMessages(filter, trace);
    ASSERT_EQ(trace.lines().size(), 3u);
    EXPECT_EQ(trace.lines()[0],
              "Programs of lower integrity cannot reach the main window with Explorer's restart "
              "(TaskbarCreated): ChangeWindowMessageFilterEx: there is no main window yet");
}

}  // namespace
