#include <chrono>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "testing/win32/message_pump.h"
#include "platform/hotkey_field.h"
#include "platform/win32/application.h"
#include "platform/win32/form_host.h"
#include "platform/win32/hotkeys.h"
#include "platform/win32/main_window.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/text.h"
#include "platform/win32/timers.h"
#include "platform/win32/tray.h"
#include "platform/win32/window_dpi.h"
#include "platform/win32/window_system.h"

namespace {

using platform::Control;
using platform::ControlKind;
using probe::pumpWaiting;
using probe::waitUntil;
using win32::narrow;
using namespace std::chrono_literals;

std::string textOf(HWND window) {
    wchar_t buffer[512];
    const int length = GetWindowTextW(window, buffer, 512);
    return narrow(std::wstring(buffer, static_cast<std::size_t>(length)));
}

RECT rectInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// A small main window: a panel holding a label, a flat button, an edit box and a hotkey
// field, and a hidden check box on the form.
class FormHostTest : public ::testing::Test {
protected:
    FormHostTest() {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_HOTKEY_CLASS | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        form.appearance.bounds = {0, 0, 520, 272};
        form.setCaption("Calvetta V2.4");
        panel.appearance.bounds = {3, 29, 251, 158};
        panel.appearance.background = 0x282828;
        label.appearance.bounds = {4, 90, 104, 110};
        label.setCaption("Q&A");
        button.appearance.bounds = {128, 4, 248, 23};
        button.setCaption("Rightsize now!");
        button.onClick = [this] { ++clicks; };
        edit.appearance.bounds = {155, 88, 221, 107};
        edit.appearance.tabStop = true;
        edit.appearance.tabOrder = 0;
        hiddenEdit.appearance.bounds = {700, 243, 821, 264};
        hiddenEdit.appearance.tabStop = true;
        hiddenEdit.appearance.tabOrder = 1;
        edit.setText("0");
        edit.onKeyPress = [this](char32_t& key) {
            seenKeys.push_back(key);
            if (key < '0' || key > '9') key = 0;
        };
        edit.onChange = [this] { ++editChanges; };
        hotkey.appearance.bounds = {128, 109, 248, 128};
        hotkey.onChange = [this] { ++hotkeyChanges; };
        check.appearance.bounds = {600, 10, 700, 27};
        check.setCaption("Hook active");
        check.setVisible(false);
    }

    void create() {
        host.createWindow(form);
        editChanges = 0;
    }
    HWND windowOf(const Control& c) const { return host.windowOf(c); }

    // Destroying the window asks the thread to quit; the next test must not see that request.
    struct QuitRequestDrain {
        ~QuitRequestDrain() { pumpWaiting(); }
    } drain;
    win32::MainWindow main;
    win32::Win32Application application{main};
    win32::Win32Timers timers{main};
    win32::Win32Hotkeys hotkeys{main};
    win32::Win32Tray tray{main};
    win32::Win32FormHost host{main, application};

    Control form{"Form1", ControlKind::Form, nullptr};
    Control panel{"Panel1", ControlKind::Panel, &form};
    Control label{"Label3", ControlKind::Label, &panel};
    Control button{"Button1", ControlKind::FlatButton, &panel};
    Control edit{"Edit1", ControlKind::Edit, &panel};
    platform::HotkeyField hotkey{"HotKey1", &panel};
    Control hiddenEdit{"Edit3", ControlKind::Edit, &form};
    Control check{"controlpptx", ControlKind::CheckBox, &form};

