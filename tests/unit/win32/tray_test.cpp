// The notification-area service: hiding the main window to the tray and bringing it back, what
// the shell is told about the icon, and what its events do.
#include <thread>
#include <vector>

#include "platform/win32/form/app_icon.h"
#include "platform/win32/fixed_names.h"
#include "testing/probe/ui_probe.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using win32::Win32Tray;

class TrayTest : public MainWindowFixture {
protected:
    void TearDown() override { tray.removeIcon(); }

    // An icon event as the shell sends it with version 4: the point in wParam, the event in
    // the low word of lParam; with the first protocol the mouse message is lParam itself. What
    // the tray posted to itself is handled before this returns.
    void send(UINT event, platform::Point at, bool version4 = true) {
        SendMessageW(main.handle(),
                     win32::names::trayCallbackMessage,
                     MAKEWPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)),
                     version4 ? MAKELPARAM(event, win32::names::trayIconId) : event);
        probe::pumpWaiting();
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
    // The size the notification area shows icons at, whatever the window's DPI.
    EXPECT_EQ(iconWidth(added->hIcon), GetSystemMetrics(SM_CXSMICON));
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

// The shell sends the icon's events as it likes, sent and input-synchronous among them; COM
// cannot call out from inside those, and the menu's loop runs the timers' calls to PowerPoint.
TEST_F(TrayTest, TheMenuOpensFromAPostedMessageOnceTheShellsCallHasReturned) {
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    int menus = 0;
    bool insideTheShellsCall = false;
    tray.onMenuRequest = [&](platform::Point) {
        ++menus;
        insideTheShellsCall = InSendMessage() != FALSE;
    };
    SendMessageW(main.handle(),
                 win32::names::trayCallbackMessage,
                 MAKEWPARAM(100, 100),
                 MAKELPARAM(WM_CONTEXTMENU, win32::names::trayIconId));
    EXPECT_EQ(menus, 0);
    probe::pumpWaiting();
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(insideTheShellsCall);
}

// Escape gives the keyboard back to the notification area; a choice does not.
TEST_F(TrayTest, AMenuDismissedWithEscapeGivesTheFocusBackToTheNotificationArea) {
    create();
    host.showWindow();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    int chosen = 0;
    platform::MenuItem item{"Restore1", "&Restore", [&] { ++chosen; }};
    const std::vector<platform::MenuItem*> items{&item};
    for (const bool dismiss : {true, false}) {
        shell.told.clear();
        std::thread keyboard([dismiss] {
            Sleep(300);
            if (dismiss) {
                probe::pressKeys(0, VK_ESCAPE);
            } else {
                probe::pressKeys(0, VK_DOWN);
                probe::pressKeys(0, VK_RETURN);
            }
        });
        tray.showMenu(items, {200, 200});
        keyboard.join();
        probe::pumpWaiting();
        EXPECT_EQ(shell.last(NIM_SETFOCUS) != nullptr, dismiss) << (dismiss ? "Escape" : "Enter");
        EXPECT_EQ(chosen, dismiss ? 0 : 1);
    }
}

// When Explorer starts again, the icon that showed is added again, and the program is told.
TEST_F(TrayTest, TheIconIsAddedAgainWhenTheShellComesBack) {
    create();
    ASSERT_TRUE(tray.addIcon("Calvetta V2.4"));
    int told = 0;
    tray.onShellBack = [&] { ++told; };
    shell.told.clear();
    SendMessageW(main.handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    ASSERT_TRUE(shell.last(NIM_ADD));
    EXPECT_EQ(std::wstring(shell.last(NIM_ADD)->szTip), L"Calvetta V2.4");
    EXPECT_TRUE(tray.iconShown());
    EXPECT_EQ(told, 1);

    // A shell that refuses it now: the icon is gone, which the program can see.
    shell.refused.insert(NIM_ADD);
    SendMessageW(main.handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_FALSE(tray.iconShown());
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(trace.lines().empty());
}

// The system's own shell takes the icon as the tray describes it.
TEST(TrayOnTheShell, TakesTheIconAndItsVersionAndLetsGoOfIt) {
    win32::MainWindow main;
    sim::SimTrace trace;
    win32::Win32Tray tray{main, trace};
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
