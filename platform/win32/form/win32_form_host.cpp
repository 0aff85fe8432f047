#include "platform/win32/form/win32_form_host.h"

#include <algorithm>

#include <commctrl.h>

#include "platform/errors.h"
#include "platform/hotkey_field.h"
#include "platform/win32/form/app_icon.h"
#include "platform/win32/form/dark_title_bar.h"
#include "platform/win32/form/extended_keys.h"
#include "platform/win32/fixed_names.h"
#include "platform/win32/form/painting.h"
#include "platform/win32/text.h"
#include "platform/win32/form/window_dpi.h"

namespace win32 {

namespace {

using platform::ControlKind;

constexpr DWORD formStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_CONTROLPARENT;

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

WindowKind windowKindOf(const platform::Control& control) {
    const platform::Appearance& look = control.appearance;
    const DWORD tabStop = look.tabStop ? WS_TABSTOP : 0;
    switch (control.kind()) {
        case ControlKind::Form:
        case ControlKind::Panel:
            // Tab and the dialog keys look for tab stops inside panels too.
            return {names::panelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case ControlKind::Picture:
            if (isPressable(control)) return {L"BUTTON", BS_OWNERDRAW | tabStop, 0};
            return {names::pictureClass, 0, 0};
        case ControlKind::Label: {
            DWORD type = SS_LEFTNOWORDWRAP;
            if (look.centreVertically)
                type = SS_OWNERDRAW;
            else if (look.wordWrap)
                type = SS_LEFT;
            return {L"STATIC", type | SS_NOPREFIX | SS_NOTIFY, 0};
        }
        case ControlKind::FlatButton: return {L"BUTTON", BS_OWNERDRAW | tabStop, 0};
        case ControlKind::Edit: return {L"EDIT", ES_AUTOHSCROLL | tabStop, WS_EX_CLIENTEDGE};
        case ControlKind::HotkeyField: return {HOTKEY_CLASSW, tabStop, 0};
        case ControlKind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX | tabStop, 0};
    }
    return {names::panelClass, 0, 0};
}

bool isSubclassed(const platform::Control& control) {
    const ControlKind kind = control.kind();
    return kind == ControlKind::Edit || kind == ControlKind::HotkeyField ||
           kind == ControlKind::CheckBox || isPressable(control);
}

// A picture's window text is its hint: screen readers read it as the picture's name.
std::string windowTextOf(const platform::Control& control) {
    return control.kind() == ControlKind::Picture ? control.hint() : control.caption();
}

// Whether the label names a sibling that Tab reaches.
bool namesTabStop(const platform::Control& label, const platform::Control& parent) {
    return label.labelFor && label.labelFor->parent() == &parent &&
           label.labelFor->appearance.tabStop;
}

}  // namespace

Win32FormHost::Win32FormHost(MainWindow& mainWindow, platform::Application& application)
    : mainWindow_(mainWindow), application_(application) {}

Win32FormHost::~Win32FormHost() {
    // The controls may already be gone; the window must not reach them any more.
    live_ = false;
    destroyWindow();
}

void Win32FormHost::registerClasses() {
    // The icons are the window's own (setWindowIcons), at its DPI.
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = windowProcedure;
    form.hInstance = GetModuleHandleW(nullptr);
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    for (const wchar_t* name : {names::mainWindowClass, names::panelClass, names::pictureClass}) {
        form.lpszClassName = name;
        classes_.emplace_back(form);
    }
}

ControlWindow& Win32FormHost::addRecord(platform::Control& control) {
    auto record = std::make_unique<ControlWindow>();
    record->host = this;
    record->control = &control;
    ControlWindow& result = *record;
    byControl_[&control] = &result;
    records_.push_back(std::move(record));
    return result;
}

void Win32FormHost::createWindow(platform::Control& form) {
    form_ = &form;
    live_ = true;
    colours_ = ColourScheme(highContrastOn());
    registerClasses();
    ControlWindow& record = addRecord(form);
    // Hidden until showWindow; the window procedure announces it to the services at once. Its
    // size follows once it is known which monitor, and so which DPI, it is on.
    HWND window = CreateWindowExW(formExStyle,
                                  names::mainWindowClass,
                                  widen(form.caption()).c_str(),
                                  formStyle,
                                  CW_USEDEFAULT,
                                  CW_USEDEFAULT,
                                  0,
                                  0,
                                  nullptr,
                                  nullptr,
                                  GetModuleHandleW(nullptr),
                                  &record);
    if (!window) throw platform::Error("The main window could not be created.");
    byWindow_[window] = &record;
    scale_ = DpiScale(windowDpi(window));
    resizeFrame();
    setWindowIcons(scale_.dpi());
    useDarkTitleBar(window, !colours_.highContrast());
    tooltips_.create(window);
    for (platform::Control* child : form.children()) createTree(*child);
    orderSiblings(form);
    // Focus rectangles show once the keyboard is used, or always if the user wants them.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
    form.attach(this);
}

void Win32FormHost::createTree(platform::Control& control) {
    createChild(addRecord(control));
    for (platform::Control* child : control.children()) createTree(*child);
    orderSiblings(control);
}

platform::Rect Win32FormHost::boundsOf(ControlWindow& record) {
    const platform::Control& control = *record.control;
    platform::Rect bounds = scale_.rect(control.appearance.bounds);
    if (control.kind() == ControlKind::Label && (bounds.width() <= 0 || bounds.height() <= 0)) {
        record.sizedToText = true;
        const SIZE size = measureText(control, bounds.width(), gdi_, scale_);
        if (bounds.width() <= 0) bounds.right = bounds.left + size.cx;
        bounds.bottom = bounds.top + size.cy;
    }
    return bounds;
}

void Win32FormHost::createChild(ControlWindow& record) {
    platform::Control& control = *record.control;
    const ControlWindow* parent = byControl_.at(control.parent());
    const WindowKind kind = windowKindOf(control);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style;
    if (control.visible()) style |= WS_VISIBLE;
    if (!control.enabled()) style |= WS_DISABLED;
    const platform::Rect bounds = boundsOf(record);

    record.settingByProgram = true;
    HWND window = CreateWindowExW(kind.exStyle,
                                  kind.className,
                                  widen(windowTextOf(control)).c_str(),
                                  style,
                                  bounds.left,
                                  bounds.top,
                                  bounds.width(),
                                  bounds.height(),
                                  parent->window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId_++)),
                                  GetModuleHandleW(nullptr),
                                  &record);
    record.settingByProgram = false;
    if (!window)
        throw platform::Error("The window of " + control.name() + " could not be created.");
    record.window = window;
    byWindow_[window] = &record;
    if (isSubclassed(control))
        SetWindowSubclass(window, subclassProcedure, 1, reinterpret_cast<DWORD_PTR>(&record));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(control)), FALSE);
    if (control.kind() == ControlKind::CheckBox)
        SendMessageW(window, BM_SETCHECK, control.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    if (control.kind() == ControlKind::HotkeyField) mirrorHotkey(record);
    if (!control.hint().empty()) tooltips_.set(window, control.hint());
}

