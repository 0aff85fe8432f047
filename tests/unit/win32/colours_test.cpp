// The colours the form is drawn in: the layout's own, and the system's with high contrast on,
// and the title bar that goes with them.
#include <vector>

#include "platform/win32/form/dark_title_bar.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using platform::Colour;
using win32::ColourScheme;

Colour system(int index) {
    const COLORREF c = GetSysColor(index);
    return static_cast<Colour>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

class ColoursTest : public MainWindowFixture {
protected:
    ColoursTest() {
        panel.appearance.background = 0x282828;
        button.appearance.background = 0x4C4C4C;
        button.appearance.textColour = 0xFEFEFE;
        button.appearance.borderColour = 0xFF0000;
        label.appearance.textColour = 0xFCFCFC;
    }
};

TEST_F(ColoursTest, WithoutHighContrastTheLayoutsOwnColoursAreUsed) {
    const ColourScheme scheme;
    EXPECT_FALSE(scheme.highContrast());
    EXPECT_EQ(scheme.of(panel).background, 0x282828u);
    EXPECT_EQ(scheme.of(label).text, 0xFCFCFCu);
    EXPECT_EQ(scheme.of(label).behind, 0x282828u);
    EXPECT_EQ(scheme.of(picture).behind, 0x282828u);
    const win32::ControlColours b = scheme.of(button);
    EXPECT_EQ(b.background, 0x4C4C4Cu);
    EXPECT_EQ(b.text, 0xFEFEFEu);
    EXPECT_EQ(b.border, 0xFF0000u);
    EXPECT_EQ(b.focusBorder, 0xFF0000u);
    EXPECT_EQ(b.disabledText, 0xA5A5A5u);  // halfway between text and background
}

TEST_F(ColoursTest, WithHighContrastTheSystemsColoursAreUsed) {
    const ColourScheme scheme(true);
    EXPECT_TRUE(scheme.highContrast());
    struct Case {
        const char* what;
        Colour shown;
        int index;
    };
    const Case cases[] = {
        {"panel", scheme.of(panel).background, COLOR_WINDOW},
        {"label text", scheme.of(label).text, COLOR_WINDOWTEXT},
        {"behind a label", scheme.of(label).behind, COLOR_WINDOW},
        {"behind a picture", scheme.of(picture).behind, COLOR_WINDOW},
        {"edit box", scheme.of(edit).background, COLOR_WINDOW},
        {"edit text", scheme.of(edit).text, COLOR_WINDOWTEXT},
        {"button", scheme.of(button).background, COLOR_BTNFACE},
        {"button text", scheme.of(button).text, COLOR_BTNTEXT},
        {"button border", scheme.of(button).border, COLOR_BTNTEXT},
        {"focused button border", scheme.of(button).focusBorder, COLOR_HIGHLIGHT},
        {"disabled button text", scheme.of(button).disabledText, COLOR_GRAYTEXT},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, system(c.index)) << c.what;
}

TEST_F(ColoursTest, TheWindowIsRedrawnWhenHighContrastOrTheSystemColoursChange) {
    create();
    host.showWindow();
    for (const auto& [message, wParam] :
         {std::pair<UINT, WPARAM>{WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST},
          std::pair<UINT, WPARAM>{WM_SYSCOLORCHANGE, 0}}) {
        SCOPED_TRACE(message);
        UpdateWindow(main.handle());
        for (const Control* c : {&form, &panel, &button, &label}) {
            RECT pending{};
            ASSERT_FALSE(GetUpdateRect(windowOf(*c), &pending, FALSE)) << c->name();
        }
        SendMessageW(main.handle(), message, wParam, 0);
        for (const Control* c : {&form, &panel, &button, &label}) {
            RECT pending{};
            EXPECT_TRUE(GetUpdateRect(windowOf(*c), &pending, FALSE)) << c->name();
        }
        EXPECT_EQ(host.colours().highContrast(), win32::highContrastOn());
    }
}

// The attributes the fake window manager was asked for, and the one it takes.
std::vector<DWORD> asked;
DWORD taken = 0;
BOOL darkValue = FALSE;

HRESULT WINAPI fakeSetAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size) {
    asked.push_back(attribute);
    if (attribute != taken || size != sizeof(BOOL)) return E_INVALIDARG;
    darkValue = *static_cast<const BOOL*>(value);
    return S_OK;
}

TEST(DarkTitleBarTest, TheCurrentAttributeIsTriedFirstThenTheOlderOne) {
    struct Case {
        DWORD taken;
        bool dark;
        std::vector<DWORD> asked;
        bool set;
    };
    const Case cases[] = {
        {20, true, {20}, true},
        {19, true, {20, 19}, true},
        {19, false, {20, 19}, true},
        {0, true, {20, 19}, false},
    };
    for (const Case& c : cases) {
        asked.clear();
        taken = c.taken;
        darkValue = !c.dark;
        EXPECT_EQ(win32::setDarkTitleBar(fakeSetAttribute, nullptr, c.dark), c.set);
        EXPECT_EQ(asked, c.asked);
        if (c.set) {
            EXPECT_EQ(darkValue, c.dark ? TRUE : FALSE);
        }
    }
}

}  // namespace
