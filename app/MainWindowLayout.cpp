// The main window as designed: figures at 96 DPI in the parent's client coordinates.
#include "app/Unit1.h"

#include <initializer_list>

#include "app/Pictures.h"

using platform::Appearance;
using platform::Control;
using platform::Rect;

namespace {

constexpr platform::Colour Background = 0x4C4C4C;
constexpr platform::Colour HeaderColour = 0x1F1F1F;
constexpr platform::Colour BodyColour = 0x3A3A3A;
constexpr platform::Colour CardColour = 0x282828;
constexpr platform::Colour BarColour = 0x464646;
constexpr platform::Colour TitleText = 0xFCFCFC;
constexpr platform::Colour FieldText = 0xFEFEFE;
constexpr platform::Colour NoteText = 0xFFC857;  // amber: 9.6 to 1 on the card
constexpr platform::Colour Red = 0xFF0000;

Rect box(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

void panel(Control& c, Rect bounds, platform::Colour colour) {
    c.appearance.bounds = bounds;
    c.appearance.background = colour;
}

// Tahoma 13 px, vertically centred and word-wrapped.
void titleLabel(Control& c, Rect bounds, const std::string& text) {
    Appearance& a = c.appearance;
    a.bounds = bounds;
    a.fontHeight = 13;
    a.textColour = TitleText;
    a.centreVertically = true;
    a.wordWrap = true;
    c.setCaption(text);
}

void fieldLabel(Control& c, Rect bounds, const std::string& text) {
    c.appearance.bounds = bounds;
    c.appearance.fontHeight = 13;
    c.appearance.textColour = FieldText;
    c.setCaption(text);
}

void flatButton(Control& c, Rect bounds, const std::string& caption, const std::string& hint,
                bool handCursor = false) {
    Appearance& a = c.appearance;
    a.bounds = bounds;
    a.background = Background;
    a.borderColour = 0x000000;
    a.fontHeight = 11;
    a.textColour = FieldText;
    a.handCursor = handCursor;
    c.setCaption(caption);
    c.setHint(hint);
}

void picture(Control& c, Rect bounds, const char* name, bool stretch = false) {
    c.appearance.bounds = bounds;
    c.appearance.picture = name;
    c.appearance.stretch = stretch;
}

void sizeField(Control& c, Rect bounds) {
    Appearance& a = c.appearance;
    a.bounds = bounds;
    a.fontHeight = 13;
    a.textColour = FieldText;
    c.setCaption("0");
}

void hotkeyField(platform::HotkeyField& c, Rect bounds, const std::string& hint) {
    c.appearance.bounds = bounds;
    c.appearance.fontHeight = 13;
    c.appearance.textColour = FieldText;
    c.setHint(hint);
}

// Tab goes through the window as it reads: the header's button, then each card from its toggle
// down to its save picture. The numbers run through the whole window; siblings keep their order.
void tabOrder(std::initializer_list<Control*> controls) {
    int order = 0;
    for (Control* c : controls) {
        c->appearance.tabStop = true;
        c->appearance.tabOrder = order++;
    }
}

}  // namespace

void TForm1::layOut() {
    Form.appearance.bounds = box(0, 0, 520, 272);
    Form.appearance.background = Background;

    // Header: the PowerPoint logo, the status line and the tray button.
    panel(Panel2, box(0, 0, 520, 53), HeaderColour);
    picture(pptimage, box(8, 2, 62, 51), PowerPointLogoPicture);
    pptimage.setVisible(false);
    titleLabel(Label1, box(78, 8, 434, 37), "Please start PowerPoint!");
    flatButton(SRColorButton2, box(497, 8, 20, 21), ".", "Send to tray");
    SRColorButton2.appearance.background = BarColour;
    SRColorButton2.appearance.borderColour = Red;
    SRColorButton2.appearance.bevelWidth = 1;

    // Footer: the presentation line.
    panel(Panel3, box(0, 246, 520, 26), HeaderColour);
    titleLabel(Label7, box(8, 0, 504, 26), "Please start PowerPoint!");

    panel(Panel4, box(0, 53, 520, 193), BodyColour);

    // Left card: hotkeys.
    panel(Panel7, box(3, 3, 254, 187), CardColour);
    panel(Panel6, box(0, 0, 254, 26), BarColour);
    titleLabel(Label8, box(8, 3, 244, 20), "Hotkeys");
    panel(Panel5, box(3, 29, 248, 129), CardColour);
    picture(spy, box(8, 3, 97, 59), SpyPicture, true);
    flatButton(Button4, box(128, 4, 120, 19), "Hotkeys are active", "Toggle hotkey interception");
    Button4.appearance.borderColour = Red;
    // Under the toggle, shown while a registered combination also types a character.
    Appearance& note = keyboardnote.appearance;
    note.bounds = box(128, 25, 120, 61);
    note.fontHeight = 11;
    note.textColour = NoteText;
    note.wordWrap = true;
    keyboardnote.setVisible(false);
    fieldLabel(Label3, box(4, 90, 120, 17), "\"Next Slide\" key");
    hotkeyField(HotKey1,
                box(128, 89, 120, 19),
                "Enter a hotkey combination you wish to use for \"next slide\" - you can also use "
                "Ctrl and Alt key combinations");
    fieldLabel(Label4, box(4, 110, 120, 17), "\"Previous Slide\" key");
    hotkeyField(HotKey2,
                box(128, 109, 120, 19),
                "Enter a hotkey combination you wish to use for \"previous slide\" - you can also "
                "use Ctrl and Alt key combinations");
    panel(Panel11, box(0, 161, 254, 26), BarColour);
    picture(Image1, box(4, 4, 18, 18), SavePicture);

    // Right card: automatic resizing.
    panel(Panel8, box(263, 3, 254, 187), CardColour);
    panel(Panel10, box(0, 0, 254, 26), BarColour);
    titleLabel(Label11, box(8, 3, 244, 20), "Automatic resizing");
    panel(Panel1, box(3, 29, 248, 129), CardColour);
    picture(resimage, box(9, 3, 97, 59), AutoResizePicture);
    resimage.setVisible(false);
    flatButton(Button3,
               box(128, 4, 120, 19),
               "Auto resize is OFF",
               "Toggle automatic resizing - turn off to capture current size",
               true);
    flatButton(SRColorButton1,
               box(128, 25, 120, 19),
               "Screw Up test :-)",
               "Send 500x500 to PowerPoint for testing...it will resize if toggle is active",
               true);
    flatButton(
        Button1, box(128, 46, 120, 19), "Rightsize now!", "Resize PowerPoint right now", true);
    flatButton(Button6,
               box(128, 67, 120, 19),
               "Capture size from PPT",
               "Read current size values from PowerPoint window");
    Button6.setEnabled(false);
    fieldLabel(Label5, box(4, 90, 120, 17), "PowerPoint Width");
    flatButton(Button8, box(128, 88, 26, 19), "-1", "");
    sizeField(Edit1, box(155, 88, 66, 19));
    flatButton(Button7, box(222, 88, 26, 19), "+1", "");
    fieldLabel(Label6, box(4, 110, 120, 17), "PowerPoint Height");
    flatButton(Button9, box(128, 109, 26, 19), "-1", "");
    sizeField(Edit2, box(155, 109, 66, 19));
    flatButton(Button10, box(222, 109, 26, 19), "+1", "");
    panel(Panel12, box(0, 161, 254, 26), BarColour);
    picture(Image2, box(4, 4, 18, 18), SavePicture);

    // Controls the user never sees: outside the client area or hidden.
    controlpptx.appearance.bounds = box(540, 10, 97, 17);
    controlpptx.setCaption("Hook active");
    controlpptx.setVisible(false);
    controlpptx.setEnabled(false);
    // Takes the focus away from the fields (goaway); Tab never lands in it, out of sight.
    sizeField(Edit3, box(700, 243, 121, 21));
    Edit3.setCaption("");
    flatButton(Button5, box(540, 40, 75, 25), "Save", "");
    Button5.setVisible(false);

    tabOrder({&SRColorButton2,
              &Button4,
              &HotKey1,
              &HotKey2,
              &Image1,
              &Button3,
              &SRColorButton1,
              &Button1,
              &Button6,
              &Button8,
              &Edit1,
              &Button7,
              &Button9,
              &Edit2,
              &Button10,
              &Image2});
    // Each field is named after the label in front of it.
    Label3.labelFor = &HotKey1;
    Label4.labelFor = &HotKey2;
    Label5.labelFor = &Edit1;
    Label6.labelFor = &Edit2;

    // Next slide refuses Shift combinations and puts Ctrl+Alt in their place.
    HotKey1.setRules(platform::CombShift | platform::CombShiftCtrl | platform::CombShiftAlt |
                         platform::CombShiftCtrlAlt,
                     platform::FieldModifiers::Ctrl | platform::FieldModifiers::Alt);
    HotKey1.setValue(platform::Shortcut{49230});  // Ctrl+Alt+N
    HotKey2.setValue(platform::Shortcut{49232});  // Ctrl+Alt+P

    // Automatic resizing starts off (start-up switches it on, every 2000 ms); the status poll
    // runs every 1000 ms from the start to the end, as the design has it.
    Timer1.setInterval(0);
    Timer2.setInterval(1000);

    Restore1 = {"Restore1", "&Restore", {}};
    Rightsizenow1 = {"Rightsizenow1", "Rightsize now!", {}};
    N1 = {"N1", "", {}};
    N3 = {"N3", "-", {}};
    Excit1 = {"Excit1", "E&xit", {}};
    PopupMenu1 = {&Restore1, &Rightsizenow1, &N1, &N3, &Excit1};
}
