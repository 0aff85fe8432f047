// The hotkey pair's own rules: what the toggle says about what the system took, and the text
// that names what it refused.
#include <gtest/gtest.h>

#include "hotkeys/HotkeyNames.h"
#include "hotkeys/HotkeyPair.h"
#include "platform/sim/sim_hotkeys.h"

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
    sim::SimHotkeys registrar;
    HotkeyPair pair(registrar);
    const HotkeyPair::Taken taken = pair.registerBoth(CtrlAltN, ShiftF5);
    EXPECT_TRUE(taken.next && taken.previous);
    EXPECT_TRUE(registrar.isRegistered(1));
    EXPECT_TRUE(registrar.isRegistered(2));
    pair.unregisterBoth();
    EXPECT_FALSE(registrar.isRegistered(1));
    EXPECT_FALSE(registrar.isRegistered(2));
}

TEST(HotkeyPair, APressHandledMoreThanASecondLateIsDropped) {
    EXPECT_TRUE(HotkeyPair::inTime(0));
    EXPECT_TRUE(HotkeyPair::inTime(1000));
    EXPECT_FALSE(HotkeyPair::inTime(1001));
}

}  // namespace
