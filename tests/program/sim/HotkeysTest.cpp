#include "tests/program/sim/VantrelFixture.h"

#include "tests/case_names.h"
#include "platform/sim/ini_format.h"

namespace {

using platform::FieldModifiers;
using platform::RegistrationModifiers;
using platform::Shortcut;
using HotkeysTest = VantrelTest;
constexpr RegistrationModifiers CtrlAlt = RegistrationModifiers::Ctrl | RegistrationModifiers::Alt;

struct StoredCase {
    const char* name;
    const char* key1;
    const char* modifiers1;
    Shortcut fieldValue;
    FieldModifiers fieldModifiers;
    RegistrationModifiers registeredModifiers;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredHotkey : public VantrelTest, public ::testing::WithParamInterface<StoredCase> {};

// The stored pair goes into the field at start-up and comes back out unchanged on registration.
TEST_P(StoredHotkey, RoundTripsThroughTheField) {
    const StoredCase& c = GetParam();
    writeSettings(std::string("[PowerPoint]\r\nkey1=") + c.key1 + "\r\nModifiers1=" + c.modifiers1 +
                  "\r\n");
    start();
    EXPECT_EQ(form->HotKey1.value(), c.fieldValue);
    EXPECT_EQ(form->HotKey1.modifiers(), c.fieldModifiers);
    EXPECT_EQ(Key1, std::stoi(c.key1));
    EXPECT_EQ(Modifiers1, c.registeredModifiers);
    EXPECT_TRUE(
        sim.hotkeys().press(c.registeredModifiers, static_cast<std::uint16_t>(std::stoi(c.key1))));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, StoredHotkey,
    ::testing::Values(
        StoredCase{"defaults",
                   "78",
                   "3",
                   Shortcut{49230},
                   FieldModifiers::Ctrl | FieldModifiers::Alt,
                   RegistrationModifiers{3}},
        StoredCase{
            "bare_key", "114", "0", Shortcut{114}, FieldModifiers::None, RegistrationModifiers{0}},
        StoredCase{
            "alt", "75", "1", Shortcut{0x8000 | 75}, FieldModifiers::Alt, RegistrationModifiers{1}},
        StoredCase{"ctrl",
                   "75",
                   "2",
                   Shortcut{0x4000 | 75},
                   FieldModifiers::Ctrl,
                   RegistrationModifiers{2}},
        StoredCase{"shift_ctrl",
                   "80",
                   "6",
                   Shortcut{0x6050},
                   FieldModifiers::Shift | FieldModifiers::Ctrl,
                   RegistrationModifiers{6}},
        StoredCase{"shift_ctrl_alt",
                   "80",
                   "7",
                   Shortcut{0xE050},
                   FieldModifiers::Shift | FieldModifiers::Ctrl | FieldModifiers::Alt,
                   RegistrationModifiers{7}}),
    caseName);

TEST_F(HotkeysTest, TheExtendedFlagNeverReachesTheRegistration) {
    start();
    form->HotKey2.userPress(
        0x2E, FieldModifiers::Ctrl | FieldModifiers::Extended);  // Ctrl+Delete on the keypad side
    EXPECT_EQ(form->HotKey2.value(), Shortcut{0x4000 | 0x2E});
    form->Button4Click();
    form->Button4Click();
    EXPECT_EQ(Key2, 0x2E);
    EXPECT_EQ(Modifiers2, RegistrationModifiers::Ctrl);
}

TEST_F(HotkeysTest, NextSlideFieldRefusesShiftCombinations) {
    start();
    struct Case {
        FieldModifiers typed;
        FieldModifiers shown;
    };
    const FieldModifiers Shift = FieldModifiers::Shift, Ctrl = FieldModifiers::Ctrl,
                         Alt = FieldModifiers::Alt;
    const Case cases[] = {
        {Shift, Ctrl | Alt},
        {Shift | Ctrl, Ctrl | Alt},
        {Shift | Alt, Ctrl | Alt},
        {Shift | Ctrl | Alt, Ctrl | Alt},
        {Ctrl, Ctrl},
        {Alt, Alt},
        {FieldModifiers::None, FieldModifiers::None},
    };
    for (const Case& c : cases) {
        form->HotKey1.userPress('K', c.typed);
        EXPECT_EQ(form->HotKey1.modifiers(), c.shown) << int(c.typed);
        form->HotKey2.userPress('K', c.typed);
        EXPECT_EQ(form->HotKey2.modifiers(), c.typed) << int(c.typed);
    }
}

TEST_F(HotkeysTest, ALoadedModifierSetBecomesTheReplacement) {
    writeSettings("[PowerPoint]\r\nkey1=78\r\nModifiers1=2\r\n");
    start();
    form->HotKey1.userPress('J', FieldModifiers::Shift);
    EXPECT_EQ(form->HotKey1.value(), Shortcut{0x4000 | 'J'});
}

TEST_F(HotkeysTest, StartUpRegistersBothAndTheyRunTheSlideCommands) {
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 3;
    start();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Button4.caption(), "Hotkeys are active");
    EXPECT_TRUE(form->controlpptx.checked());
    EXPECT_TRUE(form->spy.visible());

    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_EQ(model.presentation(0).currentSlide, 4);
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'P'));
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'P'));
    EXPECT_EQ(model.presentation(0).currentSlide, 2);
}