void Win32FormHost::orderSiblings(const platform::Control& parent) {
    // Tab follows the order of the sibling windows: the tab stops go after the others, by tab
    // order. Screen readers name a field after the static text before it, so a label that names
    // one goes just before it. The other labels and the pictures go last of all, so that the
    // windows they overlap stay on top of them, as controls drawn on their parent would be.
    std::vector<const platform::Control*> stops, drawnOnParent, order;
    for (const platform::Control* child : parent.children()) {
        if (child->appearance.tabStop)
            stops.push_back(child);
        else if ((child->kind() == ControlKind::Label && !namesTabStop(*child, parent)) ||
                 child->kind() == ControlKind::Picture)
            drawnOnParent.push_back(child);
    }
    std::stable_sort(stops.begin(), stops.end(), [](const auto* a, const auto* b) {
        return a->appearance.tabOrder < b->appearance.tabOrder;
    });
    for (const platform::Control* stop : stops) {
        for (const platform::Control* child : parent.children())
            if (child->labelFor == stop) order.push_back(child);
        order.push_back(stop);
    }
    order.insert(order.end(), drawnOnParent.begin(), drawnOnParent.end());
    for (const platform::Control* child : order)
        SetWindowPos(
            windowOf(*child), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32FormHost::showWindow() {
    HWND window = mainWindow_.handle();
    if (!window) return;
    if (!shownOnce_) {
        // Centred on the screen the first time.
        shownOnce_ = true;
        RECT frame{};
        GetWindowRect(window, &frame);
        const int width = frame.right - frame.left, height = frame.bottom - frame.top;
        SetWindowPos(window,
                     nullptr,
                     (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                     0,
                     0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
}

void Win32FormHost::runMessageLoop() {
    MSG message{};
    while (!application_.terminated()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) break;
        // The dialog manager gives Tab its meaning: from one tab stop to the next.
        HWND window = mainWindow_.handle();
        if (window && IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Ending the loop ends the window and what it owns (the tray icon among them) while the
    // controls still exist.
    destroyWindow();
    live_ = false;
}

void Win32FormHost::destroyWindow() {
    if (HWND window = mainWindow_.handle()) DestroyWindow(window);
}

HWND Win32FormHost::windowOf(const platform::Control& control) const {
    const auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : it->second->window;
}

ControlWindow* Win32FormHost::recordOf(HWND window) const {
    const auto it = byWindow_.find(window);
    return it == byWindow_.end() ? nullptr : it->second;
}

void Win32FormHost::setWindowText(ControlWindow& record) {
    record.settingByProgram = true;
    SetWindowTextW(record.window, widen(windowTextOf(*record.control)).c_str());
    record.settingByProgram = false;
    if (record.sizedToText) {
        const platform::Rect bounds = boundsOf(record);
        MoveWindow(record.window, bounds.left, bounds.top, bounds.width(), bounds.height(), TRUE);
    }
    InvalidateRect(record.window, nullptr, TRUE);
}

HFONT Win32FormHost::fontOf(const platform::Control& control) {
    return gdi_.font(scale_.length(control.appearance.fontHeight));
}

SIZE Win32FormHost::frameSizeAt(DpiScale scale) const {
    const RECT frame =
        frameForClient(scale.rect(form_->appearance.bounds), formStyle, formExStyle, scale.dpi());
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void Win32FormHost::resizeFrame() {
    HWND window = mainWindow_.handle();
    if (!window || !form_) return;
    const SIZE frame = frameSizeAt(scale_);
    SetWindowPos(
        window, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormHost::setWindowIcons(int dpi) {
    HWND window = mainWindow_.handle();
    if (!window) return;
    // The window keeps showing the old icons until it has the new ones.
    Icon large = loadAppIcon(IconSize::Large, dpi), small = loadAppIcon(IconSize::Small, dpi);
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large.get()));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    largeIcon_ = std::move(large);
    smallIcon_ = std::move(small);
}

void Win32FormHost::systemColoursChanged() {
    HWND window = mainWindow_.handle();
    if (!window) return;
    colours_ = ColourScheme(highContrastOn());
    useDarkTitleBar(window, !colours_.highContrast());
    // The common controls keep their own copy of the system's colours.
    for (auto& each : records_)
        if (each->control != form_ && each->window)
            SendMessageW(each->window, WM_SYSCOLORCHANGE, 0, 0);
    if (HWND tips = tooltips_.window()) SendMessageW(tips, WM_SYSCOLORCHANGE, 0, 0);
    RedrawWindow(
        window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Win32FormHost::changeDpi(int dpi, const RECT& suggested) {
    HWND window = mainWindow_.handle();
    if (!window) return;
    scale_ = DpiScale(dpi);
    setWindowIcons(dpi);
    // The system's rectangle keeps the window under the mouse while it is dragged across.
    SetWindowPos(window,
                 nullptr,
                 suggested.left,
                 suggested.top,
                 suggested.right - suggested.left,
                 suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (auto& each : records_) {
        ControlWindow& record = *each;
        if (record.control == form_ || !record.window) continue;
        SendMessageW(
            record.window, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(*record.control)), FALSE);
        const platform::Rect bounds = boundsOf(record);
        MoveWindow(record.window, bounds.left, bounds.top, bounds.width(), bounds.height(), FALSE);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32FormHost::mirrorHotkey(ControlWindow& record) {
    const auto* field = dynamic_cast<const platform::HotkeyField*>(record.control);
    if (!field) return;
    record.settingByProgram = true;
    SendMessageW(record.window,
                 HKM_SETRULES,
                 field->invalidCombinations(),
                 MAKELPARAM(static_cast<BYTE>(field->replacementModifiers()), 0));
    // The control names an extended key after its number-pad twin unless it is told it is one;
    // the model never carries the flag into the shortcut value.
    BYTE modifiers = static_cast<BYTE>(field->modifiers());
    if (isExtendedKey(field->key())) modifiers |= HOTKEYF_EXT;
    SendMessageW(record.window, HKM_SETHOTKEY, MAKEWORD(field->key() & 0xFF, modifiers), 0);
    record.settingByProgram = false;
}

void Win32FormHost::changed(platform::Control& control, platform::Property property) {
    const auto it = byControl_.find(&control);
    if (it == byControl_.end() || !it->second->window) return;
    ControlWindow& record = *it->second;
    HWND window = record.window;
    const bool isForm = &control == form_;
    switch (property) {
        case platform::Property::Caption: setWindowText(record); break;
        case platform::Property::Visible:
            // The main window goes on and off the screen through the host and the tray.
            if (isForm) break;
            if (!control.visible()) {
                HWND focused = GetFocus();
                ShowWindow(window, SW_HIDE);
                // Keystrokes must not go on into a control that cannot be seen.
                if (focused && (focused == window || IsChild(window, focused)))
                    SetFocus(mainWindow_.handle());
            } else {
                ShowWindow(window, SW_SHOWNA);
            }
            break;
        case platform::Property::Enabled:
            EnableWindow(window, control.enabled() ? TRUE : FALSE);
            InvalidateRect(window, nullptr, TRUE);
            break;
        case platform::Property::Checked:
            SendMessageW(window, BM_SETCHECK, control.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case platform::Property::Hint:
            if (isForm) break;
            tooltips_.set(window, control.hint());
            if (control.kind() == ControlKind::Picture) setWindowText(record);
            break;
        case platform::Property::Hotkey: mirrorHotkey(record); break;
    }
}

bool Win32FormHost::focus(platform::Control& control) {
    HWND window = windowOf(control);
    if (!window || !IsWindowVisible(window) || !IsWindowEnabled(window)) return false;
    SetFocus(window);
    return GetFocus() == window;
}

}  // namespace win32
