#include "testing/field_check/report/report.h"

#include <algorithm>
#include <cctype>

namespace fieldcheck {
namespace {

bool separator(char c) { return c == '\\' || c == '/'; }

// A character that goes on with a file's name: the folder named so far is not the whole name.
bool continuesName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || byte >= 0x80 || c == '.' || c == '_' || c == '-' || c == '~';
}

// Whether the folder's path stands in the text at this place, ending where a name ends.
bool standsAt(const std::string& text, std::size_t at, const std::string& folder) {
    if (folder.empty() || text.size() - at < folder.size()) return false;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        const char a = text[at + i], b = folder[i];
        const bool same = separator(a) ? separator(b)
                                       : std::tolower(static_cast<unsigned char>(a)) ==
                                             std::tolower(static_cast<unsigned char>(b));
        if (!same) return false;
    }
    const std::size_t end = at + folder.size();
    return end == text.size() || !continuesName(text[end]);
}

// Every text of the report passes here on its way into a cell.
class Cells {
public:
    explicit Cells(const std::vector<HiddenFolder>& hidden) : hidden_(hidden) {}
    std::string text(const std::string& text) const {
        return cellText(withHiddenFolders(text, hidden_));
    }
    std::string lines(const std::vector<std::string>& lines) const {
        if (lines.empty()) return "-";
        std::string joined = text(lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) joined += "<br>" + text(lines[i]);
        return joined;
    }

private:
    const std::vector<HiddenFolder>& hidden_;
};

}  // namespace

std::string withHiddenFolders(const std::string& text, const std::vector<HiddenFolder>& hidden) {
    std::vector<HiddenFolder> longestFirst;
    for (HiddenFolder folder : hidden) {
        while (folder.path.size() > 1 && separator(folder.path.back())) folder.path.pop_back();
        if (!folder.path.empty()) longestFirst.push_back(folder);
    }
    std::stable_sort(longestFirst.begin(), longestFirst.end(), [](const auto& a, const auto& b) {
        return a.path.size() > b.path.size();
    });
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const auto folder =
            std::find_if(longestFirst.begin(), longestFirst.end(), [&](const HiddenFolder& f) {
                return standsAt(text, at, f.path);
            });
        if (folder == longestFirst.end()) {
            shown += text[at++];
        } else {
            shown += folder->shownAs;
            at += folder->path.size();
        }
    }
    return shown;
}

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
    const Cells cells(report.hidden);
    std::string text = "# Vantrel field check\n\n";
    if (!report.introduction.empty()) text += cells.text(report.introduction) + "\n\n";
    text += "| | |\n|---|---|\n";
    for (const Fact& fact : report.facts)
        text += "| " + cells.text(fact.label) + " | " + cells.text(fact.value) + " |\n";
    text +=
        "\n| # | Question | What was done | What came back | What it means for Vantrel |\n"
        "|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < report.rows.size(); ++i) {
        const Row& row = report.rows[i];
        text += "| " + std::to_string(i + 1) + " | " + cells.text(row.question) + " | " +
                cells.lines(row.done) + " | " + cells.lines(row.answers) + " | " +
                cells.lines(row.meaning) + " |\n";
    }
    if (!report.afterwards.empty()) {
        text += "\n## Afterwards\n\n";
        for (const std::string& line : report.afterwards) text += "- " + cells.text(line) + "\n";
    }
    return text;
}

}  // namespace fieldcheck
