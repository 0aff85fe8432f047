// The form host: the form's controls as real windows, mirrored both ways, and scaled by DPI.
#include <string>

#include "platform/win32/form/app_icon.h"
#include "platform/win32/form/window_dpi.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using probe::pumpWaiting;
using win32::narrow;

RECT rectInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class FormHostTest : public MainWindowFixture {};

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
    hotkey.setValue(platform::Shortcut{0xC04E});  // Ctrl+Alt+N
    EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0),
              MAKEWORD('N', HOTKEYF_CONTROL | HOTKEYF_ALT));
    hotkey.setValue(platform::Shortcut{80});
    hotkey.setModifiers(platform::FieldModifiers::Ctrl);
    EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0), MAKEWORD('P', HOTKEYF_CONTROL));
    EXPECT_EQ(hotkeyChanges, 0);

    // The user presses a bare Q in the field.
    host.showWindow();
    SetFocus(window);
    SendMessageW(window, WM_KEYDOWN, 'Q', 0);
    SendMessageW(window, WM_KEYUP, 'Q', 0xC0000001);
    EXPECT_EQ(hotkey.key(), 'Q');
    EXPECT_EQ(hotkey.modifiers(), platform::FieldModifiers::None);
    EXPECT_GE(hotkeyChanges, 1);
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

TEST_F(FormHostTest, TheWindowsIconsAreLoadedForItsDpi) {
    create();
    HWND window = main.handle();
    const auto iconsAre = [&](int small, int large) {
        EXPECT_EQ(
            iconWidth(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0))),
            small);
        EXPECT_EQ(iconWidth(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0))),
                  large);
    };
    iconsAre(16, 32);
    EXPECT_EQ(win32::iconPixels(win32::IconSize::Small, 144), 24);
    EXPECT_EQ(win32::iconPixels(win32::IconSize::Large, 144), 48);
    RECT frame{};
    GetWindowRect(window, &frame);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&frame));
    iconsAre(24, 48);
}

}  // namespace
