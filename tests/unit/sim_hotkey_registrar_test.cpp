#include "platform/sim/sim_hotkey_registrar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::RegistrationModifiers;
constexpr RegistrationModifiers Ctrl = RegistrationModifiers::Ctrl;
constexpr RegistrationModifiers CtrlAlt = Ctrl | RegistrationModifiers::Alt;
constexpr std::uint16_t N = 'N', P = 'P';

struct Keyboard {
    sim::SimHotkeyRegistrar hotkeys;
    std::vector<int> arrived;
    Keyboard() {
        hotkeys.onHotkey = [this](int id, std::uint64_t) { arrived.push_back(id); };
    }
};

TEST(SimHotkeyRegistrar, PressDeliversTheIdentifierHoldingExactlyThatCombination) {
    Keyboard k;
    ASSERT_TRUE(k.hotkeys.registerHotkey(1, CtrlAlt, N));
    ASSERT_TRUE(k.hotkeys.registerHotkey(2, CtrlAlt, P));
    EXPECT_TRUE(k.hotkeys.press(CtrlAlt, P));
    EXPECT_TRUE(k.hotkeys.press(CtrlAlt, N));
    EXPECT_FALSE(k.hotkeys.press(Ctrl, N));  // Ctrl+N alone
    EXPECT_FALSE(k.hotkeys.press(CtrlAlt | RegistrationModifiers::Shift, N));
    EXPECT_EQ(k.arrived, (std::vector<int>{2, 1}));
}

TEST(SimHotkeyRegistrar, CombinationHeldByAnyoneElseIsRefused) {
    Keyboard k;
    k.hotkeys.holdElsewhere(CtrlAlt, N);
    EXPECT_FALSE(k.hotkeys.registerHotkey(1, CtrlAlt, N));
    EXPECT_FALSE(k.hotkeys.press(CtrlAlt, N));  // the other program gets it
    ASSERT_TRUE(k.hotkeys.registerHotkey(2, CtrlAlt, P));
    EXPECT_FALSE(k.hotkeys.registerHotkey(1, CtrlAlt, P));  // already ours under id 2
    EXPECT_TRUE(k.arrived.empty());
    EXPECT_EQ(k.hotkeys.log(),
              (std::vector<std::string>{
                  "register 1 3 78 refused", "register 2 3 80 ok", "register 1 3 80 refused"}));
}

TEST(SimHotkeyRegistrar, UnregisterStopsDeliveryAndIgnoresUnknownIdentifiers) {
    Keyboard k;
    k.hotkeys.registerHotkey(1, CtrlAlt, N);
    k.hotkeys.unregisterHotkey(2);
    k.hotkeys.unregisterHotkey(1);
    EXPECT_FALSE(k.hotkeys.isRegistered(1));
    EXPECT_FALSE(k.hotkeys.press(CtrlAlt, N));
    EXPECT_TRUE(k.hotkeys.registerHotkey(1, CtrlAlt, N));  // free again
    EXPECT_TRUE(k.hotkeys.press(CtrlAlt, N));
    EXPECT_EQ(k.arrived, (std::vector<int>{1}));
}

TEST(SimHotkeyRegistrar, RegisteringAnIdentifierAgainKeepsBothCombinations) {
    Keyboard k;
    k.hotkeys.registerHotkey(1, CtrlAlt, N);
    k.hotkeys.registerHotkey(1, CtrlAlt, 'M');
    EXPECT_TRUE(k.hotkeys.press(CtrlAlt, N));
    EXPECT_TRUE(k.hotkeys.press(CtrlAlt, 'M'));
    k.hotkeys.unregisterHotkey(1);
    EXPECT_FALSE(k.hotkeys.press(CtrlAlt, N));
    EXPECT_TRUE(k.hotkeys.press(CtrlAlt, 'M'));
}

}  // namespace
