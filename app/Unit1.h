#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ExceptionReport.h"
#include "hotkeys/HotkeyPair.h"
#include "platform/controls.h"
#include "platform/hotkey_field.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/tray.h"
#include "powerpoint/CallInFlight.h"
#include "powerpoint/SlideStepper.h"
#include "powerpoint/StatusPoll.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "sizing/FrameSizer.h"

// The main window. It is also the controller: it owns every control, timer and menu item, holds
// the state in them, and every event of the program ends in one of its methods. A handler reads
// the controls, has one of the parts do the work (the frame sizer, the hotkey pair, the status
// poll, the slide stepper, the settings file) and writes the controls.
//
// Two on/off states are read back from captions, as the design keeps them there: automatic
// resizing is on while Button3 does not read "Auto resize is OFF", and the hotkeys' toggle is
// judged by Button4's caption when Save registers them again.
class TForm1 {
public:
    explicit TForm1(platform::Platform& platform);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Start-up, once the window exists: the settings read, the hotkeys registered, automatic
    // resizing on.
    void FormCreate();

    // Settings and the controller's own actions.
    void Button5Click();  // Save: registers the hotkeys again, writes the settings
    void goaway();        // takes the keyboard focus off the fields
    void Excit1Click();   // the tray menu's Exit: ends the program
    void readini();       // reads the settings into the fields and sizes PowerPoint
    void writeini();      // writes the hotkeys and the size fields to the settings file

    // Sizing PowerPoint's frame window.
    void Button1Click();                // Rightsize now!: sizes the frame to the fields' size
    void Timer1Timer();                 // automatic resizing: Rightsize now! on every tick
    void Button3Click();                // turns automatic resizing on or off
    void N1Click();                     // the tray menu's item of automatic resizing, as Button3
    void Button6Click();                // capture: the frame's size into the fields
    void SRColorButton1Click();         // sizes the frame to 500 by 500, a test
    void Button7Click();                // width +1
    void Button8Click();                // width -1
    void Button10Click();               // height +1
    void Button9Click();                // height -1
    void Edit1KeyPress(char32_t& Key);  // refuses a key the width does not take
    void Edit2KeyPress(char32_t& Key);  // refuses a key the height does not take
    void Edit1Change();                 // a changed width enables Save and its picture
    void Edit2Change();                 // a changed height does as the width

    // Hotkeys.
    void Button4Click();    // switches the hotkeys off, or registers them and switches them on
    void WMHotKey(int id);  // a hotkey press: the next or previous slide while they are on
    void HotKey1Change();   // a changed "Next Slide" key shows the hotkeys' save picture
    void HotKey2Change();   // a changed "Previous Slide" key shows it too

    // PowerPoint.
    void Timer2Timer();    // the status tick: what PowerPoint runs, into the status lines
    void NextSlide();      // steps the running slide show one slide on
    void PreviousSlide();  // steps it one slide back

    // Tray.
    void SRColorButton2Click();  // sends the window to the notification area
    void Restore1Click();        // the tray menu's Restore: the window back from the tray
    void Rightsizenow1Click();   // the tray menu's Rightsize now!: sizes the frame, then restores
    bool inTray() const { return inTray_; }
    // Another start of the program: back out of the tray, or to the front.
    void showAgain();

    // Runs a handler under the default exception report.
    void handle(const std::function<void()>& handler);

    // The window and its controls, parents before children.
    platform::Control Form;
    platform::Control Panel2;
    platform::Control pptimage;
    platform::Control Label1;
    platform::Control SRColorButton2;
    platform::Control Panel3;
    platform::Control Label7;
    platform::Control Panel4;
    platform::Control Panel7;
    platform::Control Panel6;
    platform::Control Label8;
    platform::Control Panel5;
    platform::Control spy;
    platform::Control Button4;
    platform::Control keyboardnote;
    platform::Control Label3;
    platform::HotkeyField HotKey1;
    platform::Control Label4;
    platform::HotkeyField HotKey2;
    platform::Control Panel11;
    platform::Control Image1;
    platform::Control Panel8;
    platform::Control Panel10;
    platform::Control Label11;
    platform::Control Panel1;
    platform::Control resimage;
    platform::Control Button3;
    platform::Control SRColorButton1;
    platform::Control Button1;
    platform::Control Button6;
    platform::Control Label5;
    platform::Control Button8;
    platform::Control Edit1;
    platform::Control Button7;
    platform::Control Label6;
    platform::Control Button9;
    platform::Control Edit2;
    platform::Control Button10;
    platform::Control Panel12;
    platform::Control Image2;
    platform::Control controlpptx;
    platform::Control Edit3;
    platform::Control Button5;

    platform::Timer Timer1;
    platform::Timer Timer2;

    platform::MenuItem Restore1;
    platform::MenuItem Rightsizenow1;
    platform::MenuItem N1;
    platform::MenuItem N3;
    platform::MenuItem Excit1;
    std::vector<platform::MenuItem*> PopupMenu1;

private:
    void layOut();
    void wireEvents();
    std::function<void()> handler(void (TForm1::*method)());
    void hotkeyMessage(int id, std::uint64_t ageMs);
    HotkeyPair::Taken registerHotkeys();
    void reregisterHotkeys();
    void showHotkeysActive(HotkeyPair::Taken taken);
    void showTypingHotkeys();
    void reportRefusal(HotkeyPair::Taken taken);
    void setFieldHotkey(platform::HotkeyField& field, std::uint16_t key,
                        platform::RegistrationModifiers modifiers);
    void showResizingInMenu();
    void nudge(platform::Control& field, int step);
    void keyFilter(char32_t& key);
    void showPopupMenu(platform::Point at);
    void restore();
    void shellBack();
    void resetDisplay(const std::string& statusLine);

    platform::Platform& platform_;
    ExceptionReport report_;
    bool inTray_ = false;
    bool trayRefused_ = false;  // "." found no notification area
    // The parts that do the work.
    FrameSizer sizer_;
    HotkeyPair hotkeys_;
    CallInFlight powerPointCall_;
    StatusPoll poll_;
    SlideStepper stepper_;
    SettingsFile settings_;
};

// Unit-level state, alive from program load to program end.
extern TForm1* Form1;
extern platform::AutomationRef PowerPointApp;
extern std::string IniName;
extern std::unique_ptr<TIniFile> Ini;
extern std::uint16_t Key1;
extern platform::RegistrationModifiers Modifiers1;
extern std::uint16_t Key2;
extern platform::RegistrationModifiers Modifiers2;
extern std::string OldPPTname;
