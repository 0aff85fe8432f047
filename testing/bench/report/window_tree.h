#pragma once
#include <string>
#include <vector>

namespace bench {

// One window of a program's main window as the benchmark reads it from the running program.
struct TreeWindow {
    int parent = -1;  // its parent's index, or its owner's for a popup; -1: the main window
    std::string className;
    unsigned long style = 0;
    unsigned long exStyle = 0;
    // A child's place in its parent's client area; the main window's client size; nothing for a
    // popup, which the system places.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;
    int tooltip = -1;  // the index of the tooltip window that has a tool for it; -1: none
    unsigned long toolFlags = 0;
    std::string toolText{};

    bool operator==(const TreeWindow& other) const;
};

// The main window first, then the popups it owns and its child windows, each after its parent
// and in the order of its siblings.
using WindowTree = std::vector<TreeWindow>;

// What the yardstick reads to build the same tree: a line a window, its fields between tabs, in
// the order of TreeWindow. Tabs and line breaks in the texts become spaces.
std::string serialise(const WindowTree& tree);

// The first window in which the trees differ, the main windows in everything but their class;
// -1 when they are the same.
int firstDifference(const WindowTree& program, const WindowTree& yardstick);

// Both trees counted by kind of window (class, and the type of a button or static; popups apart),
// their visible child windows and their tools, then whether they are the same.
std::string compareTrees(const WindowTree& program, const WindowTree& yardstick);

}  // namespace bench
