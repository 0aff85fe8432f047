#pragma once
#include <string>
#include <vector>

namespace fieldcheck {

// One question of the check as its row of the report: what the check did, what came back, and
// what that means for Vantrel. Each list is shown one item a line.
struct Row {
    std::string question;
    std::vector<std::string> done;
    std::vector<std::string> answers;
    std::vector<std::string> meaning;
};

// A fact about the machine or the run, shown above the rows: "Windows", "10.0 build 22631.3447".
struct Fact {
    std::string label;
    std::string value;
};

struct Report {
    std::vector<Fact> facts;
    std::vector<Row> rows;                // numbered from 1 in their order
    std::vector<std::string> afterwards;  // how the check left the machine
};

// The report as one Markdown document: a table of the facts, one table row per question, and
// what was done afterwards. Any text is safe in a cell: its own lines, bars and angle brackets
// are kept as text.
std::string markdown(const Report& report);

// Text as it is safe inside one cell of a Markdown table.
std::string cellText(const std::string& text);

}  // namespace fieldcheck
