#include "platform/win32/form/painting.h"

#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace win32 {

namespace {

bool showsFocus(const DRAWITEMSTRUCT& item) {
    return (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
}

// The dotted rectangle inverts what is under it, so it shows on any colour; the device
// context's text and background colours must be black and white for that.
void drawFocusRectangle(HDC dc, const RECT& box) {
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &box);
    SetTextColor(dc, text);
    SetBkColor(dc, background);
}

UINT labelFormat(const platform::Control& label) {
    return DT_NOPREFIX | DT_LEFT | (label.appearance.wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
}

}  // namespace

void paintFlatButton(const DRAWITEMSTRUCT& item, const platform::Control& button,
                     const ControlColours& colours, GdiCache& gdi, DpiScale scale) {
    const platform::Appearance& look = button.appearance;
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    const bool focusShown = showsFocus(item);
    FillRect(dc, &box, gdi.brush(focusShown ? colours.focusBorder : colours.border));
    const int border = scale.length(1 + look.bevelWidth);
    InflateRect(&box, -border, -border);
    FillRect(dc, &box, gdi.brush(colours.background));
    if (focusShown) {
        RECT cue = box;
        InflateRect(&cue, -1, -1);
        drawFocusRectangle(dc, cue);
    }

    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    if (item.itemState & ODS_SELECTED) OffsetRect(&box, 1, 1);
    const SelectedObject font(dc, gdi.font(scale.length(look.fontHeight)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, toColorRef(disabled ? colours.disabledText : colours.text));
    const std::wstring caption = widen(button.caption());
    DrawTextW(dc,
              caption.c_str(),
              static_cast<int>(caption.size()),
              &box,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void paintLabel(const DRAWITEMSTRUCT& item, const platform::Control& label,
                const ControlColours& colours, GdiCache& gdi, DpiScale scale) {
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    FillRect(dc, &box, gdi.brush(colours.behind));
    const SelectedObject font(dc, gdi.font(scale.length(label.appearance.fontHeight)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, toColorRef(colours.text));
    const std::wstring text = widen(label.caption());
    const int length = static_cast<int>(text.size());
    const UINT format = labelFormat(label);
    if (label.appearance.centreVertically) {
        RECT needed = box;
        DrawTextW(dc, text.c_str(), length, &needed, format | DT_CALCRECT);
        const int spare = (box.bottom - box.top) - (needed.bottom - needed.top);
        if (spare > 0) box.top += spare / 2;
    }
    DrawTextW(dc, text.c_str(), length, &box, format);
}

void paintPicture(HDC dc, const RECT& box, HBITMAP bitmap, bool stretch, DpiScale scale) {
    if (!bitmap) return;
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info)) return;
    const MemoryDc source(CreateCompatibleDC(dc));
    if (!source) return;
    const SelectedObject picture(source.get(), bitmap);
    const int width = box.right - box.left, height = box.bottom - box.top;
    RECT target = box;
    if (!stretch) {
        const int shownWidth = scale.length(info.bmWidth),
                  shownHeight = scale.length(info.bmHeight);
        target.left += (width - shownWidth) / 2;
        target.top += (height - shownHeight) / 2;
        target.right = target.left + shownWidth;
        target.bottom = target.top + shownHeight;
    }
    const int targetWidth = target.right - target.left, targetHeight = target.bottom - target.top;
    if (targetWidth == info.bmWidth && targetHeight == info.bmHeight) {
        BitBlt(dc, target.left, target.top, targetWidth, targetHeight, source.get(), 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc,
                   target.left,
                   target.top,
                   targetWidth,
                   targetHeight,
                   source.get(),
                   0,
                   0,
                   info.bmWidth,
                   info.bmHeight,
                   SRCCOPY);
    }
}

void paintPictureButton(const DRAWITEMSTRUCT& item, const platform::Control& picture,
                        const ControlColours& colours, GdiCache& gdi, DpiScale scale) {
    FillRect(item.hDC, &item.rcItem, gdi.brush(colours.behind));
    paintPicture(item.hDC,
                 item.rcItem,
                 gdi.picture(picture.appearance.picture),
                 picture.appearance.stretch,
                 scale);
    if (showsFocus(item)) drawFocusRectangle(item.hDC, item.rcItem);
}

void paintPanelCaption(HDC dc, const RECT& box, const platform::Control& panel,
                       platform::Colour text, GdiCache& gdi, DpiScale scale) {
    if (panel.caption().empty()) return;
    const SelectedObject font(dc, gdi.font(scale.length(panel.appearance.fontHeight)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, toColorRef(text));
    const std::wstring caption = widen(panel.caption());
    RECT area = box;
    DrawTextW(dc,
              caption.c_str(),
              static_cast<int>(caption.size()),
              &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

SIZE measureText(const platform::Control& label, int wrapWidth, GdiCache& gdi, DpiScale scale) {
    const ScreenDc dc = screenDc();
    const SelectedObject font(dc.get(), gdi.font(scale.length(label.appearance.fontHeight)));
    const std::wstring text = widen(label.caption().empty() ? std::string(" ") : label.caption());
    RECT box{0, 0, wrapWidth > 0 ? wrapWidth : 0, 0};
    UINT format = labelFormat(label) | DT_CALCRECT;
    if (wrapWidth <= 0) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE;
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &box, format);
    return {box.right - box.left, box.bottom - box.top};
}

}  // namespace win32
