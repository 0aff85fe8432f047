#include "platform/win32/form/gdi.h"

#include "platform/win32/text.h"

namespace win32 {

HFONT GdiCache::font(int pixelHeight) {
    auto& font = fonts_[pixelHeight];
    if (!font)
        font.reset(CreateFontW(-pixelHeight,
                               0,
                               0,
                               0,
                               FW_NORMAL,
                               FALSE,
                               FALSE,
                               FALSE,
                               DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_SWISS,
                               L"Tahoma"));
    return font.get();
}

HBRUSH GdiCache::brush(platform::Colour colour) {
    auto& brush = brushes_[colour];
    if (!brush) brush.reset(CreateSolidBrush(toColorRef(colour)));
    return brush.get();
}

HBITMAP GdiCache::picture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        // A missing resource stays null, and is not looked up again.
        HANDLE image = LoadImageW(GetModuleHandleW(nullptr),
                                  widen(name).c_str(),
                                  IMAGE_BITMAP,
                                  0,
                                  0,
                                  LR_CREATEDIBSECTION);
        it = pictures_.emplace(name, GdiObject<HBITMAP>(static_cast<HBITMAP>(image))).first;
    }
    return it->second.get();
}

}  // namespace win32
