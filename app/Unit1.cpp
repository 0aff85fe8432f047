#include "app/Unit1.h"

#include "app/ExceptionReport.h"
#include "settings/HotkeyCodes.h"

using platform::Control;
using platform::ControlKind;

namespace {

const char* const AutoResizeOff = "Auto resize is OFF";
const char* const AutoResizeOn = "Auto resize is ON";
// The design's intervals: the frame is tested every two seconds while automatic resizing is
// on (Timer1), and PowerPoint is polled every second (Timer2, set in the layout).
constexpr unsigned AutoResizeIntervalMs = 2000;

}  // namespace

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
      keyboardnote("keyboardnote", ControlKind::Label, &Panel5),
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
      Timer1("Timer1", platform.clock),
      Timer2("Timer2", platform.clock),
      platform_(platform),
      report_(platform.application),
      sizer_(platform.windows),
      hotkeys_(platform.hotkeys, platform.keyboard),
      poll_(platform.automation, platform.windowAutomation, platform.windows, platform.clock,
            powerPointCall_, platform.trace),
      stepper_(powerPointCall_, platform.windows, platform.trace),
      settings_(platform.shell, platform.profile, IniName, Ini) {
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
    platform_.keyboard.onLayoutChange = handler(&TForm1::showTypingHotkeys);

    Restore1.onClick = handler(&TForm1::Restore1Click);
    Rightsizenow1.onClick = handler(&TForm1::Rightsizenow1Click);
    N1.onClick = handler(&TForm1::N1Click);
    Excit1.onClick = handler(&TForm1::Excit1Click);
    platform_.tray.onDoubleClick = handler(&TForm1::Restore1Click);
    platform_.tray.onShellBack = handler(&TForm1::shellBack);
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
    showResizingInMenu();
    readini();
    setFieldHotkey(HotKey1, Key1, Modifiers1);
    setFieldHotkey(HotKey2, Key2, Modifiers2);
    Button4Click();
    Button3Click();
}

// The stored key and modifiers back into a field: the key as a shortcut value, then the modifier
// set. Shift is brought back too, so a combination saved from a field that accepts Shift comes
// back as it was saved.
void TForm1::setFieldHotkey(platform::HotkeyField& field, std::uint16_t key,
                            platform::RegistrationModifiers modifiers) {
    field.setValue(platform::Shortcut{key});
    field.setModifiers(fieldModifiersOf(modifiers));
}

// ---- Settings and the controller's own actions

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

void TForm1::readini() {
    const Settings values = settings_.read();
    const std::string hint = settings_.saveHint();
    Button5.setHint(hint);
    Image1.setHint(hint);
    Image2.setHint(hint);
    Key1 = values.key1;
    Key2 = values.key2;
    Modifiers1 = values.modifiers1;
    Modifiers2 = values.modifiers2;
    Edit1.setText(values.width);
    Edit2.setText(values.height);
    // The design sizes PowerPoint at once with the values just read, before start-up goes on;
    // it stays, as a PowerPoint that runs already is brought to the saved size at start.
    Button1Click();
    Button5.setEnabled(false);
    Image1.setVisible(false);
    Image2.setVisible(false);
}

// The hotkeys written are the globals, which Save has just set from the fields; the size comes
// straight from the fields.
void TForm1::writeini() {
    settings_.write({Key1, Modifiers1, Key2, Modifiers2, Edit1.text(), Edit2.text()});
}

// ---- Sizing PowerPoint's frame window

void TForm1::Button1Click() { sizer_.rightsize(Edit1.text(), Edit2.text()); }

void TForm1::Timer1Timer() { Button1Click(); }

void TForm1::Button3Click() {
    if (Button3.caption() != AutoResizeOff) {
        Timer1.setInterval(0);
        Button3.setCaption(AutoResizeOff);
        Button6.setEnabled(true);
        resimage.setVisible(false);
    } else {
        Timer1.setInterval(AutoResizeIntervalMs);
        Button3.setCaption(AutoResizeOn);
        Button6.setEnabled(false);
        resimage.setVisible(true);
    }
    showResizingInMenu();
}

// The tray menu's item says what the toggle says, with its access key.
void TForm1::showResizingInMenu() { N1.caption = "&" + Button3.caption(); }

void TForm1::N1Click() { Button3Click(); }

void TForm1::Button6Click() {
    std::string width, height;
    if (!sizer_.capture(width, height)) return;
    Edit1.setText(width);
    Edit2.setText(height);
}

void TForm1::SRColorButton1Click() { sizer_.resize(500, 500); }

void TForm1::nudge(Control& field, int step) {
    field.setText(FrameSizer::nudged(field.text(), step));
    Button1Click();
}

void TForm1::Button7Click() { nudge(Edit1, +1); }
void TForm1::Button8Click() { nudge(Edit1, -1); }
void TForm1::Button10Click() { nudge(Edit2, +1); }
void TForm1::Button9Click() { nudge(Edit2, -1); }

