#include "app/Unit1.h"

#include "app/ExceptionReport.h"
#include "settings/HotkeyCodes.h"

using platform::Control;
using platform::ControlKind;

TForm1* Form1 = nullptr;
platform::AutomationRef PowerPointApp;
std::string IniName;
std::unique_ptr<TIniFile> Ini;
std::uint16_t Key1 = 0;
platform::RegistrationModifiers Modifiers1 = platform::RegistrationModifiers::None;
std::uint16_t Key2 = 0;
platform::RegistrationModifiers Modifiers2 = platform::RegistrationModifiers::None;
std::string OldPPTname;

TForm1::TForm1(platform::Platform& platform)
    : Form("Form1", ControlKind::Form, nullptr),
      Panel2("Panel2", ControlKind::Panel, &Form),
      pptimage("pptimage", ControlKind::Picture, &Panel2),
      Label1("Label1", ControlKind::Label, &Panel2),
      SRColorButton2("SRColorButton2", ControlKind::FlatButton, &Panel2),
      Panel3("Panel3", ControlKind::Panel, &Form),
      Label7("Label7", ControlKind::Label, &Panel3),
      Panel4("Panel4", ControlKind::Panel, &Form),
      Panel7("Panel7", ControlKind::Panel, &Panel4),
      Panel6("Panel6", ControlKind::Panel, &Panel7),
      Label8("Label8", ControlKind::Label, &Panel6),
      Panel5("Panel5", ControlKind::Panel, &Panel7),
      spy("spy", ControlKind::Picture, &Panel5),
      Button4("Button4", ControlKind::FlatButton, &Panel5),
      Label3("Label3", ControlKind::Label, &Panel5),
      HotKey1("HotKey1", &Panel5),
      Label4("Label4", ControlKind::Label, &Panel5),
      HotKey2("HotKey2", &Panel5),
      Panel11("Panel11", ControlKind::Panel, &Panel7),
      Image1("Image1", ControlKind::Picture, &Panel11),
      Panel8("Panel8", ControlKind::Panel, &Panel4),
      Panel10("Panel10", ControlKind::Panel, &Panel8),
      Label11("Label11", ControlKind::Label, &Panel10),
      Panel1("Panel1", ControlKind::Panel, &Panel8),
      resimage("resimage", ControlKind::Picture, &Panel1),
      Button3("Button3", ControlKind::FlatButton, &Panel1),
      SRColorButton1("SRColorButton1", ControlKind::FlatButton, &Panel1),
      Button1("Button1", ControlKind::FlatButton, &Panel1),
      Button6("Button6", ControlKind::FlatButton, &Panel1),
      Label5("Label5", ControlKind::Label, &Panel1),
      Button8("Button8", ControlKind::FlatButton, &Panel1),
      Edit1("Edit1", ControlKind::Edit, &Panel1),
      Button7("Button7", ControlKind::FlatButton, &Panel1),
      Label6("Label6", ControlKind::Label, &Panel1),
      Button9("Button9", ControlKind::FlatButton, &Panel1),
      Edit2("Edit2", ControlKind::Edit, &Panel1),
      Button10("Button10", ControlKind::FlatButton, &Panel1),
      Panel12("Panel12", ControlKind::Panel, &Panel8),
      Image2("Image2", ControlKind::Picture, &Panel12),
      controlpptx("controlpptx", ControlKind::CheckBox, &Form),
      Edit3("Edit3", ControlKind::Edit, &Form),
      Button5("Button5", ControlKind::FlatButton, &Form),
      Timer1("Timer1", platform.timers),
      Timer2("Timer2", platform.timers),
      platform_(platform),
      report_(platform.application) {
    layOut();
    wireEvents();
}

TForm1::~TForm1() {
    if (inTray_) platform_.tray.removeIcon();
    PowerPointApp.reset();
    IniName.clear();
    OldPPTname.clear();
    if (Form1 == this) Form1 = nullptr;
}

std::function<void()> TForm1::handler(void (TForm1::*method)()) {
    return [this, method] { handle([this, method] { (this->*method)(); }); };
}

void TForm1::handle(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        report_.show(e);
    }
}

void TForm1::wireEvents() {
    for (Control* c : {&Form,
                       &Panel1,
                       &Panel3,
                       &Panel6,
                       &Panel10,
                       &Panel11,
                       &Panel12,
                       &Panel5,
                       &Panel7,
                       &Panel8,
                       &Label7,
                       &Label8,
                       &Label11})
        c->onClick = handler(&TForm1::goaway);

    HotKey1.onChange = handler(&TForm1::HotKey1Change);
    HotKey2.onChange = handler(&TForm1::HotKey2Change);
    Edit1.onChange = handler(&TForm1::Edit1Change);
    Edit2.onChange = handler(&TForm1::Edit2Change);
    Edit1.onKeyPress = [this](char32_t& key) { handle([&] { Edit1KeyPress(key); }); };
    Edit2.onKeyPress = [this](char32_t& key) { handle([&] { Edit2KeyPress(key); }); };
    Image1.onClick = handler(&TForm1::Button5Click);
    Image2.onClick = handler(&TForm1::Button5Click);
    Button5.onClick = handler(&TForm1::Button5Click);

    Button4.onClick = handler(&TForm1::Button4Click);
    Button3.onClick = handler(&TForm1::Button3Click);
    Button1.onClick = handler(&TForm1::Button1Click);
    Button6.onClick = handler(&TForm1::Button6Click);
    SRColorButton1.onClick = handler(&TForm1::SRColorButton1Click);
    Button7.onClick = handler(&TForm1::Button7Click);
    Button8.onClick = handler(&TForm1::Button8Click);
    Button9.onClick = handler(&TForm1::Button9Click);
    Button10.onClick = handler(&TForm1::Button10Click);
    SRColorButton2.onClick = handler(&TForm1::SRColorButton2Click);

    Timer1.onTimer = handler(&TForm1::Timer1Timer);
    Timer2.onTimer = handler(&TForm1::Timer2Timer);
    platform_.hotkeys.onHotkey = [this](int id, std::uint64_t ageMs) {
        handle([&] { hotkeyMessage(id, ageMs); });
    };

    Restore1.onClick = handler(&TForm1::Restore1Click);
    Rightsizenow1.onClick = handler(&TForm1::Rightsizenow1Click);
    N1.onClick = handler(&TForm1::N1Click);
    Excit1.onClick = handler(&TForm1::Excit1Click);
    platform_.tray.onDoubleClick = handler(&TForm1::Restore1Click);
    platform_.application.onShowRequest = handler(&TForm1::showAgain);
    platform_.tray.onMenuRequest = [this](platform::Point at) {
        handle([&] { showPopupMenu(at); });
    };
}

void TForm1::FormCreate() {
    OldPPTname.clear();
    Label7.setCaption("");
    platform_.application.setTitle("Calvetta V2.4");
    Form1->Form.setCaption(platform_.application.title());
    N1.caption = "&" + Button3.caption();
    readini();
    setFieldHotkey(HotKey1, Key1, Modifiers1);
    setFieldHotkey(HotKey2, Key2, Modifiers2);
    Button4Click();
    Button3Click();
}

void TForm1::Button5Click() {
    goaway();
    reregisterHotkeys();
    writeini();
    Button5.setEnabled(false);
    Image1.setVisible(false);
    Image2.setVisible(false);
}

void TForm1::goaway() {
    // Focus cannot be given while the window is hidden; that is fine.
    Edit3.setFocus();
}

void TForm1::Excit1Click() { platform_.application.terminate(); }
