#include "testing/bench/report/summary.h"

#include <algorithm>

namespace bench {
namespace {

double quantile(const std::vector<double>& sorted, double q) {
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + (sorted[above] - sorted[below]) * fraction;
}

}  // namespace

Summary summarise(std::vector<double> values) {
    Summary summary;
    if (values.empty()) return summary;
    std::sort(values.begin(), values.end());
    summary.count = values.size();
    summary.median = quantile(values, 0.5);
    summary.lowerQuartile = quantile(values, 0.25);
    summary.upperQuartile = quantile(values, 0.75);
    summary.minimum = values.front();
    summary.maximum = values.back();
    return summary;
}

}  // namespace bench
