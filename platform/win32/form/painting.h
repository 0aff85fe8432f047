#pragma once
#include <windows.h>

#include "platform/controls.h"
#include "platform/win32/form/dpi_scale.h"
#include "platform/win32/form/gdi.h"
#include "platform/win32/form/system_colours.h"

namespace win32 {

// Every figure of the controls (font heights, borders, picture sizes) is at 96 DPI and drawn
// scaled to the window's DPI.

// Buttons that have the focus show a focus rectangle, where the system shows focus cues (it
// hides them until the keyboard is used, unless the user wants them always).

// A flat button: its background, a border in its border colour (one pixel plus the bevel
// width) and the caption centred; a disabled one is greyed, a pressed one shifts its caption.
void paintFlatButton(const DRAWITEMSTRUCT& item, const platform::Control& button,
                     const ControlColours& colours, GdiCache& gdi, DpiScale scale);

// A label drawn by the program so that wrapped text can be centred vertically.
void paintLabel(const DRAWITEMSTRUCT& item, const platform::Control& label,
                const ControlColours& colours, GdiCache& gdi, DpiScale scale);

// A picture stretched over the box or, at its own size scaled, centred in it; nothing when
// there is no bitmap.
void paintPicture(HDC dc, const RECT& box, HBITMAP bitmap, bool stretch, DpiScale scale);

// A picture that is pressed like a button: on its parent's colour, with the focus rectangle.
void paintPictureButton(const DRAWITEMSTRUCT& item, const platform::Control& picture,
                        const ControlColours& colours, GdiCache& gdi, DpiScale scale);

// A panel's caption, centred, as panels show it.
void paintPanelCaption(HDC dc, const RECT& box, const platform::Control& panel,
                       platform::Colour text, GdiCache& gdi, DpiScale scale);

// The label's text size in the control's font; with wrapping, within the given width (both in
// the window's pixels).
SIZE measureText(const platform::Control& label, int wrapWidth, GdiCache& gdi, DpiScale scale);

}  // namespace win32
