// The keyboard in the form's controls: Tab and Shift+Tab through the dialog manager, buttons and
// pictures pressed with Space and Enter, the edit shortcuts, and the hotkey field's entry.
#include <string>
#include <vector>

#include "platform/win32/form/extended_keys.h"
#include "testing/probe/ui_probe.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using probe::pumpWaiting;

class KeyboardTest : public MainWindowFixture {
protected:
    void SetUp() override {
        create();
        host.showWindow();
        pumpWaiting();
    }
    void TearDown() override { holdShift(false); }

    // A key as the message loop delivers it: through the dialog manager first.
    void press(WPARAM key) {
        for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
            MSG msg{GetFocus(), message, key, message == WM_KEYUP ? 0xC0000001 : 1, 0, {}};
            if (!IsDialogMessageW(main.handle(), &msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        pumpWaiting();
    }
    // What the dialog manager reads to tell Shift+Tab from Tab.
    static void holdShift(bool down) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    static std::pair<int, int> selection(HWND window) {
        return probe::editSelection(reinterpret_cast<probe::Window>(window));
    }
};

TEST_F(KeyboardTest, TabAndShiftTabFollowTheTabOrderAcrossPanels) {
    const std::vector<HWND> forward = {
        windowOf(button), windowOf(hotkey), windowOf(edit), windowOf(picture), windowOf(button)};
    SetFocus(forward.front());
    for (std::size_t i = 1; i < forward.size(); ++i) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), forward[i]) << "Tab " << i;
    }
    holdShift(true);
    for (std::size_t i = forward.size() - 1; i > 0; --i) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), forward[i - 1]) << "Shift+Tab " << i;
    }
}

TEST_F(KeyboardTest, TheFieldThatTakesTheFocusAwayIsNoTabStopAndTabLeavesIt) {
    EXPECT_FALSE(GetWindowLongW(windowOf(hiddenEdit), GWL_STYLE) & WS_TABSTOP);
    ASSERT_TRUE(hiddenEdit.setFocus());
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), windowOf(button));
}

TEST_F(KeyboardTest, SpaceAndEnterPressAButtonWhichKeepsTheFocus) {
    // Like the hotkey toggle, the handler sends the focus to the field out of sight.
    button.onClick = [this] {
        ++clicks;
        hiddenEdit.setFocus();
    };
    SetFocus(windowOf(button));
    press(VK_SPACE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetFocus(), windowOf(button));
    press(VK_RETURN);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(GetFocus(), windowOf(button));
    // A held Enter presses once.
    SendMessageW(windowOf(button), WM_KEYDOWN, VK_RETURN, 0x40000001);
    EXPECT_EQ(clicks, 2);
}

