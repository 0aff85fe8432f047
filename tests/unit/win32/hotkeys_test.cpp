// System-wide hotkeys registered on the main window.
#include <chrono>

#include "tests/unit/win32/main_window_fixture.h"

namespace {

using probe::waitUntil;
using namespace std::chrono_literals;

class HotkeysTest : public MainWindowFixture {};

TEST_F(HotkeysTest, HotkeyMessagesReachTheHandlerWithTheirIdentifier) {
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

}  // namespace
