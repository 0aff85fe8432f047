// The window procedures of the main window and its controls.
#include <exception>

#include <windows.h>
#include <commctrl.h>

#include "platform/hotkey_field.h"
#include "platform/win32/form/win32_form_host.h"
#include "platform/win32/form/painting.h"
#include "platform/win32/text.h"

namespace win32 {

namespace {

using platform::ControlKind;

std::string windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return narrow(text);
}

}  // namespace

template <class Handler>
LRESULT Win32FormHost::guarded(Handler&& handler) {
    // The program reports its own errors; this only keeps exceptions out of the system's frames.
    try {
        return handler();
    } catch (const std::exception& error) {
        try {
            application_.showError(error.what());
        } catch (...) {}
    } catch (...) {
        try {
            application_.showError("Unexpected error.");
        } catch (...) {}
    }
    return 0;
}

LRESULT CALLBACK Win32FormHost::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    auto* record = reinterpret_cast<ControlWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        record =
            static_cast<ControlWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
        record->window = window;
        if (record->control == record->host->form_) record->host->mainWindow_.created(window);
    }
    if (!record) return DefWindowProcW(window, message, wParam, lParam);
    Win32FormHost& host = *record->host;
    return host.guarded([&] {
        if (record->control == host.form_)
            return host.formMessage(*record, message, wParam, lParam);
        return host.ownWindowMessage(*record, message, wParam, lParam);
    });
}

LRESULT CALLBACK Win32FormHost::subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                                  LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto& record = *reinterpret_cast<ControlWindow*>(data);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, subclassProcedure, 1);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return record.host->guarded(
        [&] { return record.host->subclassedMessage(record, message, wParam, lParam); });
}

LRESULT Win32FormHost::formMessage(ControlWindow& record, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
    LRESULT result = 0;
    if (mainWindow_.dispatch(message, wParam, lParam, result)) return result;
    HWND window = record.window;
    switch (message) {
        case WM_ACTIVATE:
            // Coming back to the window puts the focus back where it was.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focused = GetFocus();
                focusWhenInactive_ = focused && IsChild(window, focused) ? focused : nullptr;
            } else if (focusWhenInactive_ && IsWindow(focusWhenInactive_) &&
                       IsWindowVisible(focusWhenInactive_)) {
                SetFocus(focusWhenInactive_);
                return 0;
            }
            break;
        case WM_GETDPISCALEDSIZE:
            // The size for the new DPI is the layout's, scaled; not the old size stretched.
            if (!live_) break;
            *reinterpret_cast<SIZE*>(lParam) = frameSizeAt(DpiScale(static_cast<int>(wParam)));
            return TRUE;
        case WM_DPICHANGED:
            // Dragged onto a monitor of another DPI, or the user changed its scaling.
            if (!live_) break;
            changeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SETTINGCHANGE:
            // High contrast on or off: the colours, and the theme's title bar.
            if (live_ && wParam == SPI_SETHIGHCONTRAST) systemColoursChanged();
            break;
        case WM_SYSCOLORCHANGE:
            if (live_) systemColoursChanged();
            break;
        case WM_DESTROY:
            mainWindow_.destroyed();
            application_.terminate();
            return 0;
        case WM_NCDESTROY:
            for (auto& each : records_) each->window = nullptr;
            byWindow_.clear();
            break;
        default: break;
    }
    return ownWindowMessage(record, message, wParam, lParam);
}