TEST_F(KeyboardTest, AMouseClickLeavesTheFocusInTheFieldBeingTyped) {
    SetFocus(windowOf(edit));
    SendMessageW(windowOf(button), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(windowOf(button), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetFocus(), windowOf(edit));
}

TEST_F(KeyboardTest, APictureThatSavesIsPressedByKeyboardAndMouseAndHandsTheFocusOnWhenGone) {
    SetFocus(windowOf(picture));
    press(VK_RETURN);
    EXPECT_EQ(pictureClicks, 1);
    SendMessageW(windowOf(picture), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(windowOf(picture), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(pictureClicks, 2);
    // Save hides the picture and sends the focus away; the keyboard goes back one tab stop.
    picture.onClick = [this] {
        ++pictureClicks;
        hiddenEdit.setFocus();
        picture.setVisible(false);
    };
    SetFocus(windowOf(picture));
    press(VK_SPACE);
    EXPECT_EQ(pictureClicks, 3);
    EXPECT_EQ(GetFocus(), windowOf(edit));
}

TEST_F(KeyboardTest, CtrlASelectsAllAndTheClipboardShortcutsWorkInTheEditBox) {
    HWND window = windowOf(edit);
    edit.setText("1188");
    SetFocus(window);
    SendMessageW(window, EM_SETSEL, 2, 2);
    SendMessageW(window, WM_CHAR, 0x01, 1);  // Ctrl+A
    EXPECT_EQ(selection(window), (std::pair<int, int>{0, 4}));
    SendMessageW(window, WM_CHAR, 0x03, 1);  // Ctrl+C
    EXPECT_EQ(probe::clipboardText(), "1188");
    SendMessageW(window, WM_CHAR, 0x18, 1);  // Ctrl+X
    EXPECT_EQ(textOf(window), "");
    EXPECT_EQ(edit.text(), "");
    SendMessageW(window, WM_CHAR, 0x1A, 1);  // Ctrl+Z
    EXPECT_EQ(textOf(window), "1188");
    EXPECT_EQ(edit.text(), "1188");

    // A paste is no typing: what is pasted arrives as it is, for the program to check later.
    probe::setClipboardText("12a");
    SendMessageW(window, WM_CHAR, 0x01, 1);
    SendMessageW(window, WM_CHAR, 0x16, 1);  // Ctrl+V
    EXPECT_EQ(textOf(window), "12a");
    EXPECT_EQ(edit.text(), "12a");
    EXPECT_EQ(seenKeys, U"\x01\x03\x18\x1A\x01\x16");
}

TEST_F(KeyboardTest, CtrlASelectsAllInAnEditBoxWithoutAKeyFilterToo) {
    HWND window = windowOf(hiddenEdit);
    hiddenEdit.setText("goaway");
    SendMessageW(window, EM_SETSEL, 0, 0);
    SendMessageW(window, WM_CHAR, 0x01, 1);
    EXPECT_EQ(selection(window), (std::pair<int, int>{0, 6}));
    EXPECT_EQ(textOf(window), "goaway");
}

TEST_F(KeyboardTest, AHotkeyFieldLeftWithOnlyAModifierPressedKeepsItsHotkey) {
    hotkey.setValue(platform::Shortcut{0xC04E});  // Ctrl+Alt+N
    HWND window = windowOf(hotkey);
    SetFocus(window);
    // Shift+Tab: Shift reaches the field first, then Tab takes the focus away.
    SendMessageW(window, WM_KEYDOWN, VK_SHIFT, 0x002A0001);
    EXPECT_EQ(hotkey.key(), 'N');
    SetFocus(windowOf(button));
    EXPECT_EQ(SendMessageW(window, HKM_GETHOTKEY, 0, 0),
              MAKEWORD('N', HOTKEYF_CONTROL | HOTKEYF_ALT));
    EXPECT_EQ(hotkey.value(), platform::Shortcut{0xC04E});
    EXPECT_EQ(hotkeyChanges, 0);

    // Back in the field, the Shift that was let go elsewhere is not part of the next entry.
    SetFocus(window);
    SendMessageW(window, WM_KEYDOWN, 'Q', 0x00100001);
    EXPECT_EQ(hotkey.key(), 'Q');
    EXPECT_EQ(hotkey.modifiers(), platform::FieldModifiers::None);
}

TEST_F(KeyboardTest, ExtendedKeysAreShownAsThemselvesWithoutTheFlagInTheValue) {
    struct Case {
        WORD key;
        bool extended;
    };
    const Case cases[] = {
        {VK_LEFT, true},
        {VK_HOME, true},
        {VK_NEXT, true},
        {VK_DELETE, true},
        {VK_INSERT, true},
        {VK_DIVIDE, true},
        {VK_VOLUME_UP, true},
        {'N', false},
        {VK_F5, false},
        {VK_NUMPAD4, false},
        {VK_RETURN, false},
    };
    HWND window = windowOf(hotkey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(win32::isExtendedKey(c.key), c.extended);
        hotkey.setValue(platform::Shortcut{static_cast<std::uint16_t>(0x4000 | c.key)});  // Ctrl
        const BYTE shown = HIBYTE(SendMessageW(window, HKM_GETHOTKEY, 0, 0));
        EXPECT_EQ(shown, HOTKEYF_CONTROL | (c.extended ? HOTKEYF_EXT : 0));
        EXPECT_EQ(hotkey.value(), platform::Shortcut{static_cast<std::uint16_t>(0x4000 | c.key)});
    }
    EXPECT_EQ(hotkeyChanges, 0);
}

}  // namespace
