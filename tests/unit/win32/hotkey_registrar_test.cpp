// System-wide hotkeys registered on the main window.
#include <chrono>
#include <iostream>

#include "testing/probe/ui_probe.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using probe::waitUntil;
using namespace std::chrono_literals;

class HotkeyRegistrarTest : public MainWindowFixture {};

TEST_F(HotkeyRegistrarTest, HotkeyMessagesReachTheHandlerWithTheirIdentifier) {
    const platform::RegistrationModifiers CtrlAlt{MOD_CONTROL | MOD_ALT};
    EXPECT_FALSE(hotkeys.registerHotkey(1, CtrlAlt, VK_F11));  // no window yet
    create();
    int received = 0;
    hotkeys.onHotkey = [&](int id, std::uint64_t) { received = id; };
    EXPECT_TRUE(hotkeys.registerHotkey(1, CtrlAlt, VK_F11));
    PostMessageW(main.handle(), WM_HOTKEY, 2, MAKELPARAM(MOD_CONTROL | MOD_ALT, 'P'));
    EXPECT_TRUE(waitUntil([&] { return received != 0; }, 2s));
    EXPECT_EQ(received, 2);
    hotkeys.unregisterHotkey(1);
}

// The age handed on is counted from the press, however late the message is handled. Under
// Wine the hotkey message keeps the time of the key-down it was made from.
TEST_F(HotkeyRegistrarTest, APressHandledLateComesWithItsAge) {
    create();
    std::uint64_t age = 0;
    bool received = false;
    hotkeys.onHotkey = [&](int, std::uint64_t ageMs) {
        age = ageMs;
        received = true;
    };
    ASSERT_TRUE(
        hotkeys.registerHotkey(1, platform::RegistrationModifiers{MOD_CONTROL | MOD_ALT}, VK_F11));
    probe::pressKeys(MOD_CONTROL | MOD_ALT, VK_F11);
    Sleep(1200);  // the thread is busy: nothing is delivered meanwhile
    EXPECT_TRUE(waitUntil([&] { return received; }, 2s));
    std::cout << "a press handled 1200 ms late came with the age " << age << " ms\n";
    EXPECT_GE(age, 1100u);
    EXPECT_LT(age, 3000u);
    hotkeys.unregisterHotkey(1);
}

}  // namespace
