// The keyboard layout service on the system's translation of keys. Wine 8 translates with its
// own United States table whatever the X keyboard is (an X keyboard changed to type "ń" on
// AltGr+N still gave nothing for Ctrl+Alt+N), so only that layout is seen here; AltGr letters
// and dead keys are not.
#include "platform/win32/services/win32_keyboard_layout.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using platform::RegistrationModifiers;
constexpr RegistrationModifiers None = RegistrationModifiers::None;
constexpr RegistrationModifiers Shift = RegistrationModifiers::Shift;
constexpr RegistrationModifiers Ctrl = RegistrationModifiers::Ctrl;
constexpr RegistrationModifiers Alt = RegistrationModifiers::Alt;

class KeyboardLayoutTest : public MainWindowFixture {
protected:
    win32::Win32KeyboardLayout keyboard{main};
};

TEST_F(KeyboardLayoutTest, OnTheUnitedStatesLayoutCtrlAltTypesNothingAndABareKeyItsLetter) {
    create();
    // The layout of the foreground window's thread, as the service reads it.
    HWND foreground = GetForegroundWindow();
    const HKL layout =
        GetKeyboardLayout(foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0);
    if (LOWORD(reinterpret_cast<UINT_PTR>(layout)) != 0x0409)
        GTEST_SKIP() << "the keyboard layout in use is not United States English";
    const struct {
        RegistrationModifiers modifiers;
        std::uint16_t key;
        std::string typed;
    } cases[] = {
        {Ctrl | Alt, 'N', ""},
        {Ctrl | Alt, 'P', ""},
        {Ctrl | Alt | Shift, 'N', ""},
        {None, 'N', "n"},
        {Shift, 'N', "N"},
        {Ctrl, 'N', "\x0E"},
        // Windows' United States layout is known to type DEL (U+007F) here; Wine's types a
        // backspace. Either is a control character, which no note calls typed.
        {Ctrl, VK_BACK, "\b"},
        {Ctrl, VK_RETURN, "\n"},
        {None, '7', "7"},
        {Shift, '7', "&"},
        {None, VK_SPACE, " "},
        {None, VK_F5, ""},
        {Shift, VK_F5, ""},
        {None, 0x1FF, ""},  // no key of the layout
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.modifiers)) + " " + std::to_string(c.key));
        EXPECT_EQ(keyboard.typedText(c.modifiers, c.key), c.typed);
    }
    // Asking twice gives the same: nothing was left behind in the keyboard's state.
    EXPECT_EQ(keyboard.typedText(None, 'N'), "n");
}

// The main window hears its thread's change of layout and takes no message: it goes on to the
// default handling, which tells the child windows.
TEST_F(KeyboardLayoutTest, AChangeOfThisThreadsLayoutIsHeard) {
    create();
    int heard = 0;
    keyboard.onLayoutChange = [&] { ++heard; };
    LRESULT result = 0;
    EXPECT_FALSE(keyboard.handleMessage(WM_INPUTLANGCHANGE, 0, 0x04090409, result));
    SendMessageW(
        main.handle(), WM_INPUTLANGCHANGE, 0, reinterpret_cast<LPARAM>(GetKeyboardLayout(0)));
    EXPECT_EQ(heard, 2);
    SendMessageW(main.handle(), WM_KEYDOWN, 'N', 0);
    EXPECT_EQ(heard, 2);
}

}  // namespace
