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

// A folder whose path the report never shows, and what it shows in its place: the user's
// profile ("%USERPROFILE%"), whose path names the user, and the check's own ("<check folder>").
struct HiddenFolder {
    std::string path;
    std::string shownAs;
};

struct Report {
    std::string introduction;  // what the check does, above the facts
    std::vector<Fact> facts;
    std::vector<Row> rows;                // numbered from 1 in their order
    std::vector<std::string> afterwards;  // how the check left the machine
    std::vector<HiddenFolder> hidden;
};

// The report as one Markdown document: the introduction, a table of the facts, one table row per
// question, and what was done afterwards. Any text is safe in a cell: its own lines, bars and angle
// brackets are kept as text, and the hidden folders' paths are replaced wherever they stand.
std::string markdown(const Report& report);

// The text with each hidden folder's path, and every path inside it, starting with what the
// folder is shown as. Paths compare much as Windows compares them: ASCII letters without regard
// to case, and either slash; and only where the folder's name ends, not before a letter, a digit,
// ".", "_", "-" or "~" (C:\Users\Ann is not in C:\Users\Anna). The longest path goes first, so a
// folder inside another keeps its name.
std::string withHiddenFolders(const std::string& text, const std::vector<HiddenFolder>& hidden);

// Text as it is safe inside one cell of a Markdown table.
std::string cellText(const std::string& text);

}  // namespace fieldcheck
