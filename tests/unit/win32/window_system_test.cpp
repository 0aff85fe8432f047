// Other programs' top-level windows, found, measured and moved as PowerPoint's frame is.
#include "platform/win32/window_system.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

class WindowSystemTest : public MainWindowFixture {};

TEST_F(WindowSystemTest, WindowSystemFindsMeasuresAndMovesTopLevelWindows) {
    create();
    win32::Win32WindowSystem windows{trace};
    const platform::WindowHandle handle = windows.findTopLevelWindow("TForm1");
    ASSERT_EQ(reinterpret_cast<HWND>(handle), main.handle());
    EXPECT_EQ(windows.findTopLevelWindow("pptFrameClass-none"), 0u);
    windows.moveWindow(handle, 40, 50, 600, 400, true);
    const platform::Rect r = windows.windowRect(handle);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.width(), 600);
    EXPECT_EQ(r.height(), 400);
    EXPECT_FALSE(windows.isMinimised(handle));
}

}  // namespace