TEST_F(HotkeysTest, TheToggleUnregistersAndRegistersAgain) {
    start();
    form->Button4.userClick();
    EXPECT_EQ(form->Button4.caption(), "Hotkeys not active");
    EXPECT_FALSE(form->controlpptx.checked());
    EXPECT_FALSE(form->spy.visible());
    EXPECT_FALSE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_FALSE(sim.hotkeys().press(CtrlAlt, 'P'));

    form->Button4.userClick();
    EXPECT_EQ(form->Button4.caption(), "Hotkeys are active");
    EXPECT_TRUE(form->controlpptx.checked());
    EXPECT_TRUE(form->spy.visible());
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_TRUE(sim.application().boxes().empty());
}

TEST_F(HotkeysTest, AFieldChangeTakesEffectOnlyAfterTheToggleOrSave) {
    start();
    form->HotKey1.userPress('M', FieldModifiers::Ctrl | FieldModifiers::Alt);
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_FALSE(sim.hotkeys().press(CtrlAlt, 'M'));

    form->Button4.userClick();
    form->Button4.userClick();
    EXPECT_FALSE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'M'));

    form->HotKey2.userPress('O', FieldModifiers::Ctrl);
    form->Image1.userClick();
    EXPECT_FALSE(sim.hotkeys().press(CtrlAlt, 'P'));
    EXPECT_TRUE(sim.hotkeys().press(RegistrationModifiers::Ctrl, 'O'));
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_EQ(sim::iniRead(settings(), "PowerPoint", "key2").value_or(""), "79");
    EXPECT_EQ(sim::iniRead(settings(), "PowerPoint", "Modifiers2").value_or(""), "2");
}

TEST_F(HotkeysTest, SaveWhileSwitchedOffRegistersButLeavesCaptionAndSpy) {
    start();
    form->Button4.userClick();
    form->Edit1.setText("1000");
    form->Image2.userClick();
    EXPECT_TRUE(form->controlpptx.checked());
    EXPECT_EQ(form->Button4.caption(), "Hotkeys not active");
    EXPECT_FALSE(form->spy.visible());
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N'));

    form->Button4.userClick();  // the next click switches them off
    EXPECT_FALSE(sim.hotkeys().press(CtrlAlt, 'N'));
    EXPECT_EQ(form->Button4.caption(), "Hotkeys not active");
}

