// The notification-area service: hiding the main window to the tray and bringing it back, what
// the shell is told about the icon, and what its events do.
#include <vector>

#include "platform/win32/app_icon.h"
#include "platform/win32/fixed_names.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using win32::Win32Tray;

class TrayTest : public MainWindowFixture {
protected:
    void TearDown() override { tray.removeIcon(); }

    // An icon event as the shell sends it with version 4: the point in wParam, the event in
    // the low word of lParam; with the first protocol the mouse message is lParam itself.
    void send(UINT event, platform::Point at, bool version4 = true) {
        SendMessageW(main.handle(),
                     win32::names::trayCallbackMessage,
                     MAKEWPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)),
                     version4 ? MAKELPARAM(event, win32::names::trayIconId) : event);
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
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    const NOTIFYICONDATAW* added = shell.last(NIM_ADD);
    ASSERT_TRUE(added);
    EXPECT_EQ(std::wstring(added->szTip), L"Calvetta V2.4");
    const UINT flags = NIF_ICON | NIF_MESSAGE | NIF_TIP | NIF_SHOWTIP;
    EXPECT_EQ(added->uFlags & flags, flags);
    EXPECT_EQ(added->uCallbackMessage, win32::names::trayCallbackMessage);
    EXPECT_EQ(added->uID, win32::names::trayIconId);
    EXPECT_EQ(added->hWnd, main.handle());
    EXPECT_EQ(iconWidth(added->hIcon), win32::iconPixels(win32::IconSize::Small, 96));
    ASSERT_TRUE(shell.last(NIM_SETVERSION));
    EXPECT_EQ(shell.last(NIM_SETVERSION)->uVersion, static_cast<UINT>(NOTIFYICON_VERSION_4));

    tray.removeIcon();
    ASSERT_TRUE(shell.last(NIM_DELETE));
    EXPECT_EQ(shell.last(NIM_DELETE)->uID, win32::names::trayIconId);
    EXPECT_FALSE(tray.iconShown());
}

TEST_F(TrayTest, ATipLongerThanTheShellTakesIsCut) {
    create();
    ASSERT_TRUE(tray.addIcon(std::string(200, 'x')));
    const NOTIFYICONDATAW* added = shell.last(NIM_ADD);
    ASSERT_TRUE(added);
    EXPECT_EQ(std::wstring(added->szTip), std::wstring(std::size(added->szTip) - 1, L'x'));
}

TEST_F(TrayTest, TheMenuOpensAtTheCursorForARightClickAndAtTheIconFromTheKeyboard) {
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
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

// A shell that keeps the first protocol sends the mouse messages only: the menu opens at the
// cursor on the right button's release.
TEST_F(TrayTest, WithAnOlderShellTheMenuOpensAtTheCursor) {
    shell.refused.insert(NIM_SETVERSION);
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    int menus = 0, restores = 0;
    tray.onMenuRequest = [&](platform::Point) { ++menus; };
    tray.onDoubleClick = [&] { ++restores; };
    send(WM_RBUTTONDOWN, {}, false);
    send(WM_RBUTTONUP, {}, false);
    EXPECT_EQ(menus, 1);
    send(WM_LBUTTONDBLCLK, {}, false);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(menus, 1);
}

TEST_F(TrayTest, TheIconFollowsTheWindowsDpi) {
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    RECT frame{};
    GetWindowRect(main.handle(), &frame);
    SendMessageW(
        main.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&frame));
    ASSERT_TRUE(shell.last(NIM_MODIFY));
    EXPECT_EQ(iconWidth(shell.last(NIM_MODIFY)->hIcon), 24);
    SendMessageW(
        main.handle(), WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&frame));
    EXPECT_EQ(iconWidth(shell.last(NIM_MODIFY)->hIcon), 16);
}

// The system's own shell takes the icon as the tray describes it.
TEST(TrayOnTheShell, TakesTheIconAndItsVersionAndLetsGoOfIt) {
    win32::MainWindow main;
    win32::Win32Tray tray{main};
    const HWND window = CreateWindowExW(
        0, L"STATIC", L"tray owner", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    main.created(window);
    EXPECT_TRUE(tray.addIcon("Calvetta V2.4")) << "the shell took no icon";
    tray.removeIcon();
    main.destroyed();
    DestroyWindow(window);
}

}  // namespace
