#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include <windows.h>

#include "platform/application.h"
#include "platform/form_host.h"
#include "platform/win32/form/dpi_scale.h"
#include "platform/win32/form/gdi.h"
#include "platform/win32/handles.h"
#include "platform/win32/main_window.h"
#include "platform/win32/form/pressable.h"
#include "platform/win32/form/system_colours.h"
#include "platform/win32/form/tooltips.h"

namespace win32 {

class Win32FormHost;

// One control and the window that shows it.
struct ControlWindow {
    Win32FormHost* host = nullptr;
    platform::Control* control = nullptr;
    HWND window = nullptr;
    bool sizedToText = false;       // a label without a size follows its text
    bool settingByProgram = false;  // the change notification that follows is our own echo
    HWND focusBeforePress = nullptr;
    wchar_t highSurrogate = 0;  // first half of a character typed as two WM_CHARs
};

// The main window ("TForm1") and one real child window per control of the tree. Changes of
// the controls are mirrored into the windows; what the user does goes back through the
// controls' user* calls. The layout's figures are at 96 DPI; the windows show them scaled to
// the DPI of the monitor the main window is on, and are laid out again when that changes.
// With high contrast on, the windows take the system's colours instead of the layout's.
class Win32FormHost final : public platform::FormHost, public platform::ControlObserver {
public:
    Win32FormHost(MainWindow& mainWindow, platform::Application& application);
    ~Win32FormHost() override;
    Win32FormHost(const Win32FormHost&) = delete;
    Win32FormHost& operator=(const Win32FormHost&) = delete;

    void createWindow(platform::Control& form) override;
    void showWindow() override;
    void runMessageLoop() override;

    void changed(platform::Control& control, platform::Property property) override;
    bool focus(platform::Control& control) override;

    // The window of a control; null before it was created or after it was destroyed.
    HWND windowOf(const platform::Control& control) const;
    HWND tooltipWindow() const { return tooltips_.window(); }
    int dpi() const { return scale_.dpi(); }
    const ColourScheme& colours() const { return colours_; }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR id, DWORD_PTR data);

    void registerClasses();
    ControlWindow& addRecord(platform::Control& control);
    void createTree(platform::Control& control);
    void createChild(ControlWindow& record);
    void orderSiblings(const platform::Control& parent);
    platform::Rect boundsOf(ControlWindow& record);
    void setWindowText(ControlWindow& record);
    void setWindowIcons(int dpi);
    void systemColoursChanged();
    HFONT fontOf(const platform::Control& control);
    SIZE frameSizeAt(DpiScale scale) const;
    void resizeFrame();
    void changeDpi(int dpi, const RECT& suggested);
    void mirrorHotkey(ControlWindow& record);
    void destroyWindow();

    ControlWindow* recordOf(HWND window) const;

    // Message handling, in form_messages.cpp.
    LRESULT ownWindowMessage(ControlWindow& record, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT formMessage(ControlWindow& record, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT subclassedMessage(ControlWindow& record, UINT message, WPARAM wParam, LPARAM lParam);

    // The keyboard in the controls, in form_keyboard.cpp; false if the message is not theirs.
    bool keyboardMessage(ControlWindow& record, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result);
    LRESULT typedCharacter(ControlWindow& record, WPARAM wParam, LPARAM lParam);
    void keepFocusAfterKeyPress(const ControlWindow& record);
    void finishHotkeyEntry(ControlWindow& record);

    void command(ControlWindow& child, WORD code);
    LRESULT childColours(ControlWindow& child, HDC dc);
    LRESULT drawItem(const DRAWITEMSTRUCT& item);
    void paint(ControlWindow& record);
    bool setHandCursor(const ControlWindow& record, LPARAM lParam);
    template <class Handler>
    LRESULT guarded(Handler&& handler);

    MainWindow& mainWindow_;
    platform::Application& application_;
    // Unregistered at the end, after the destructor has destroyed the windows.
    std::vector<WindowClass> classes_;
    GdiCache gdi_;
    DpiScale scale_;
    ColourScheme colours_;
    Tooltips tooltips_;
    platform::Control* form_ = nullptr;
    std::vector<std::unique_ptr<ControlWindow>> records_;
    std::unordered_map<const platform::Control*, ControlWindow*> byControl_;
    std::unordered_map<HWND, ControlWindow*> byWindow_;
    Icon largeIcon_, smallIcon_;
    HWND focusWhenInactive_ = nullptr;
    bool shownOnce_ = false;
    bool live_ = false;  // controls may be touched: between createWindow and the end
    int nextControlId_ = 100;
};

}  // namespace win32
