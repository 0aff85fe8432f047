#include "testing/bench/report/window_tree.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace bench {
namespace {

// The window styles the kinds are told apart by, as the system defines them.
constexpr unsigned long ChildStyle = 0x40000000;
constexpr unsigned long VisibleStyle = 0x10000000;
constexpr unsigned long ButtonTypeMask = 0x0F;
constexpr unsigned long StaticTypeMask = 0x1F;

struct TypeName {
    unsigned long type;
    const char* name;
};

constexpr TypeName ButtonTypes[] = {
    {0x0, "push button"},
    {0x1, "default push button"},
    {0x2, "check box"},
    {0x3, "automatic check box"},
    {0x7, "group box"},
    {0xB, "owner-drawn"},
};

constexpr TypeName StaticTypes[] = {
    {0x0, "text, word-wrapped"},
    {0x1, "text, centred"},
    {0x2, "text, right-aligned"},
    {0x3, "icon"},
    {0xC, "text, no word wrap"},
    {0xD, "owner-drawn"},
    {0xE, "bitmap"},
};

bool sameName(const std::string& a, const char* b) {
    const std::string other = b;
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <std::size_t N>
std::string typeName(const TypeName (&names)[N], unsigned long type) {
    for (const TypeName& each : names)
        if (each.type == type) return each.name;
    return "type " + std::to_string(type);
}

std::string kindOf(const TreeWindow& window) {
    std::string kind = window.className;
    if (sameName(window.className, "Button"))
        kind += ", " + typeName(ButtonTypes, window.style & ButtonTypeMask);
    else if (sameName(window.className, "Static"))
        kind += ", " + typeName(StaticTypes, window.style & StaticTypeMask);
    if (!(window.style & ChildStyle)) kind += ", popup";
    return kind;
}

std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

std::string hex(unsigned long value) {
    char text[16];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): one number in a fixed printf format
    std::snprintf(text, sizeof text, "0x%08lx", value);
    return text;
}

struct Counts {
    std::map<std::string, int> byKind;
    int children = 0;
    int visibleChildren = 0;
    int tools = 0;
};

Counts countsOf(const WindowTree& tree) {
    Counts counts;
    for (std::size_t i = 1; i < tree.size(); ++i) {
        const TreeWindow& window = tree[i];
        ++counts.byKind[kindOf(window)];
        if (window.style & ChildStyle) {
            ++counts.children;
            if (window.style & VisibleStyle) ++counts.visibleChildren;
        }
        if (window.tooltip >= 0) ++counts.tools;
    }
    return counts;
}

std::string padded(const std::string& text, std::size_t width, bool right) {
    const std::string fill(text.size() < width ? width - text.size() : 0, ' ');
    return right ? fill + text : text + fill;
}

}  // namespace

bool TreeWindow::operator==(const TreeWindow& other) const {
    return parent == other.parent && className == other.className && style == other.style &&
           exStyle == other.exStyle && left == other.left && top == other.top &&
           width == other.width && height == other.height && text == other.text &&
           tooltip == other.tooltip && toolFlags == other.toolFlags && toolText == other.toolText;
}

std::string serialise(const WindowTree& tree) {
    std::string text;
    for (const TreeWindow& w : tree) {
        const std::string fields[] = {std::to_string(w.parent),
                                      oneLine(w.className),
                                      hex(w.style),
                                      hex(w.exStyle),
                                      std::to_string(w.left),
                                      std::to_string(w.top),
                                      std::to_string(w.width),
                                      std::to_string(w.height),
                                      std::to_string(w.tooltip),
                                      hex(w.toolFlags),
                                      oneLine(w.text),
                                      oneLine(w.toolText)};
        for (const std::string& field : fields) text += field + '\t';
        text.back() = '\n';
    }
    return text;
}

int firstDifference(const WindowTree& program, const WindowTree& yardstick) {
    const std::size_t common = std::min(program.size(), yardstick.size());
    for (std::size_t i = 0; i < common; ++i) {
        TreeWindow mine = yardstick[i];
        if (i == 0) mine.className = program[0].className;
        if (!(mine == program[i])) return static_cast<int>(i);
    }
    return program.size() == yardstick.size() ? -1 : static_cast<int>(common);
}

std::string compareTrees(const WindowTree& program, const WindowTree& yardstick) {
    const Counts a = countsOf(program), b = countsOf(yardstick);
    std::map<std::string, std::pair<int, int>> kinds;
    for (const auto& [kind, n] : a.byKind) kinds[kind].first = n;
    for (const auto& [kind, n] : b.byKind) kinds[kind].second = n;
    std::vector<std::vector<std::string>> lines = {
        {"Windows of the main window", "Vantrel", "Yardstick"}};
    for (const auto& [kind, n] : kinds)
        lines.push_back({kind, std::to_string(n.first), std::to_string(n.second)});
    const auto withPart = [](int all, int part) {
        return std::to_string(all) + " (" + std::to_string(part) + ")";
    };
    lines.push_back({"child windows (visible)",
                     withPart(a.children, a.visibleChildren),
                     withPart(b.children, b.visibleChildren)});
    lines.push_back({"tools in tooltip windows", std::to_string(a.tools), std::to_string(b.tools)});
    std::size_t first = 0, others = 0;
    for (const auto& line : lines) {
        first = std::max(first, line[0].size());
        others = std::max({others, line[1].size(), line[2].size()});
    }
    std::string text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string line = padded(lines[n][0], first + 2, false) +
                                 padded(lines[n][1], others, true) + "  " +
                                 padded(lines[n][2], others + 2, true);
        text += line + "\n";
        if (n == 0) text += std::string(line.size(), '-') + "\n";
    }
    const int difference = firstDifference(program, yardstick);
    if (difference < 0)
        text += "The same tree: class, styles, place, parent, text and tool of all " +
                std::to_string(program.size()) + " windows.\n";
    else if (difference == 0)
        text += "The main windows differ.\n";
    else if (static_cast<std::size_t>(difference) < std::min(program.size(), yardstick.size()))
        text += "The trees differ from window " + std::to_string(difference) + " (" +
                kindOf(program[difference]) + " \"" + program[difference].text + "\") on.\n";
    else
        text += "The trees differ: " + std::to_string(program.size()) + " windows against " +
                std::to_string(yardstick.size()) + ".\n";
    return text;
}

}  // namespace bench
