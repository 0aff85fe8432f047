#pragma once
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "app/Pictures.h"
#include "platform/hotkey_field.h"
#include "platform/sim/sim_trace.h"
#include "platform/win32/services/win32_application.h"
#include "platform/win32/form/win32_form_host.h"
#include "platform/win32/services/win32_hotkey_registrar.h"
#include "platform/win32/main_window.h"
#include "platform/win32/text.h"
#include "platform/win32/services/win32_clock.h"
#include "platform/win32/services/win32_tray.h"
#include "testing/probe/message_pump.h"

// The shell's notification area as the tests see it: what the tray told it, and refusals.
class RecordingNotificationArea final : public win32::NotificationArea {
public:
    struct Told {
        DWORD message;
        NOTIFYICONDATAW data;
    };
    bool notify(DWORD message, NOTIFYICONDATAW& data) override {
        told.push_back({message, data});
        return refused.count(message) == 0;
    }
    // The last time the tray told the shell this; null if it never did.
    const NOTIFYICONDATAW* last(DWORD message) const {
        for (auto it = told.rbegin(); it != told.rend(); ++it)
            if (it->message == message) return &it->data;
        return nullptr;
    }
    std::vector<Told> told;
    std::set<DWORD> refused;  // the messages the shell turns down
};

// The program's main window with every service that hangs on it, and a small form: a panel
// holding a label, a flat button, an edit box that the label names, a hotkey field and a
// picture that saves, a second edit box on the form out of Tab's reach and a hidden check box.
// Tab goes button, hotkey field, edit box, picture. create() makes the windows.
class MainWindowFixture : public ::testing::Test {
protected:
    using Control = platform::Control;
    using ControlKind = platform::ControlKind;

    MainWindowFixture() {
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
        button.appearance.tabStop = true;
        button.appearance.tabOrder = 0;
        label.labelFor = &edit;
        edit.appearance.bounds = {155, 88, 221, 107};
        edit.appearance.tabStop = true;
        edit.appearance.tabOrder = 2;
        hiddenEdit.appearance.bounds = {700, 243, 821, 264};
        edit.setText("0");
        // The program's key filter: digits and the edit shortcuts pass.
        edit.onKeyPress = [this](char32_t& key) {
            seenKeys.push_back(key);
            if ((key < '0' || key > '9') && !platform::isEditShortcut(key)) key = 0;
        };
        edit.onChange = [this] { ++editChanges; };
        hotkey.appearance.bounds = {128, 109, 248, 128};
        hotkey.appearance.tabStop = true;
        hotkey.appearance.tabOrder = 1;
        hotkey.onChange = [this] { ++hotkeyChanges; };
        picture.appearance.bounds = {4, 4, 22, 22};
        picture.appearance.picture = SavePicture;
        picture.appearance.tabStop = true;
        picture.appearance.tabOrder = 3;
        picture.setHint("Save values to C:\\Vantrel.ini");
        picture.onClick = [this] { ++pictureClicks; };
        check.appearance.bounds = {600, 10, 700, 27};
        check.setCaption("Hook active");
        check.setVisible(false);
    }

    void create() {
        host.createWindow(form);
        editChanges = 0;
    }
    HWND windowOf(const Control& c) const { return host.windowOf(c); }

    // An icon's width in pixels; 0 for no icon.
    static int iconWidth(HICON icon) {
        ICONINFO info{};
        if (!icon || !GetIconInfo(icon, &info)) return 0;
        const win32::GdiObject<HBITMAP> colour(info.hbmColor), mask(info.hbmMask);
        BITMAP bitmap{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        return bitmap.bmWidth;
    }

    static std::string textOf(HWND window) {
        wchar_t buffer[512];
        const int length = GetWindowTextW(window, buffer, 512);
        return win32::narrow(buffer, static_cast<std::size_t>(length));
    }

    // Destroying the window asks the thread to quit; the next test must not see that request.
    struct QuitRequestDrain {
        ~QuitRequestDrain() { probe::pumpWaiting(); }
    } drain;
    win32::MainWindow main;
    win32::Win32Application application{main};
    win32::Win32Clock clock{main};
    win32::Win32HotkeyRegistrar hotkeys{main};
    RecordingNotificationArea shell;
    sim::SimTrace trace;
    win32::Win32Tray tray{main, trace, shell};
    win32::Win32FormHost host{main, application};

    Control form{"Form1", ControlKind::Form, nullptr};
    Control panel{"Panel1", ControlKind::Panel, &form};
    Control label{"Label3", ControlKind::Label, &panel};
    Control button{"Button1", ControlKind::FlatButton, &panel};
    Control edit{"Edit1", ControlKind::Edit, &panel};
    platform::HotkeyField hotkey{"HotKey1", &panel};
    Control picture{"Image2", ControlKind::Picture, &panel};
    Control hiddenEdit{"Edit3", ControlKind::Edit, &form};
    Control check{"controlpptx", ControlKind::CheckBox, &form};

    int clicks = 0;
    int pictureClicks = 0;
    int editChanges = 0;
    int hotkeyChanges = 0;
    std::u32string seenKeys;
};
