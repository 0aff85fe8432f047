#include <gtest/gtest.h>

#include "platform/win32/form/dpi_scale.h"

namespace {

using win32::DpiScale;

TEST(DpiScaleTest, LengthsScaleByDpiOver96RoundingHalvesAway) {
    struct Case {
        int dpi, at96, expected;
    };
    const Case cases[] = {
        {96, 520, 520},
        {144, 520, 780},
        {144, 272, 408},
        {144, 11, 17},  // 16.5
        {144, 13, 20},
        {144, 1, 2},
        {120, 11, 14},
        {120, 2, 3},  // 13.75, 2.5
        {192, 19, 38},
        {168, 49, 86},
        {144, 0, 0},
        {144, -3, -5},  // 85.75, -4.5
        {0, 520, 520},
        {-1, 13, 13},  // an unknown DPI counts as 96
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at96 << " at " << c.dpi);
        EXPECT_EQ(DpiScale(c.dpi).length(c.at96), c.expected);
    }
}

TEST(DpiScaleTest, RectanglesScaleTheirEdgesSoNeighboursStillTouch) {
    const DpiScale scale(144);
    EXPECT_EQ(scale.rect({128, 4, 248, 23}), (platform::Rect{192, 6, 372, 35}));
    // Edit1 and its "+1" button sit side by side at 96 DPI and also at 144.
    const platform::Rect edit = scale.rect({155, 88, 221, 107});
    const platform::Rect plus = scale.rect({221, 88, 247, 107});
    EXPECT_EQ(edit.right, plus.left);
    EXPECT_EQ(scale.rect({0, 0, 520, 272}), (platform::Rect{0, 0, 780, 408}));
    EXPECT_EQ(DpiScale().rect({3, 29, 251, 158}), (platform::Rect{3, 29, 251, 158}));
}

}  // namespace
