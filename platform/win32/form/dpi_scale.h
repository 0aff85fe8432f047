#pragma once
#include <cstdint>

#include "platform/geometry.h"

namespace win32 {

// The layout's figures are at 96 DPI; a window shows them at its monitor's DPI. Edges are
// scaled one by one, so controls that touch at 96 DPI still touch when scaled.
class DpiScale {
public:
    static constexpr int baseDpi = 96;

    constexpr DpiScale() = default;
    explicit constexpr DpiScale(int dpi) : dpi_(dpi > 0 ? dpi : baseDpi) {}

    constexpr int dpi() const { return dpi_; }

    // Rounded to the nearest pixel, halves away from zero.
    constexpr int length(int at96) const {
        const std::int64_t scaled = static_cast<std::int64_t>(at96) * dpi_;
        const std::int64_t half = baseDpi / 2;
        return static_cast<int>(scaled >= 0 ? (scaled + half) / baseDpi
                                            : (scaled - half) / baseDpi);
    }

    constexpr platform::Rect rect(const platform::Rect& at96) const {
        platform::Rect r;
        r.left = length(at96.left);
        r.top = length(at96.top);
        r.right = length(at96.right);
        r.bottom = length(at96.bottom);
        return r;
    }

private:
    int dpi_ = baseDpi;
};

}  // namespace win32