TEST_F(HotkeysTest, ARefusedCombinationIsReportedByName) {
    sim.hotkeys().holdElsewhere(CtrlAlt, 'N');
    start();
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{
                  "Unable to register the hotkey Ctrl+Alt+N; another program may be using it."});
    EXPECT_EQ(sim.application().boxes()[0].kind, sim::SimApplication::Box::Kind::Error);
    // The toggle says what works, not that both do.
    EXPECT_EQ(form->Button4.caption(), "One hotkey is active");
    EXPECT_TRUE(form->controlpptx.checked());
    EXPECT_TRUE(form->spy.visible());
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'P'));

    sim.application().clearBoxes();
    sim.hotkeys().holdElsewhere(RegistrationModifiers::Ctrl | RegistrationModifiers::Shift, 0x70);
    form->HotKey2.userPress(0x70, FieldModifiers::Ctrl | FieldModifiers::Shift);
    form->Image1.userClick();
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"Unable to register the hotkeys Ctrl+Alt+N and "
                                       "Ctrl+Shift+F1; another program may be using them."});
    EXPECT_TRUE(sim.files().fileExists(SettingsPath));  // the save went on
    EXPECT_EQ(form->Button4.caption(), "Hotkeys not active");
    EXPECT_FALSE(form->controlpptx.checked());
    EXPECT_FALSE(form->spy.visible());

    // Off as it is, the next click tries again.
    sim.application().clearBoxes();
    form->Button4.userClick();
    EXPECT_EQ(boxTexts().size(), 1u);
    EXPECT_EQ(sim.hotkeys().log().back(), "register 2 6 112 refused");
}

// A press handled more than a second after it was made (the program waited for PowerPoint
// meanwhile) does not step the show; one handled in time does.
TEST_F(HotkeysTest, APressHandledLateIsDropped) {
    standin::PowerPointModel& model = startPowerPoint();
    model.presentation(0).slideShowRunning = true;
    model.presentation(0).currentSlide = 3;
    start();
    sim.clock().advance(1000);
    model.clearLog();
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N', 1001));
    EXPECT_TRUE(model.callLog().empty());
    EXPECT_TRUE(sim.hotkeys().press(CtrlAlt, 'N', 1000));
    EXPECT_EQ(model.presentation(0).currentSlide, 4);
}

TEST_F(HotkeysTest, OnlyIdentifiersOneAndTwoWhileActiveRunACommand) {
    standin::PowerPointModel& model = startPowerPoint();
    start();
    sim.clock().advance(1000);
    model.clearLog();
    form->WMHotKey(3);
    form->WMHotKey(0);
    EXPECT_TRUE(model.callLog().empty());
    form->Button4.userClick();
    form->WMHotKey(1);
    form->WMHotKey(2);
    EXPECT_TRUE(model.callLog().empty());
}

// With a Polish keyboard, the default Ctrl+Alt+N is AltGr+N, "ń": while it is registered no
// program gets that letter. The note under the toggle says so whenever the hotkeys are
// registered, and the trace too; no box.
constexpr auto Polish = sim::SimKeyboardLayout::Layout::PolishProgrammers;
constexpr auto UnitedStates = sim::SimKeyboardLayout::Layout::UnitedStates;
const std::string PolishN = "Ctrl+Alt+N also types \"\u0144\" on this keyboard.";
const std::string PolishNTrace =
    "The hotkey Ctrl+Alt+N also types \"\u0144\" (U+0144) on the keyboard layout in use: while "
    "it is registered, no program gets that from the keyboard";

