// The hotkey codes' own rules: how a hotkey field's shortcut splits into the key and the
// modifiers that the registration and the settings file take.
#include <gtest/gtest.h>

#include <cstdint>

#include "settings/HotkeyCodes.h"

namespace {

using platform::RegistrationModifiers;
using platform::Shortcut;

TEST(ShortCutToHotKey, SplitsTheShortcutIntoKeyAndModifiers) {
    struct Case {
        std::uint16_t shortcut;
        std::uint16_t key;
        std::int32_t modifiers;
    };
    const Case cases[] = {
        {49230, 78, 3},       // Ctrl+Alt+N
        {49232, 80, 3},       // Ctrl+Alt+P
        {0x6050, 80, 6},      // Shift+Ctrl+P
        {0xA050, 80, 5},      // Shift+Alt+P
        {0xE041, 65, 7},      // Shift+Ctrl+Alt+A
        {0x0070, 0x70, 0},    // bare F1
        {0x1FFF, 0x1FFF, 0},  // every key bit, no modifier
    };
    for (const Case& c : cases) {
        std::uint16_t key = 0;
        RegistrationModifiers modifiers{-1};
        ShortCutToHotKey(Shortcut{c.shortcut}, key, modifiers);
        EXPECT_EQ(key, c.key) << c.shortcut;
        EXPECT_EQ(modifiers, RegistrationModifiers{c.modifiers}) << c.shortcut;
    }
}

}  // namespace
