// The notification-area service: hiding the main window to the tray and bringing it back, what
// the shell is told about the icon, and what its events do.
#include <vector>

#include "platform/win32/app_icon.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using win32::Win32Tray;

class TrayTest : public MainWindowFixture {
protected:
    void TearDown() override { tray.removeIcon(); }

    // An icon event as the shell sends it with version 4: the point in wParam, the event in
    // the low word of lParam.
    void send(UINT event, platform::Point at) {
        SendMessageW(main.handle(),
                     Win32Tray::callbackMessage,
                     MAKEWPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)),
                     MAKELPARAM(event, Win32Tray::iconId));
    }
};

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

TEST_F(TrayTest, TheIconShowsTheTitleAsItsTipAndSpeaksTheCurrentProtocol) {
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4")) << "the shell took no icon";
    const NOTIFYICONDATAW data = tray.iconData(main.handle());
    EXPECT_EQ(std::wstring(data.szTip), L"Calvetta V2.4");
    const UINT flags = NIF_ICON | NIF_MESSAGE | NIF_TIP | NIF_SHOWTIP;
    EXPECT_EQ(data.uFlags & flags, flags);
    EXPECT_EQ(data.uVersion, static_cast<UINT>(NOTIFYICON_VERSION_4));
    EXPECT_EQ(data.uCallbackMessage, Win32Tray::callbackMessage);
    EXPECT_EQ(data.uID, Win32Tray::iconId);
    EXPECT_EQ(data.hWnd, main.handle());
    EXPECT_TRUE(tray.speaksVersion4());
    EXPECT_EQ(iconWidth(data.hIcon), win32::iconPixels(win32::IconSize::Small, 96));
}

TEST_F(TrayTest, ATipLongerThanTheShellTakesIsCut) {
    create();
    ASSERT_TRUE(tray.addIcon(std::string(200, 'x')));
    const NOTIFYICONDATAW data = tray.iconData(main.handle());
    EXPECT_EQ(std::wstring(data.szTip), std::wstring(std::size(data.szTip) - 1, L'x'));
}

TEST_F(TrayTest, TheMenuOpensAtTheCursorForARightClickAndAtTheIconFromTheKeyboard) {
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    ASSERT_TRUE(tray.speaksVersion4());
    std::vector<std::pair<int, int>> menus;
    int restores = 0;
    tray.onMenuRequest = [&](platform::Point at) { menus.emplace_back(at.x, at.y); };
    tray.onDoubleClick = [&] { ++restores; };
    const platform::Point cursor{1500, 1180}, icon{1420, 1176}, leftMonitor{-300, 500};
    struct Case {
        const char* what;
        std::vector<std::pair<UINT, platform::Point>> events;
        std::vector<std::pair<int, int>> menus;
        int restores;
    };
    const Case cases[] = {
        {"right click",
         {{WM_RBUTTONDOWN, cursor}, {WM_RBUTTONUP, cursor}, {WM_CONTEXTMENU, cursor}},
         {{1500, 1180}},
         0},
        {"menu key or Shift+F10", {{WM_CONTEXTMENU, icon}}, {{1420, 1176}}, 0},
        {"Enter or Space after Win+B", {{NIN_KEYSELECT, icon}}, {{1420, 1176}}, 0},
        {"Enter on the icon under the mouse", {{NIN_SELECT, icon}}, {{1420, 1176}}, 0},
        {"left click",
         {{WM_LBUTTONDOWN, cursor}, {WM_LBUTTONUP, cursor}, {NIN_SELECT, cursor}},
         {},
         0},
        {"double click",
         {{WM_LBUTTONDOWN, cursor},
          {WM_LBUTTONUP, cursor},
          {NIN_SELECT, cursor},
          {WM_LBUTTONDBLCLK, cursor},
          {WM_LBUTTONUP, cursor},
          {NIN_SELECT, cursor}},
         {},
         1},
        {"an icon on a monitor left of the main one",
         {{WM_CONTEXTMENU, leftMonitor}},
         {{-300, 500}},
         0},
    };
    for (const Case& c : cases) {
        menus.clear();
        restores = 0;
        for (const auto& [event, at] : c.events) send(event, at);
        EXPECT_EQ(menus, c.menus) << c.what;
        EXPECT_EQ(restores, c.restores) << c.what;
    }
}

TEST_F(TrayTest, TheIconFollowsTheWindowsDpi) {
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    RECT frame{};
    GetWindowRect(main.handle(), &frame);
    SendMessageW(
        main.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&frame));
    EXPECT_EQ(iconWidth(tray.iconData(main.handle()).hIcon), 24);
    SendMessageW(
        main.handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&frame));
    EXPECT_EQ(iconWidth(tray.iconData(main.handle()).hIcon), 16);
}

}  // namespace
