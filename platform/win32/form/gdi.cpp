#include "platform/win32/form/gdi.h"

#include "platform/win32/form/resource_ids.h"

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

namespace {
int resourceOf(platform::PictureId id) {
    switch (id) {
        case platform::PictureId::PowerPointLogo: return IDB_PPTLOGO;
        case platform::PictureId::Spy: return IDB_SPY;
        case platform::PictureId::AutoResize: return IDB_AUTORESIZE;
        case platform::PictureId::Save: return IDB_SAVE;
        case platform::PictureId::None: break;
    }
    return 0;
}
}  // namespace

HBITMAP GdiCache::picture(platform::PictureId id) {
    const int resource = resourceOf(id);
    if (resource == 0) return nullptr;
    auto it = pictures_.find(id);
    if (it == pictures_.end()) {
        // A missing resource stays null, and is not looked up again.
        HANDLE image = LoadImageW(GetModuleHandleW(nullptr),
                                  MAKEINTRESOURCEW(resource),
                                  IMAGE_BITMAP,
                                  0,
                                  0,
                                  LR_CREATEDIBSECTION);
        it = pictures_.emplace(id, GdiObject<HBITMAP>(static_cast<HBITMAP>(image))).first;
    }
    return it->second.get();
}

}  // namespace win32
