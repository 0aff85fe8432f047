#include "testing/field_check/report/figures.h"

#include <iomanip>
#include <sstream>

namespace fieldcheck {
namespace {

std::string fixed(double value, int decimals) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

}  // namespace

std::string milliseconds(double ms) { return fixed(ms, ms < 1000 ? 1 : 0) + " ms"; }

std::string summaryText(const bench::Summary& summary) {
    if (summary.count == 0) return "no rounds";
    return "median " + milliseconds(summary.median) + ", quartiles " +
           fixed(summary.lowerQuartile, 1) + "-" + milliseconds(summary.upperQuartile) + ", " +
           std::to_string(summary.count) + " rounds";
}

std::string ratioText(double numerator, double denominator) {
    return denominator > 0 ? fixed(numerator / denominator, 2) : "-";
}

std::string hexText(std::uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::uppercase << std::hex << std::setw(8) << std::setfill('0') << value;
    return text.str();
}

std::string rectText(const platform::Rect& rect) {
    return std::to_string(rect.width()) + " x " + std::to_string(rect.height()) + " at (" +
           std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")";
}

}  // namespace fieldcheck
