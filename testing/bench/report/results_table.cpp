#include "testing/bench/report/results_table.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

std::string number(double value) {
    char text[32];
    const double magnitude = value < 0 ? -value : value;
    const char* format = magnitude >= 100  ? "%.0f"
                         : magnitude >= 10 ? "%.1f"
                         : magnitude >= 1  ? "%.2f"
                                           : "%.3f";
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

}  // namespace

std::string formatTable(const std::string& limitHeading, const std::vector<Row>& rows) {
    std::vector<std::vector<std::string>> lines = {
        {"Figure", "Vantrel", limitHeading, "Ratio", "Goal"}};
    for (const Row& row : rows) {
        std::string ratio = "-", verdict;
        if (row.vantrel.count && row.limit.count && row.limit.median > 0) {
            const double r = row.vantrel.median / row.limit.median;
            ratio = number(r);
            verdict = r <= row.goal ? " ok" : " OVER";
        }
        lines.push_back({row.figure + ", " + row.unit,
                         cell(row.vantrel, row.spread),
                         cell(row.limit, row.spread),
                         ratio,
                         "<= " + number(row.goal) + verdict});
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
