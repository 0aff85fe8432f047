#include "testing/field_check/report/report.h"

#include <cctype>

namespace fieldcheck {
namespace {

std::string cell(const std::vector<std::string>& lines) {
    if (lines.empty()) return "-";
    std::string text = cellText(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) text += "<br>" + cellText(lines[i]);
    return text;
}

}  // namespace

std::string cellText(const std::string& text) {
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '|': safe += "\\|"; break;
            // Only before punctuation does a backslash escape anything: "C:\Talks" stays as it is.
            case '\\':
                safe += i + 1 < text.size() && std::ispunct(static_cast<unsigned char>(text[i + 1]))
                            ? "\\\\"
                            : "\\";
                break;
            case '<': safe += "&lt;"; break;
            case '>': safe += "&gt;"; break;
            case '&': safe += "&amp;"; break;
            case '\r': break;
            case '\n': safe += "<br>"; break;
            default: safe += c;
        }
    }
    return safe;
}

std::string markdown(const Report& report) {
    std::string text = "# Vantrel field check\n\n| | |\n|---|---|\n";
    for (const Fact& fact : report.facts)
        text += "| " + cellText(fact.label) + " | " + cellText(fact.value) + " |\n";
    text +=
        "\n| # | Question | What was done | What came back | What it means for Vantrel |\n"
        "|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const Row& row = report.rows[i];
        text += "| " + std::to_string(i + 1) + " | " + cellText(row.question) + " | " +
                cell(row.done) + " | " + cell(row.answers) + " | " + cell(row.meaning) + " |\n";
    }
    if (!report.afterwards.empty()) {
        text += "\n## Afterwards\n\n";
        for (const std::string& line : report.afterwards) text += "- " + cellText(line) + "\n";
    }
    return text;
}

}  // namespace fieldcheck
