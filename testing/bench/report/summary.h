#pragma once
#include <cstddef>
#include <vector>

namespace bench {

// The middle and the spread of a set of measurements.
struct Summary {
    std::size_t count = 0;
    double median = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
    double minimum = 0;
    double maximum = 0;
};

// Quartiles by linear interpolation between the sorted values; all zero for no values.
Summary summarise(std::vector<double> values);

}  // namespace bench
