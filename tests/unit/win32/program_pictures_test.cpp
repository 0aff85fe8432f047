// The pictures the layout names, loaded by name from the Vantrel.exe under test as the form host
// loads them: a name that the resource script spells otherwise shows no picture.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/Pictures.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/probe/vantrel_exe.h"

namespace {

TEST(ProgramPictures, EveryPictureTheLayoutNamesIsABitmapOfVantrelExe) {
    const win32::Module vantrel(
        LoadLibraryExW(win32::widen(probe::vantrelExe()).c_str(),
                       nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(vantrel) << probe::vantrelExe();
    for (const char* name : {PowerPointLogoPicture, SpyPicture, AutoResizePicture, SavePicture}) {
        SCOPED_TRACE(name);
        const win32::GdiObject<HBITMAP> picture(static_cast<HBITMAP>(LoadImageW(
            vantrel.get(), win32::widen(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        ASSERT_TRUE(picture);
        BITMAP described{};
        ASSERT_NE(GetObjectW(picture.get(), sizeof described, &described), 0);
        EXPECT_GT(described.bmWidth, 0);
        EXPECT_GT(described.bmHeight, 0);
    }
}

}  // namespace