    int clicks = 0;
    int editChanges = 0;
    int hotkeyChanges = 0;
    std::u32string seenKeys;
};

TEST_F(FormHostTest, MainWindowHasTheClassTheCaptionAndAFixedClientSize) {
    create();
    HWND window = main.handle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowOf(form), window);
    EXPECT_EQ(FindWindowW(L"TForm1", nullptr), window);
    EXPECT_EQ(textOf(window), "Calvetta V2.4");
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right - client.left, 520);
    EXPECT_EQ(client.bottom - client.top, 272);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST_F(FormHostTest, ChildrenAreWindowsWithTheirCaptionsAndBounds) {
    create();
    struct Case {
        const Control* control;
        const wchar_t* className;
        const char* text;
    };
    const Case cases[] = {
        {&panel, L"VantrelPanel", ""},
        {&label, L"Static", "Q&A"},
        {&button, L"Button", "Rightsize now!"},
        {&edit, L"Edit", "0"},
        {&hotkey, HOTKEY_CLASSW, ""},
        {&check, L"Button", "Hook active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->name());
        HWND window = windowOf(*c.control);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(GetParent(window), windowOf(*c.control->parent()));
        EXPECT_EQ(textOf(window), c.text);
        // An edit box keeps its text to itself; the other windows are found by their text.
        const bool byText = c.control->kind() != ControlKind::Edit;
        EXPECT_EQ(FindWindowExW(GetParent(window),
                                nullptr,
                                c.className,
                                byText ? win32::widen(c.text).c_str() : nullptr),
                  window);
        const RECT r = rectInParent(window);
        const platform::Rect& b = c.control->appearance.bounds;
        EXPECT_EQ(r.left, b.left);
        EXPECT_EQ(r.top, b.top);
        EXPECT_EQ(r.right - r.left, b.width());
        EXPECT_EQ(r.bottom - r.top, b.height());
    }
}

TEST_F(FormHostTest, LabelsShowAmpersandsAndFollowCaptionChanges) {
    create();
    HWND window = windowOf(label);
    EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & SS_NOPREFIX);
    label.setCaption("Found Jürgen's PowerPoint – 日本");
    EXPECT_EQ(textOf(window), "Found Jürgen's PowerPoint – 日本");
}

TEST_F(FormHostTest, VisibilityEnabledAndCheckedAreMirrored) {
    create();
    HWND checkWindow = windowOf(check);
    EXPECT_FALSE(GetWindowLongW(checkWindow, GWL_STYLE) & WS_VISIBLE);
    check.setVisible(true);
    EXPECT_TRUE(GetWindowLongW(checkWindow, GWL_STYLE) & WS_VISIBLE);
    check.setChecked(true);
    EXPECT_EQ(SendMessageW(checkWindow, BM_GETCHECK, 0, 0), BST_CHECKED);

    button.setEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(windowOf(button)));
    button.setEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(windowOf(button)));
}

