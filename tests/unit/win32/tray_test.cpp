// The notification-area service: hiding the main window to the tray and bringing it back.
#include "tests/unit/win32/main_window_fixture.h"

namespace {

class TrayTest : public MainWindowFixture {};

TEST_F(TrayTest, TrayHidesAndRestoresTheMainWindow) {
    create();
    host.showWindow();
    tray.hideMainWindow();
    EXPECT_FALSE(IsWindowVisible(main.handle()));
    tray.showMainWindow();
    EXPECT_TRUE(IsWindowVisible(main.handle()));
    ShowWindow(main.handle(), SW_MINIMIZE);
    tray.showMainWindow();
    EXPECT_FALSE(IsIconic(main.handle()));
}

}  // namespace
