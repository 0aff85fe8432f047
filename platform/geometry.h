#pragma once
#include <cstdint>

namespace platform {

// Screen or client rectangle; width and height follow from the corners.
struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

struct Point {
    std::int32_t x = 0, y = 0;
};

// 0xRRGGBB
using Colour = std::uint32_t;

}  // namespace platform
