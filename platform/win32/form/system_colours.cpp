#include "platform/win32/form/system_colours.h"

#include <windows.h>

#include "platform/win32/form/pressable.h"

namespace win32 {

namespace {

platform::Colour systemColour(int index) {
    const COLORREF c = GetSysColor(index);
    return static_cast<platform::Colour>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

platform::Colour halfway(platform::Colour a, platform::Colour b) {
    platform::Colour result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const platform::Colour mixed = (((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2;
        result |= mixed << shift;
    }
    return result;
}

}  // namespace

bool highContrastOn() {
    HIGHCONTRASTW settings{};
    settings.cbSize = sizeof settings;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0) &&
           (settings.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

ColourScheme::ColourScheme(bool highContrast) : highContrast_(highContrast) {
    if (!highContrast_) return;
    window_ = systemColour(COLOR_WINDOW);
    windowText_ = systemColour(COLOR_WINDOWTEXT);
    buttonFace_ = systemColour(COLOR_BTNFACE);
    buttonText_ = systemColour(COLOR_BTNTEXT);
    grayText_ = systemColour(COLOR_GRAYTEXT);
    highlight_ = systemColour(COLOR_HIGHLIGHT);
}

platform::Colour ColourScheme::ownBackground(const platform::Control& control) const {
    if (!highContrast_) return control.appearance.background;
    return isPressable(control) ? buttonFace_ : window_;
}

ControlColours ColourScheme::of(const platform::Control& control) const {
    ControlColours c;
    c.background = ownBackground(control);
    c.behind = control.parent() ? ownBackground(*control.parent()) : c.background;
    if (!highContrast_) {
        const platform::Appearance& look = control.appearance;
        c.text = look.textColour;
        c.disabledText = halfway(look.textColour, look.background);
        c.border = c.focusBorder = look.borderColour;
        return c;
    }
    const bool button = isPressable(control);
    c.text = button ? buttonText_ : windowText_;
    c.disabledText = grayText_;
    c.border = c.text;
    c.focusBorder = button ? highlight_ : c.text;
    return c;
}

}  // namespace win32
