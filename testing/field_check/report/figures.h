#pragma once
#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "testing/bench/report/summary.h"

namespace fieldcheck {

// A time as the report shows it: "12.3 ms", one decimal below a second.
std::string milliseconds(double ms);

// "median 1.2 ms, quartiles 1.0-1.5 ms, 50 rounds"; "no rounds" for none.
std::string summaryText(const bench::Summary& summary);

// The ratio of two medians as "1.07"; "-" when the second is 0.
std::string ratioText(double numerator, double denominator);

// "0x000A04F2": a window's handle or another number the system hands out, 8 digits at least.
std::string hexText(std::uint64_t value);

// "1188 x 720 at (60, 40)".
std::string rectText(const platform::Rect& rect);

}  // namespace fieldcheck