// A key the size fields do not take is refused with a box and never reaches the field.
void TForm1::keyFilter(char32_t& key) {
    if (FrameSizer::typable(key)) return;
    platform_.application.showMessage(FrameSizer::notNumeric(key));
    key = 0;
}

void TForm1::Edit1KeyPress(char32_t& Key) { keyFilter(Key); }
void TForm1::Edit2KeyPress(char32_t& Key) { keyFilter(Key); }

void TForm1::Edit1Change() {
    Button5.setEnabled(true);
    Image2.setVisible(true);
}

void TForm1::Edit2Change() { Edit1Change(); }

// ---- Hotkeys

void TForm1::Button4Click() {
    goaway();
    if (controlpptx.checked()) {
        hotkeys_.unregisterBoth();
        Button4.setCaption(HotkeyPair::NoneActive);
        controlpptx.setChecked(false);
        spy.setVisible(false);
        showTypingHotkeys();
    } else {
        const HotkeyPair::Taken taken = registerHotkeys();
        showHotkeysActive(taken);
        showTypingHotkeys();
        reportRefusal(taken);
    }
}

// Both from the fields, through the globals.
HotkeyPair::Taken TForm1::registerHotkeys() {
    ShortCutToHotKey(HotKey1.value(), Key1, Modifiers1);
    ShortCutToHotKey(HotKey2.value(), Key2, Modifiers2);
    return hotkeys_.registerBoth({Key1, Modifiers1}, {Key2, Modifiers2});
}

// Save registers both again from the fields and marks them active. The toggle keeps its
// caption and picture, unless it shows them on: then it shows what the system took.
void TForm1::reregisterHotkeys() {
    hotkeys_.unregisterBoth();
    const HotkeyPair::Taken taken = registerHotkeys();
    if (Button4.caption() != HotkeyPair::NoneActive)
        showHotkeysActive(taken);
    else
        controlpptx.setChecked(true);
    showTypingHotkeys();
    reportRefusal(taken);
}

// With none taken the toggle is off, so that a click tries again.
void TForm1::showHotkeysActive(HotkeyPair::Taken taken) {
    Button4.setCaption(HotkeyPair::toggleCaption(taken));
    controlpptx.setChecked(taken.any());
    spy.setVisible(taken.any());
}

// Whenever the hotkeys were registered or let go, and when the keyboard layout of this thread
// changed: a combination that also types a character on the layout in use takes it from every
// program while it is registered. Said beside the hotkeys and in the trace, never in a box.
void TForm1::showTypingHotkeys() {
    const std::vector<TypingHotkey> typing = hotkeys_.typingHotkeys();
    keyboardnote.setCaption(HotkeyPair::typingNote(typing));
    keyboardnote.setVisible(!typing.empty());
    for (const TypingHotkey& hotkey : typing)
        platform_.trace.write(HotkeyPair::typingTrace(hotkey));
}

void TForm1::reportRefusal(HotkeyPair::Taken taken) {
    const std::string refused = HotkeyPair::refusal(taken, {Key1, Modifiers1}, {Key2, Modifiers2});
    if (!refused.empty()) report_.show(refused);
}

void TForm1::hotkeyMessage(int id, std::uint64_t ageMs) {
    if (HotkeyPair::inTime(ageMs)) WMHotKey(id);
}

void TForm1::WMHotKey(int id) {
    if (id == static_cast<int>(HotkeyId::Next) && controlpptx.checked()) NextSlide();
    if (id == static_cast<int>(HotkeyId::Previous) && controlpptx.checked()) PreviousSlide();
}

void TForm1::HotKey1Change() { Image1.setVisible(true); }

void TForm1::HotKey2Change() { Image1.setVisible(true); }

// ---- PowerPoint

void TForm1::Timer2Timer() {
    const StatusPoll::Tick tick = poll_.tick(PowerPointApp, OldPPTname);
    switch (tick.outcome) {
        case StatusPoll::Outcome::Skipped: break;
        case StatusPoll::Outcome::Found:
            Label1.setCaption(tick.statusLine);
            if (tick.presentationLine) {
                Label7.setCaption(*tick.presentationLine);
                OldPPTname = Label7.caption();
            }
            Panel1.setVisible(true);
            pptimage.setVisible(true);
            break;
        case StatusPoll::Outcome::Busy:
            // PowerPoint runs: the display stays as it was, and says what keeps it waiting.
            Label1.setCaption(tick.statusLine);
            break;
        case StatusPoll::Outcome::NotFound: resetDisplay(tick.statusLine); break;
    }
}

void TForm1::resetDisplay(const std::string& statusLine) {
    pptimage.setVisible(false);
    Label1.setCaption(statusLine);
    Panel1.setVisible(false);
    Label7.setCaption("");
    OldPPTname.clear();
}

void TForm1::NextSlide() { stepper_.step(PowerPointApp, SlideStepper::Direction::Next); }

void TForm1::PreviousSlide() { stepper_.step(PowerPointApp, SlideStepper::Direction::Previous); }
