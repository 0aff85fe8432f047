// The keyboard in the form's controls: the edit shortcuts.
#include "testing/win32/ui_probe.h"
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

    static std::pair<int, int> selection(HWND window) {
        return probe::editSelection(reinterpret_cast<probe::Window>(window));
    }
};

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

}  // namespace
