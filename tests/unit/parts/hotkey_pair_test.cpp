// The hotkey pair's own rules: what the toggle says about what the system took, and the text
// that names what it refused.
#include <gtest/gtest.h>

#include "hotkeys/HotkeyNames.h"
#include "hotkeys/HotkeyPair.h"
#include "platform/sim/sim_hotkey_registrar.h"
#include "platform/sim/sim_keyboard_layout.h"

namespace {

using platform::RegistrationModifiers;

const Hotkey CtrlAltN{78, RegistrationModifiers::Ctrl | RegistrationModifiers::Alt};
const Hotkey ShiftF5{0x74, RegistrationModifiers::Shift};

struct Refused {
    bool next, previous;
    const char* caption;
    const char* refusal;
};

TEST(HotkeyPair, SaysWhatTheSystemTookAndNamesWhatItRefused) {
    const Refused cases[] = {
        {true, true, "Hotkeys are active", ""},
        {true,
         false,
         "One hotkey is active",
         "Unable to register the hotkey Shift+F5; another program may be using it"},
        {false,
         true,
         "One hotkey is active",
         "Unable to register the hotkey Ctrl+Alt+N; another program may be using it"},
        {false,
         false,
         "Hotkeys not active",
         "Unable to register the hotkeys Ctrl+Alt+N and Shift+F5; another program may be using "
         "them"},
    };
    for (const Refused& c : cases) {
        const HotkeyPair::Taken taken{c.next, c.previous};
        SCOPED_TRACE(c.caption);
        EXPECT_STREQ(HotkeyPair::toggleCaption(taken), c.caption);
        EXPECT_EQ(HotkeyPair::refusal(taken, CtrlAltN, ShiftF5), c.refusal);
    }
}

TEST(HotkeyNames, NameTheKeyAsTheUserReadsIt) {
    const std::pair<std::uint16_t, const char*> keys[] = {
        {'A', "A"},
        {'7', "7"},
        {0x70, "F1"},
        {0x87, "F24"},
        {0x60, "Num 0"},
        {0x21, "Page Up"},
        {0x05, "key 0x05"},
        {0xBA, "key 0xBA"},
        {0x1FF, "key 0x1FF"},
    };
    for (const auto& [key, name] : keys) EXPECT_EQ(hotkeyName(key, {}), name);
    EXPECT_EQ(hotkeyName('N', RegistrationModifiers{7}), "Ctrl+Shift+Alt+N");
}

TEST(HotkeyPair, RegistersNextAsOneAndPreviousAsTwo) {
    sim::SimHotkeyRegistrar registrar;
    sim::SimKeyboardLayout keyboard;
    HotkeyPair pair(registrar, keyboard);
    const HotkeyPair::Taken taken = pair.registerBoth(CtrlAltN, ShiftF5);
    EXPECT_TRUE(taken.next && taken.previous);
    EXPECT_TRUE(registrar.isRegistered(1));
    EXPECT_TRUE(registrar.isRegistered(2));
    pair.unregisterBoth();
    EXPECT_FALSE(registrar.isRegistered(1));
    EXPECT_FALSE(registrar.isRegistered(2));
}

constexpr auto Us = sim::SimKeyboardLayout::Layout::UnitedStates;
constexpr auto Polish = sim::SimKeyboardLayout::Layout::PolishProgrammers;

struct TypingCase {
    const char* name = "";
    sim::SimKeyboardLayout::Layout layout = Us;
    Hotkey next, previous;
    const char* note = "";
};

constexpr RegistrationModifiers None = RegistrationModifiers::None;
constexpr RegistrationModifiers Shift = RegistrationModifiers::Shift;
constexpr RegistrationModifiers Ctrl = RegistrationModifiers::Ctrl;
constexpr RegistrationModifiers Alt = RegistrationModifiers::Alt;
constexpr RegistrationModifiers CtrlAlt = Ctrl | Alt;

// Windows reads Ctrl+Alt as AltGr: on a Polish keyboard the default Ctrl+Alt+N is "ń", which a
// registered hotkey takes from every program. What each pair takes away, in the note's words.
TEST(HotkeyPair, TheNoteNamesEveryRegisteredCombinationThatTypesACharacter) {
    const TypingCase cases[] = {
        {"defaults, Polish",
         Polish,
         CtrlAltN,
         {'P', CtrlAlt},
         "Ctrl+Alt+N also types \"\u0144\" on this keyboard."},
        {"defaults, United States", Us, CtrlAltN, {'P', CtrlAlt}, ""},
        {"both, Polish",
         Polish,
         CtrlAltN,
         {'A', CtrlAlt},
         "Ctrl+Alt+N also types \"\u0144\" and Ctrl+Alt+A \"\u0105\" on this keyboard."},
        {"AltGr with Shift",
         Polish,
         {'N', CtrlAlt | Shift},
         ShiftF5,
         "Ctrl+Shift+Alt+N also types \"\u0143\" on this keyboard."},
        {"AltGr's sign",
         Polish,
         {'U', CtrlAlt},
         ShiftF5,
         "Ctrl+Alt+U also types \"\u20AC\" on this keyboard."},
        {"a bare key and a Shift combination",
         Us,
         {'N', None},
         {'P', Shift},
         R"(N also types "n" and Shift+P "P" on this keyboard.)"},
        {"the space bar", Us, {0x20, None}, ShiftF5, "Space also types \" \" on this keyboard."},
        {"control characters are commands", Us, {'N', Ctrl}, {'P', Ctrl | Shift}, ""},
        {"Ctrl+Backspace types DEL, Ctrl+Enter a line feed", Us, {0x08, Ctrl}, {0x0D, Ctrl}, ""},
        {"Enter types a carriage return", Polish, {0x0D, None}, {0x09, None}, ""},
        {"Alt alone makes a menu key", Polish, {'N', Alt}, {'A', Alt | Shift}, ""},
        {"the Windows key is the shell's",
         Polish,
         {'N', RegistrationModifiers{8}},
         {'A', RegistrationModifiers{11}},
         ""},
        {"function keys", Polish, {0x74, None}, ShiftF5, ""},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimHotkeyRegistrar registrar;
        sim::SimKeyboardLayout keyboard;
        keyboard.switchTo(c.layout, false);
        HotkeyPair pair(registrar, keyboard);
        pair.registerBoth(c.next, c.previous);
        EXPECT_EQ(HotkeyPair::typingNote(pair.typingHotkeys()), c.note);
    }
}

// Only what the program holds takes a character away, and only a combination that can type is
// asked about.
TEST(HotkeyPair, OnlyTheRegisteredCombinationsCountAndMenuKeysAreNotAsked) {
    sim::SimHotkeyRegistrar registrar;
    sim::SimKeyboardLayout keyboard;
    keyboard.switchTo(Polish, false);
    HotkeyPair pair(registrar, keyboard);
    registrar.holdElsewhere(CtrlAlt, 'N');
    pair.registerBoth(CtrlAltN, {'A', Alt});
    EXPECT_TRUE(pair.typingHotkeys().empty());
    EXPECT_TRUE(keyboard.asked().empty());

    pair.unregisterBoth();
    pair.registerBoth({'E', CtrlAlt}, {'A', CtrlAlt});
    ASSERT_EQ(pair.typingHotkeys().size(), 2u);
    pair.unregisterBoth();
    EXPECT_TRUE(pair.typingHotkeys().empty());
}

TEST(HotkeyPair, TheTraceNamesTheCombinationAndTheCodePoints) {
    EXPECT_EQ(HotkeyPair::typingTrace({CtrlAltN, "\u0144"}),
              "The hotkey Ctrl+Alt+N also types \"\u0144\" (U+0144) on the keyboard layout in use: "
              "while it is registered, no program gets that from the keyboard");
    EXPECT_EQ(HotkeyPair::typingTrace({{'Q', CtrlAlt}, "@\U0001F600"}),
              "The hotkey Ctrl+Alt+Q also types \"@\U0001F600\" (U+0040 U+1F600) on the keyboard "
              "layout in use: while it is registered, no program gets that from the keyboard");
}

TEST(HotkeyPair, APressHandledMoreThanASecondLateIsDropped) {
    EXPECT_TRUE(HotkeyPair::inTime(0));
    EXPECT_TRUE(HotkeyPair::inTime(1000));
    EXPECT_FALSE(HotkeyPair::inTime(1001));
}

}  // namespace
