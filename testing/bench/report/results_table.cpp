#include "testing/bench/report/results_table.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

// Three significant digits, and no fraction from 100 on: a small figure keeps the digits that
// tell it from its neighbours and from its resolution.
std::string number(double value) {
    char text[32];
    const double magnitude = value < 0 ? -value : value;
    const char* format = magnitude >= 100  ? "%.0f"
                         : magnitude >= 10 ? "%.1f"
                         : magnitude >= 1  ? "%.2f"
                                           : "%#.3g";
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the tables are in printf's formats
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string cell(const Summary& s, Row::Spread spread) {
    if (s.count == 0) return "-";
    const bool quartiles = spread == Row::Spread::Quartiles;
    const double low = quartiles ? s.lowerQuartile : s.minimum;
    const double high = quartiles ? s.upperQuartile : s.maximum;
    return number(s.median) + " [" + number(low) + "-" + number(high) + "]";
}

std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The ratio, with as many more digits as tell it from the goal where it would print as the goal.
std::string ratioText(double ratio, double goal) {
    std::string text = number(ratio);
    for (int digits = 4; text == number(goal) && ratio != goal && digits <= 8; ++digits) {
        char precise[32], goalText[32];
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): as in number()
        std::snprintf(precise, sizeof precise, "%#.*g", digits, ratio);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): as in number()
        std::snprintf(goalText, sizeof goalText, "%#.*g", digits, goal);
        if (std::string(precise) != goalText) text = precise;
    }
    return text;
}

// The ratio column and the goal column with its verdict.
struct Verdict {
    std::string ratio = "-";
    std::string goal;
};

Verdict judge(const Row& row) {
    Verdict v;
    v.goal = "<= " + number(row.goal);
    if (row.kind == Row::Goal::AtMost) {
        if (row.vantrel.count) v.goal += row.vantrel.median <= row.goal ? " ok" : " OVER";
        return v;
    }
    if (!row.vantrel.count || !row.yardstick.count || row.yardstick.median <= 0) return v;
    const double ratio = row.vantrel.median / row.yardstick.median;
    v.ratio = ratioText(ratio, row.goal);
    if (row.vantrel.median < row.resolution && row.yardstick.median < row.resolution)
        v.goal += " (both below the " + number(row.resolution) + " resolution)";
    else
        v.goal += ratio <= row.goal ? " ok" : " OVER";
    return v;
}

}  // namespace

std::string formatTable(const std::string& yardstickHeading, const std::vector<Row>& rows,
                        const std::string& informationHeading) {
    const bool information = !informationHeading.empty();
    std::vector<std::vector<std::string>> lines = {
        {"Figure", "Vantrel", yardstickHeading, "Ratio", "Goal"}};
    if (information) lines[0].push_back(informationHeading);
    for (const Row& row : rows) {
        const Verdict verdict = judge(row);
        lines.push_back({row.figure + ", " + row.unit,
                         cell(row.vantrel, row.spread),
                         cell(row.yardstick, row.spread),
                         verdict.ratio,
                         verdict.goal});
        if (information) lines.back().push_back(cell(row.information, row.spread));
    }
    std::vector<std::size_t> widths(lines[0].size(), 0);
    for (const auto& line : lines)
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    std::string table;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string text;
        for (std::size_t i = 0; i < lines[n].size(); ++i)
            text += padded(lines[n][i], widths[i] + 2);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        table += text + "\n";
        if (n == 0) table += std::string(text.size(), '-') + "\n";
    }
    return table;
}

}  // namespace bench
