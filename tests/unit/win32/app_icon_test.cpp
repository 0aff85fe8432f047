// The notification area's icon, loaded from the Vantrel.exe under test as an image resource,
// through LoadIconMetric: this test program has common controls 6, as Vantrel.exe has them.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "platform/win32/form/app_icon.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_functions.h"
#include "platform/win32/text.h"
#include "testing/probe/vantrel_exe.h"

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // top-down, 32 bits each
};

// The icon's colour image (its mask where it has none); empty for no icon.
Image imageOf(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return {};
    const win32::GdiObject<HBITMAP> colour(info.hbmColor), mask(info.hbmMask);
    HBITMAP bitmap = info.hbmColor ? info.hbmColor : info.hbmMask;
    BITMAP described{};
    GetObjectW(bitmap, sizeof described, &described);
    Image image{described.bmWidth, described.bmHeight, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = image.width;
    format.bmiHeader.biHeight = -image.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const win32::ScreenDc screen(GetDC(nullptr));
    GetDIBits(screen.get(), bitmap, 0, image.height, image.pixels.data(), &format, DIB_RGB_COLORS);
    return image;
}

TEST(NotificationIcon, ComesFromLoadIconMetricAtTheSmallIconSize) {
    // As Vantrel.exe has it loaded from its start, before anything asks for the system's
    // functions.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    ASSERT_NE(win32::systemFunctions().loadIconMetric, nullptr)
        << "no LoadIconMetric: the test program is without common controls 6";
    const win32::Module vantrel(
        LoadLibraryExW(win32::widen(probe::vantrelExe()).c_str(),
                       nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(vantrel) << probe::vantrelExe();
    const int small = GetSystemMetrics(SM_CXSMICON);

    const win32::Icon scaled = win32::loadIconMetricSmall(vantrel.get());
    ASSERT_TRUE(scaled);
    const Image image = imageOf(scaled.get());
    EXPECT_EQ(image.width, small);
    EXPECT_EQ(image.height, small);
    // Vantrel's own, not the system's default, and what the notification area is given.
    const win32::Icon system(static_cast<HICON>(
        CopyImage(LoadIconW(nullptr, IDI_APPLICATION), IMAGE_ICON, small, small, 0)));
    EXPECT_NE(imageOf(system.get()).pixels, image.pixels);
    EXPECT_EQ(imageOf(win32::loadNotificationIcon(vantrel.get()).get()).pixels, image.pixels);

    // This program has no icon of its own: none from LoadIconMetric, the system's instead.
    EXPECT_FALSE(win32::loadIconMetricSmall(GetModuleHandleW(nullptr)));
    EXPECT_EQ(imageOf(win32::loadNotificationIcon().get()).pixels, imageOf(system.get()).pixels);
}

}  // namespace
