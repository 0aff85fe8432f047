#pragma once
#include "platform/controls.h"

namespace win32 {

// Whether the user has high contrast on (SPI_GETHIGHCONTRAST).
bool highContrastOn();

// The colours one control is drawn in.
struct ControlColours {
    platform::Colour background = 0;  // its own area
    platform::Colour behind = 0;      // its parent's, around a label or a picture
    platform::Colour text = 0;
    platform::Colour disabledText = 0;
    platform::Colour border = 0;
    platform::Colour focusBorder = 0;  // the border while it has the focus and focus cues show
};

// The layout's own colours, or, with high contrast on, the system's: the user's theme decides
// them then, as it does for every other window.
class ColourScheme {
public:
    ColourScheme() = default;
    // With high contrast, the system's colours as they are now.
    explicit ColourScheme(bool highContrast);

    bool highContrast() const { return highContrast_; }
    ControlColours of(const platform::Control& control) const;

private:
    platform::Colour ownBackground(const platform::Control& control) const;

    bool highContrast_ = false;
    platform::Colour window_ = 0, windowText_ = 0, buttonFace_ = 0, buttonText_ = 0, grayText_ = 0,
                     highlight_ = 0;
};

}  // namespace win32
