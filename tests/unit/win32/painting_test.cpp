// Drawing the owner-drawn controls: the focus rectangle shows only on the focused control, and
// only where the system shows focus cues.
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "app/Pictures.h"
#include "platform/controls.h"
#include "platform/win32/form/painting.h"

namespace {

using platform::Control;
using platform::ControlKind;

// A control drawn into a bitmap of its own with the given DRAWITEMSTRUCT state.
class Drawing {
public:
    Drawing(int width, int height)
        : dc_(CreateCompatibleDC(nullptr)), width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
        selected_ = SelectObject(dc_.get(), bitmap_.get());
    }
    ~Drawing() { SelectObject(dc_.get(), selected_); }

    DRAWITEMSTRUCT item(UINT state) const {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hDC = dc_.get();
        item.rcItem = {0, 0, width_, height_};
        return item;
    }
    std::vector<std::uint32_t> pixels() const {
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits_);
        return {p, p + width_ * height_};
    }

private:
    win32::MemoryDc dc_;
    win32::GdiObject<HBITMAP> bitmap_;
    HGDIOBJ selected_ = nullptr;
    void* bits_ = nullptr;
    int width_, height_;
};

template <class Paint>
std::vector<std::uint32_t> drawn(UINT state, Paint&& paint) {
    Drawing drawing(120, 19);
    paint(drawing.item(state));
    return drawing.pixels();
}

TEST(PaintingTest, AFlatButtonShowsTheFocusRectangleOnlyWhereFocusCuesShow) {
    Control button{"Button1", ControlKind::FlatButton, nullptr};
    button.appearance.background = 0x4C4C4C;
    button.setCaption("Rightsize now!");
    win32::GdiCache gdi;
    const win32::ColourScheme colours;
    const auto paint = [&](const DRAWITEMSTRUCT& item) {
        win32::paintFlatButton(item, button, colours.of(button), gdi, win32::DpiScale(96));
    };
    const auto plain = drawn(0, paint);
    EXPECT_NE(drawn(ODS_FOCUS, paint), plain);
    EXPECT_EQ(drawn(ODS_FOCUS | ODS_NOFOCUSRECT, paint), plain);
}

TEST(PaintingTest, APictureThatSavesShowsTheFocusRectangleOnlyWhereFocusCuesShow) {
    Control bar{"Panel12", ControlKind::Panel, nullptr};
    bar.appearance.background = 0x464646;
    Control picture{"Image2", ControlKind::Picture, &bar};
    picture.appearance.picture = SavePicture;
    picture.appearance.tabStop = true;
    win32::GdiCache gdi;
    const win32::ColourScheme colours;
    const auto paint = [&](const DRAWITEMSTRUCT& item) {
        win32::paintPictureButton(item, picture, colours.of(picture), gdi, win32::DpiScale(96));
    };
    const auto plain = drawn(0, paint);
    EXPECT_NE(drawn(ODS_FOCUS, paint), plain);
    EXPECT_EQ(drawn(ODS_FOCUS | ODS_NOFOCUSRECT, paint), plain);
}

}  // namespace