TEST_F(HotkeysTest, TheNoteSaysWhichHotkeyTypesACharacterAtStartAfterTheToggleAndAfterSave) {
    sim.keyboard().switchTo(Polish, false);
    start();
    EXPECT_TRUE(form->keyboardnote.showing());
    EXPECT_EQ(form->keyboardnote.caption(), PolishN);
    EXPECT_EQ(countOf(sim.trace().lines(), PolishNTrace), 1u);

    form->Button4.userClick();  // off: nothing is taken away
    EXPECT_FALSE(form->keyboardnote.visible());
    form->Button4.userClick();
    EXPECT_EQ(form->keyboardnote.caption(), PolishN);
    EXPECT_TRUE(form->keyboardnote.visible());
    EXPECT_EQ(countOf(sim.trace().lines(), PolishNTrace), 2u);

    // Saved with a combination that types nothing here, the note goes; with two that do, it
    // names both.
    form->HotKey1.userPress('F', FieldModifiers::Ctrl | FieldModifiers::Alt);
    form->Image1.userClick();
    EXPECT_FALSE(form->keyboardnote.visible());
    form->HotKey2.userPress('A', FieldModifiers::Ctrl | FieldModifiers::Alt);
    form->Image1.userClick();
    EXPECT_EQ(form->keyboardnote.caption(), "Ctrl+Alt+A also types \"\u0105\" on this keyboard.");
    form->HotKey1.userPress('E', FieldModifiers::Ctrl | FieldModifiers::Alt);
    form->Image1.userClick();
    EXPECT_EQ(form->keyboardnote.caption(),
              "Ctrl+Alt+E also types \"\u0119\" and Ctrl+Alt+A \"\u0105\" on this keyboard.");

    // Saved while switched off, they are registered all the same: the note shows.
    form->Button4.userClick();
    EXPECT_FALSE(form->keyboardnote.visible());
    form->Edit1.setText("1000");
    form->Image2.userClick();
    EXPECT_EQ(form->Button4.caption(), "Hotkeys not active");
    EXPECT_TRUE(form->keyboardnote.visible());
    EXPECT_TRUE(sim.application().boxes().empty());
}

TEST_F(HotkeysTest, OnAUnitedStatesKeyboardTheDefaultsTypeNothingAndNoNoteShows) {
    start();
    EXPECT_FALSE(form->keyboardnote.visible());
    EXPECT_EQ(form->keyboardnote.caption(), "");
    for (const std::string& line : sim.trace().lines())
        EXPECT_EQ(line.find("also types"), std::string::npos) << line;
}

// The layout is asked again when this program's thread hears that its layout changed, and not
// otherwise: nothing is polled.
TEST_F(HotkeysTest, ALayoutChangeThatReachesTheProgramIsCheckedAgain) {
    start();
    sim.keyboard().clearAsked();
    sim.clock().advance(10000);
    sim.keyboard().switchTo(Polish, false);  // in another program: not heard
    sim.clock().advance(10000);
    EXPECT_TRUE(sim.keyboard().asked().empty());
    EXPECT_FALSE(form->keyboardnote.visible());

    sim.keyboard().switchTo(Polish, true);
    EXPECT_EQ(sim.keyboard().asked().size(), 2u);
    EXPECT_EQ(form->keyboardnote.caption(), PolishN);
    EXPECT_TRUE(form->keyboardnote.visible());
    sim.keyboard().switchTo(UnitedStates, true);
    EXPECT_FALSE(form->keyboardnote.visible());

    // Switched off, a change asks nothing.
    form->Button4.userClick();
    sim.keyboard().clearAsked();
    sim.keyboard().switchTo(Polish, true);
    EXPECT_TRUE(sim.keyboard().asked().empty());
    EXPECT_FALSE(form->keyboardnote.visible());
}

// A label in the free room right of the spy picture, under the toggle: no tab stop, and it
// covers nothing else on the card.
TEST_F(HotkeysTest, TheNoteIsALabelOnTheHotkeysCardOutOfTabsWay) {
    start();
    const platform::Control& note = form->keyboardnote;
    EXPECT_EQ(note.kind(), platform::ControlKind::Label);
    EXPECT_EQ(note.parent(), &form->Panel5);
    EXPECT_FALSE(note.appearance.tabStop);
    EXPECT_TRUE(note.appearance.wordWrap);
    const platform::Rect a = note.appearance.bounds;
    for (const platform::Control* sibling : form->Panel5.children()) {
        if (sibling == &note) continue;
        const platform::Rect b = sibling->appearance.bounds;
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << "covers " << sibling->name();
    }
    const platform::Rect card = form->Panel5.appearance.bounds;
    EXPECT_LE(a.right, card.width());
    EXPECT_LE(a.bottom, card.height());
}

}  // namespace