TEST_F(FormHostTest, ButtonClicksRunTheControlOnlyWhileEnabled) {
    create();
    host.showWindow();
    SendMessageW(windowOf(button), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    button.setEnabled(false);
    SendMessageW(windowOf(button), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormHostTest, ClicksOnPanelsLabelsAndTheFormReachTheirControls) {
    int panelClicks = 0, labelClicks = 0, formClicks = 0;
    panel.onClick = [&] { ++panelClicks; };
    label.onClick = [&] { ++labelClicks; };
    form.onClick = [&] { ++formClicks; };
    create();
    host.showWindow();
    SendMessageW(windowOf(panel), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    SendMessageW(windowOf(label), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(windowOf(label), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    SendMessageW(main.handle(), WM_LBUTTONUP, 0, MAKELPARAM(300, 2));
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(formClicks, 1);
}

TEST_F(FormHostTest, TypedCharactersPassTheKeyPressHandlerFirst) {
    create();
    HWND window = windowOf(edit);
    SendMessageW(window, EM_SETSEL, 1, 1);
    SendMessageW(window, WM_CHAR, 'a', 0);
    EXPECT_EQ(seenKeys, U"a");
    EXPECT_EQ(textOf(window), "0");
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(editChanges, 0);

    SendMessageW(window, WM_CHAR, '7', 0);
    EXPECT_EQ(seenKeys, U"a7");
    EXPECT_EQ(textOf(window), "07");
    EXPECT_EQ(edit.text(), "07");
    EXPECT_EQ(editChanges, 1);

    // Characters beyond ASCII, one taking two UTF-16 units, reach the handler whole.
    SendMessageW(window, WM_CHAR, 0x00FC, 0);
    SendMessageW(window, WM_CHAR, 0xD83D, 0);
    SendMessageW(window, WM_CHAR, 0xDE00, 0);
    EXPECT_EQ(seenKeys, U"a7\u00FC\U0001F600");
    EXPECT_EQ(edit.text(), "07");
}

TEST_F(FormHostTest, AcceptedCharactersBeyondAsciiAreTyped) {
    edit.onKeyPress = [](char32_t&) {};
    create();
    HWND window = windowOf(edit);
    SendMessageW(window, EM_SETSEL, 1, 1);
    SendMessageW(window, WM_CHAR, 0xD83D, 0);
    SendMessageW(window, WM_CHAR, 0xDE00, 0);
    SendMessageW(window, WM_CHAR, 0x00FC, 0);
    EXPECT_EQ(edit.text(), "0\U0001F600\u00FC");
}

TEST_F(FormHostTest, TextChangedInTheWindowReachesTheControlOnce) {
    create();
    SetWindowTextW(windowOf(edit), L"1234");
    EXPECT_EQ(edit.text(), "1234");
    EXPECT_EQ(editChanges, 1);
}

TEST_F(FormHostTest, TextSetByTheProgramIsShownWithoutAnEcho) {
    create();
    edit.setText("1188");
    EXPECT_EQ(textOf(windowOf(edit)), "1188");
    EXPECT_EQ(editChanges, 1);  // the control's own change report, not one from the window
}

TEST_F(FormHostTest, HotkeyFieldMirrorsTheModelBothWays) {
    create();
    HWND window = windowOf(hotkey);
    hotkey.setValue(0xC04E);  // Ctrl+Alt+N
    EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0),
              MAKEWORD('N', HOTKEYF_CONTROL | HOTKEYF_ALT));
    hotkey.setValue(80);
    hotkey.setModifiers(platform::FieldCtrl);
    EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0), MAKEWORD('P', HOTKEYF_CONTROL));
    EXPECT_EQ(hotkeyChanges, 0);

    // The user presses a bare Q in the field.
    host.showWindow();
    SetFocus(window);
    SendMessageW(window, WM_KEYDOWN, 'Q', 0);
    SendMessageW(window, WM_KEYUP, 'Q', 0xC0000001);
    EXPECT_EQ(hotkey.key(), 'Q');
    EXPECT_EQ(hotkey.modifiers(), 0);
    EXPECT_GE(hotkeyChanges, 1);
}

TEST_F(FormHostTest, TabMovesBetweenTheEditBoxesOnly) {
    create();
    HWND formWindow = main.handle();
    EXPECT_EQ(GetNextDlgTabItem(formWindow, windowOf(edit), FALSE), windowOf(hiddenEdit));
    EXPECT_EQ(GetNextDlgTabItem(formWindow, windowOf(hiddenEdit), FALSE), windowOf(edit));
    EXPECT_FALSE(GetWindowLongW(windowOf(hotkey), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(FormHostTest, FocusIsRefusedWhileTheWindowIsHidden) {
    create();
    EXPECT_FALSE(edit.setFocus());
    host.showWindow();
    pumpWaiting();
    EXPECT_TRUE(edit.setFocus());
    EXPECT_EQ(GetFocus(), windowOf(edit));
    panel.setVisible(false);
    EXPECT_FALSE(edit.setFocus());
    EXPECT_NE(GetFocus(), windowOf(edit));
}

TEST_F(FormHostTest, HintsGoToTheTooltip) {
    button.setHint("Resize PowerPoint right now");
    create();
    auto tipOf = [&](HWND tool) {
        wchar_t buffer[1024] = {};
        TOOLINFOW info{};
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        info.hwnd = GetParent(tool);
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        info.lpszText = buffer;
        SendMessageW(host.tooltipWindow(), TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&info));
        return narrow(buffer);
    };
    EXPECT_EQ(tipOf(windowOf(button)), "Resize PowerPoint right now");
    button.setHint("Send to tray");
    EXPECT_EQ(tipOf(windowOf(button)), "Send to tray");
    edit.setHint("Width");
    EXPECT_EQ(tipOf(windowOf(edit)), "Width");
}

TEST_F(FormHostTest, ClosingTheWindowEndsTheProgram) {
    create();
    host.showWindow();
    SendMessageW(main.handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(main.handle(), nullptr);
    EXPECT_TRUE(application.terminated());
    EXPECT_EQ(windowOf(edit), nullptr);
    edit.setText("5");  // nothing left to mirror into
    EXPECT_EQ(edit.text(), "5");
}

TEST_F(FormHostTest, TimersTickThroughTheMessageLoopUntilTerminate) {
    platform::Timer early("Timer2", timers);  // started before the window exists
    platform::Timer later("Timer1", timers);
    platform::Timer stopped("Timer3", timers);
    platform::Timer guard("guard", timers);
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

TEST_F(FormHostTest, MessageBoxesAreCentredOnTheScreenAndKeepTimersRunning) {
    application.setTitle("Calvetta V2.4");
    create();
    host.showWindow();
    SetWindowPos(main.handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    platform::Timer timer("Timer2", timers);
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

TEST_F(FormHostTest, AnExceptionLeavingAHandlerIsReportedAndTheProgramGoesOn) {
    application.setTitle("Calvetta V2.4");
    button.onClick = [] { throw std::runtime_error("'' is not a valid integer value"); };
    create();
    host.showWindow();
    platform::Timer timer("Timer1", timers);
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

TEST_F(FormHostTest, HotkeyMessagesReachTheHandlerWithTheirIdentifier) {
    EXPECT_FALSE(hotkeys.registerHotkey(1, MOD_CONTROL | MOD_ALT, VK_F11));  // no window yet
    create();
    int received = 0;
    hotkeys.onHotkey = [&](int id) { received = id; };
    EXPECT_TRUE(hotkeys.registerHotkey(1, MOD_CONTROL | MOD_ALT, VK_F11));
    PostMessageW(main.handle(), WM_HOTKEY, 2, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'P'));
    EXPECT_TRUE(waitUntil([&] { return received != 0; }, 2s));
    EXPECT_EQ(received, 2);
    hotkeys.unregisterHotkey(1);
}

TEST_F(FormHostTest, WindowSystemFindsMeasuresAndMovesTopLevelWindows) {
    create();
    win32::Win32WindowSystem windows;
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

TEST_F(FormHostTest, TrayHidesAndRestoresTheMainWindow) {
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

TEST_F(FormHostTest, ALaterStartsRequestReachesTheApplication) {
    create();
    int requests = 0;
    application.onShowRequest = [&] { ++requests; };
    PostMessageW(main.handle(), win32::showInstanceMessage(), 0, 0);
    EXPECT_TRUE(waitUntil([&] { return requests == 1; }, 2s));
}

int fontHeightOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

RECT clientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

TEST_F(FormHostTest, AnotherDpiScalesTheWindowItsControlsAndTheirFonts) {
    create();
    HWND window = main.handle();
    ASSERT_EQ(host.dpi(), win32::windowDpi(window));
    ASSERT_EQ(host.dpi(), 96) << "the test expects a screen at 100 %";

    // The size asked for the new DPI is the layout's at that DPI.
    SIZE asked{};
    ASSERT_TRUE(SendMessageW(window, WM_GETDPISCALEDSIZE, 144, reinterpret_cast<LPARAM>(&asked)));
    const DWORD style = GetWindowLongW(window, GWL_STYLE),
                exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    const RECT frame144 = win32::frameForClient({0, 0, 780, 408}, style, exStyle, 144);
    EXPECT_EQ(asked.cx, frame144.right - frame144.left);
    EXPECT_EQ(asked.cy, frame144.bottom - frame144.top);

    // Dragged onto a 144 DPI monitor: the system suggests a rectangle there. Its frame is sized
    // with this window's own borders, so that the client area shows what the host made of it.
    RECT before{};
    GetWindowRect(window, &before);
    const RECT client96 = clientOf(window);
    const int borderWidth = (before.right - before.left) - client96.right;
    const int borderHeight = (before.bottom - before.top) - client96.bottom;
    const RECT suggested{1700, 100, 1700 + 780 + borderWidth, 100 + 408 + borderHeight};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(host.dpi(), 144);
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_EQ(after.left, 1700);
    EXPECT_EQ(after.top, 100);
    EXPECT_EQ(clientOf(window).right, 780);
    EXPECT_EQ(clientOf(window).bottom, 408);

    struct Case {
        const Control* control;
        RECT at144;
    };
    const Case cases[] = {
        {&panel, {5, 44, 377, 237}},   // 4.5 and 43.5 round up
        {&button, {192, 6, 372, 35}},  // in the panel
        {&edit, {233, 132, 332, 161}},
        {&label, {6, 135, 156, 165}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->name());
        const RECT r = rectInParent(windowOf(*c.control));
        EXPECT_EQ(r.left, c.at144.left);
        EXPECT_EQ(r.top, c.at144.top);
        EXPECT_EQ(r.right, c.at144.right);
        EXPECT_EQ(r.bottom, c.at144.bottom);
    }
    EXPECT_EQ(fontHeightOf(windowOf(button)), -17);  // 11 pixels at 96 DPI
    EXPECT_EQ(fontHeightOf(windowOf(edit)), -17);

    // And back: everything as it was made.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&before));
    EXPECT_EQ(clientOf(window).right, 520);
    EXPECT_EQ(clientOf(window).bottom, 272);
    const RECT button96 = rectInParent(windowOf(button));
    EXPECT_EQ(button96.left, 128);
    EXPECT_EQ(button96.bottom, 23);
    EXPECT_EQ(fontHeightOf(windowOf(button)), -11);
}

}  // namespace
