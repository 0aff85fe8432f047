// The keyboard in the main window's controls: buttons pressed with Space and Enter, the edit
// shortcuts, and hotkey fields left halfway through a combination.
#include <windows.h>
#include <commctrl.h>

#include "platform/win32/form/win32_form_host.h"

namespace win32 {

namespace {

using platform::ControlKind;

bool isKeyDown(LPARAM dialogMessage, WPARAM key) {
    const auto* message = reinterpret_cast<const MSG*>(dialogMessage);
    return message && message->message == WM_KEYDOWN && message->wParam == key;
}

bool isRepeat(LPARAM lParam) { return (lParam & (1 << 30)) != 0; }

}  // namespace

bool Win32FormHost::keyboardMessage(ControlWindow& record, UINT message, WPARAM wParam,
                                    LPARAM lParam, LRESULT& result) {
    HWND window = record.window;
    platform::Control& control = *record.control;
    const ControlKind kind = control.kind();
    const bool field = kind == ControlKind::Edit || kind == ControlKind::HotkeyField;
    const bool pressable = isPressable(control);
    switch (message) {
        case WM_CHAR:
            if (kind != ControlKind::Edit) return false;
            result = typedCharacter(record, wParam, lParam);
            return true;
        case WM_GETDLGCODE:
            // Enter and Escape reach a field as characters, and Enter presses a button, instead
            // of becoming dialog commands.
            if ((field && (isKeyDown(lParam, VK_RETURN) || isKeyDown(lParam, VK_ESCAPE))) ||
                (pressable && isKeyDown(lParam, VK_RETURN))) {
                result = DefSubclassProc(window, message, wParam, lParam) | DLGC_WANTMESSAGE;
                return true;
            }
            return false;
        case WM_KEYDOWN:
            if (!pressable || wParam != VK_RETURN) return false;
            if (!isRepeat(lParam)) {
                control.userClick();
                keepFocusAfterKeyPress(record);
            }
            result = 0;
            return true;
        case WM_KEYUP:
            // The button itself turns the release of Space into a click.
            if (!pressable || wParam != VK_SPACE) return false;
            result = DefSubclassProc(window, message, wParam, lParam);
            keepFocusAfterKeyPress(record);
            return true;
        case WM_KILLFOCUS:
            if (kind != ControlKind::HotkeyField) return false;
            result = DefSubclassProc(window, message, wParam, lParam);
            finishHotkeyEntry(record);
            return true;
        default: return false;
    }
}

void Win32FormHost::keepFocusAfterKeyPress(const ControlWindow& record) {
    // What the user pressed from the keyboard keeps the focus, even when its handler sent it
    // away (goaway): the keyboard must not end up in a window nobody sees. A button that is gone
    // hands it to the one before it.
    HWND main = mainWindow_.handle();
    HWND button = record.window;
    if (!main || !button || !IsWindowVisible(main)) return;
    if (IsWindowVisible(button) && IsWindowEnabled(button)) {
        if (GetFocus() != button) SetFocus(button);
    } else if (HWND previous = GetNextDlgTabItem(main, button, TRUE)) {
        SetFocus(previous);
    }
}

void Win32FormHost::finishHotkeyEntry(ControlWindow& record) {
    // Shift+Tab presses Shift in the field before Tab takes the focus away: the control clears
    // its hotkey for the combination it expects and still holds Shift for the next time. Let go
    // of the modifiers, and a field left without a key shows the hotkey it had again.
    record.settingByProgram = true;
    for (WPARAM modifier : {VK_SHIFT, VK_CONTROL, VK_MENU})
        SendMessageW(record.window, WM_KEYUP, modifier, 0xC0000001);
    record.settingByProgram = false;
    if (LOBYTE(SendMessageW(record.window, HKM_GETHOTKEY, 0, 0)) == 0) mirrorHotkey(record);
}

LRESULT Win32FormHost::typedCharacter(ControlWindow& record, WPARAM wParam, LPARAM lParam) {
    HWND window = record.window;
    const auto unit = static_cast<wchar_t>(wParam);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        record.highSurrogate = unit;  // the handler sees the whole character with the second half
        return 0;
    }
    char32_t key = unit;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        if (!record.highSurrogate) return 0;
        key = 0x10000 + ((static_cast<char32_t>(record.highSurrogate) - 0xD800) << 10) +
              (unit - 0xDC00);
    }
    record.highSurrogate = 0;
    if (record.control->onKeyPress) record.control->onKeyPress(key);
    if (key == 0) return 0;
    // The classic edit box selects nothing on Ctrl+A; the others it knows.
    if (key == static_cast<char32_t>(platform::EditShortcut::SelectAll)) {
        SendMessageW(window, EM_SETSEL, 0, -1);
        return 0;
    }
    // The edit box gets the character the handler left, as UTF-16.
    if (key < 0x10000) return DefSubclassProc(window, WM_CHAR, key, lParam);
    const char32_t offset = key - 0x10000;
    DefSubclassProc(window, WM_CHAR, 0xD800 + (offset >> 10), lParam);
    return DefSubclassProc(window, WM_CHAR, 0xDC00 + (offset & 0x3FF), lParam);
}

}  // namespace win32
