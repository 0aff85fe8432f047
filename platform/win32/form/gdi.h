#pragma once
#include <map>
#include <string>

#include <windows.h>

#include "platform/controls.h"
#include "platform/win32/handles.h"

namespace win32 {

inline COLORREF toColorRef(platform::Colour colour) {
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// Fonts, brushes and pictures shared by every control of the window, made on first use.
class GdiCache {
public:
    // Tahoma with the given character height in pixels.
    HFONT font(int pixelHeight);
    HBRUSH brush(platform::Colour colour);
    // Null when the program was built without that picture.
    HBITMAP picture(const std::string& name);

private:
    std::map<int, GdiObject<HFONT>> fonts_;
    std::map<platform::Colour, GdiObject<HBRUSH>> brushes_;
    std::map<std::string, GdiObject<HBITMAP>> pictures_;
};

}  // namespace win32