LRESULT Win32FormHost::ownWindowMessage(ControlWindow& record, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    HWND window = record.window;
    if (!live_) return DefWindowProcW(window, message, wParam, lParam);
    platform::Control& control = *record.control;
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(window, &client);
            const ControlColours colours = colours_.of(control);
            const platform::Colour colour =
                control.kind() == ControlKind::Picture ? colours.behind : colours.background;
            FillRect(reinterpret_cast<HDC>(wParam), &client, gdi_.brush(colour));
            return 1;
        }
        case WM_PAINT: paint(record); return 0;
        case WM_LBUTTONUP: control.userClick(); return 0;
        case WM_SETCURSOR:
            if (setHandCursor(record, lParam)) return TRUE;
            break;
        case WM_COMMAND:
            if (ControlWindow* child = recordOf(reinterpret_cast<HWND>(lParam))) {
                command(*child, HIWORD(wParam));
                return 0;
            }
            break;
        case WM_DRAWITEM: return drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            if (ControlWindow* child = recordOf(reinterpret_cast<HWND>(lParam)))
                if (child->control->kind() != ControlKind::HotkeyField)
                    return childColours(*child, reinterpret_cast<HDC>(wParam));
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32FormHost::subclassedMessage(ControlWindow& record, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
    HWND window = record.window;
    if (!live_ || !window) return DefSubclassProc(window, message, wParam, lParam);
    LRESULT result = 0;
    if (keyboardMessage(record, message, wParam, lParam, result)) return result;
    const bool pressable = isPressable(*record.control);
    switch (message) {
        case WM_SETCURSOR:
            if (setHandCursor(record, lParam)) return TRUE;
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (pressable) record.focusBeforePress = GetFocus();
            break;
        case WM_LBUTTONUP:
            if (pressable) {
                // A button takes no focus from the mouse: after the click it goes back where it
                // was, unless the click handler moved it elsewhere.
                result = DefSubclassProc(window, message, wParam, lParam);
                HWND before = record.focusBeforePress;
                record.focusBeforePress = nullptr;
                if (GetFocus() == window && before && IsWindow(before) && IsWindowVisible(before))
                    SetFocus(before);
                return result;
            }
            break;
        default: break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void Win32FormHost::command(ControlWindow& child, WORD code) {
    platform::Control& control = *child.control;
    switch (control.kind()) {
        case ControlKind::FlatButton:
        case ControlKind::Picture:
            // A quick second click still counts as one more click.
            if (isPressable(control) && (code == BN_CLICKED || code == BN_DOUBLECLICKED))
                control.userClick();
            break;
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) {
                control.setChecked(SendMessageW(child.window, BM_GETCHECK, 0, 0) == BST_CHECKED);
                control.userClick();
            }
            break;
        case ControlKind::Label:
            if (code == STN_CLICKED) control.userClick();
            break;
        case ControlKind::Edit:
            if (code == EN_CHANGE && !child.settingByProgram)
                control.userSetText(windowText(child.window));
            break;
        case ControlKind::HotkeyField:
            if (code == EN_CHANGE && !child.settingByProgram) {
                const auto value =
                    static_cast<WORD>(SendMessageW(child.window, HKM_GETHOTKEY, 0, 0));
                // While only modifiers are held the entry is not a hotkey yet.
                auto* field = dynamic_cast<platform::HotkeyField*>(&control);
                if (field && LOBYTE(value) != 0)
                    field->userSetHotkey(LOBYTE(value),
                                         static_cast<platform::FieldModifiers>(HIBYTE(value)));
            }
            break;
        default: break;
    }
}

LRESULT Win32FormHost::childColours(ControlWindow& child, HDC dc) {
    const platform::Control& control = *child.control;
    const ControlColours colours = colours_.of(control);
    const platform::Colour background =
        control.kind() == ControlKind::Edit ? colours.background : colours.behind;
    SetTextColor(dc, toColorRef(colours.text));
    SetBkColor(dc, toColorRef(background));
    return reinterpret_cast<LRESULT>(gdi_.brush(background));
}

LRESULT Win32FormHost::drawItem(const DRAWITEMSTRUCT& item) {
    ControlWindow* child = recordOf(item.hwndItem);
    if (!child) return FALSE;
    const platform::Control& control = *child->control;
    const ControlColours colours = colours_.of(control);
    if (control.kind() == ControlKind::FlatButton)
        paintFlatButton(item, control, colours, gdi_, scale_);
    else if (control.kind() == ControlKind::Picture)
        paintPictureButton(item, control, colours, gdi_, scale_);
    else if (control.kind() == ControlKind::Label)
        paintLabel(item, control, colours, gdi_, scale_);
    else
        return FALSE;
    return TRUE;
}

void Win32FormHost::paint(ControlWindow& record) {
    const PaintDc paintDc(record.window);
    HDC dc = paintDc.get();
    RECT client{};
    GetClientRect(record.window, &client);
    const platform::Control& control = *record.control;
    if (control.kind() == ControlKind::Picture)
        paintPicture(dc,
                     client,
                     gdi_.picture(control.appearance.picture),
                     control.appearance.stretch,
                     scale_);
    else if (control.kind() == ControlKind::Panel)
        paintPanelCaption(dc, client, control, colours_.of(control).text, gdi_, scale_);
}

bool Win32FormHost::setHandCursor(const ControlWindow& record, LPARAM lParam) {
    if (!record.control->appearance.handCursor || LOWORD(lParam) != HTCLIENT) return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

}  // namespace win32
