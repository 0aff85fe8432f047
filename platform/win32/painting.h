#pragma once
#include <windows.h>

#include "platform/controls.h"
#include "platform/win32/gdi.h"

namespace win32 {

// A flat button: its background, a border in its border colour (one pixel plus the bevel
// width) and the caption centred; a disabled one is greyed, a pressed one shifts its caption.
void paintFlatButton(const DRAWITEMSTRUCT& item, const platform::Control& button, GdiCache& gdi);

// A label drawn by the program so that wrapped text can be centred vertically.
void paintLabel(const DRAWITEMSTRUCT& item, const platform::Control& label,
                platform::Colour background, GdiCache& gdi);

// A picture stretched over the box or centred in it; nothing when there is no bitmap.
void paintPicture(HDC dc, const RECT& box, HBITMAP bitmap, bool stretch);

// A panel's caption, centred, as panels show it.
void paintPanelCaption(HDC dc, const RECT& box, const platform::Control& panel, GdiCache& gdi);

// The label's text size in the control's font; with wrapping, within the given width.
SIZE measureText(const platform::Control& label, int wrapWidth, GdiCache& gdi);

}  // namespace win32
