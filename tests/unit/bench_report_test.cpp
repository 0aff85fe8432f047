// The arithmetic behind the benchmark tables: stamps, pairing presses with answers, summaries,
// verdicts, and the window trees that the yardstick copies from Vantrel.
#include <algorithm>

#include <gtest/gtest.h>

#include "testing/bench/report/results_table.h"
#include "testing/bench/report/stamps.h"
#include "testing/bench/report/summary.h"
#include "testing/bench/report/window_tree.h"

namespace {

using bench::Row;
using bench::Stamp;
using bench::TreeWindow;
using bench::WindowTree;

std::vector<Stamp> stamps(std::initializer_list<std::pair<const char*, std::int64_t>> list) {
    std::vector<Stamp> out;
    for (const auto& [entry, ticks] : list) out.push_back({entry, ticks});
    return out;
}

TEST(Stamps, ParseEntriesWithSpacesAndSkipLinesWithoutTicks) {
    const std::vector<Stamp> parsed =
        bench::parseStamps("Version 10\nput Visible 25\nbroken\nnext 7");
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[1].entry, "put Visible");
    EXPECT_EQ(parsed[1].ticks, 25);
    EXPECT_EQ(parsed[2].entry, "next");
    EXPECT_TRUE(bench::parseStamps("").empty());
}

TEST(Stamps, BurstsSplitAtLongPauses) {
    const auto bursts = bench::splitIntoBursts(
        stamps({{"a", 0}, {"b", 5}, {"c", 100}, {"d", 104}, {"e", 300}}), 10);
    ASSERT_EQ(bursts.size(), 3u);
    EXPECT_EQ(bursts[0].size(), 2u);
    EXPECT_EQ(bursts[1].front().entry, "c");
    EXPECT_EQ(bursts[2].size(), 1u);
}

TEST(Stamps, PressesPairWithTheAnswersTheyCaused) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> presses;
        std::vector<Stamp> stamps;
        std::vector<std::int64_t> delays;
    };
    const Case cases[] = {
        {"each answered in its gap",
         {100, 200, 300},
         stamps({{"next", 50}, {"View", 105}, {"next", 110}, {"next", 230}, {"next", 305}}),
         {10, 30, 5}},
        {"one held up past the next press",
         {100, 200, 300},
         stamps({{"next", 220}, {"next", 240}, {"next", 330}}),
         {120, 40, 30}},
        {"one lost", {100, 200, 300}, stamps({{"next", 120}, {"next", 330}}), {20, -1, 30}},
        {"none", {100}, {}, {-1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bench::delaysToEntry(c.presses, c.stamps, "next"), c.delays) << c.what;
}

TEST(Summary, MedianQuartilesAndRange) {
    const bench::Summary s = bench::summarise({9, 1, 5, 3, 7});
    EXPECT_EQ(s.count, 5u);
    EXPECT_DOUBLE_EQ(s.median, 5);
    EXPECT_DOUBLE_EQ(s.lowerQuartile, 3);
    EXPECT_DOUBLE_EQ(s.upperQuartile, 7);
    EXPECT_DOUBLE_EQ(s.minimum, 1);
    EXPECT_DOUBLE_EQ(s.maximum, 9);
    EXPECT_DOUBLE_EQ(bench::summarise({1, 2}).median, 1.5);
    EXPECT_EQ(bench::summarise({}).count, 0u);
}

// Runs of spaces as one, so that a line can be found whatever the widths of its columns.
std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// The line of the table that starts with the figure.
std::string lineOf(const std::string& table, const std::string& figure) {
    const std::size_t start = table.find("\n" + figure);
    if (start == std::string::npos) return "";
    return table.substr(start + 1, table.find('\n', start + 1) - start - 1);
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ResultsTable, RatioOfMediansAgainstTheGoal) {
    const std::string table = bench::formatTable(
        "Limit",
        {{"Fast",
          "ms",
          bench::summarise({10, 11, 12}),
          bench::summarise({10}),
          bench::Row::Spread::Range},
         {"Slow", "ms", bench::summarise({30}), bench::summarise({20}), bench::Row::Spread::Range},
         {"Unmeasured",
          "s",
          bench::summarise({1}),
          bench::summarise({}),
          bench::Row::Spread::Range}});
    EXPECT_NE(table.find("11.0 [10.0-12.0]  10.0 [10.0-10.0]"), std::string::npos) << table;
    EXPECT_NE(table.find("1.10   <= 1.10 ok"), std::string::npos) << table;
    EXPECT_NE(table.find("1.50   <= 1.10 OVER"), std::string::npos) << table;
    EXPECT_NE(table.find("Unmeasured, s"), std::string::npos) << table;
}

TEST(ResultsTable, ARatioThatWouldPrintAsTheGoalGetsTheDigitsThatTellItApart) {
    struct Case {
        const char* what;
        double vantrel, yardstick;
        std::string lineEnd;
    };
    const Case cases[] = {
        {"just over", 250, 227, "1.101 <= 1.10 OVER"},
        {"just under", 10.996, 10, "1.0996 <= 1.10 ok"},
        {"on the goal", 11, 10, " 1.10 <= 1.10 ok"},
        {"clearly apart", 12, 10, " 1.20 <= 1.10 OVER"},
    };
    for (const Case& c : cases) {
        const Row row{"Start-up",
                      "ms",
                      bench::summarise({c.vantrel}),
                      bench::summarise({c.yardstick}),
                      Row::Spread::Range};
        const std::string table = bench::formatTable("Yardstick", {row});
        EXPECT_TRUE(endsWith(squeezed(lineOf(table, "Start-up")), c.lineEnd))
            << c.what << ": " << table;
    }
}

TEST(ResultsTable, AGoalOfItsOwnJudgesTheMedianAlone) {
    struct Case {
        const char* what;
        std::vector<double> values;
        std::string lineEnd;
    };
    const Case cases[] = {
        {"under the limit", {380}, "-      <= 512 ok"},
        {"at the limit", {512}, "-      <= 512 ok"},
        {"over it", {600}, "-      <= 512 OVER"},
        {"not measured", {}, "-      <= 512"},
    };
    for (const Case& c : cases) {
        Row row{"Exe size", "KB", bench::summarise(c.values)};
        row.kind = Row::Goal::AtMost;
        row.goal = 512;
        const std::string line = lineOf(bench::formatTable("Yardstick", {row}), "Exe size");
        EXPECT_TRUE(endsWith(line, c.lineEnd)) << c.what << ": " << line;
    }
}

TEST(ResultsTable, ARatioOfFiguresBothBelowTheResolutionGetsNoVerdict) {
    struct Case {
        const char* what;
        double vantrel, yardstick;
        double resolution;
        std::string lineEnd;
    };
    const Case cases[] = {
        {"both below",
         0.0036,
         0.0025,
         0.004,
         "0.00360 [0.00360-0.00360]  0.00250 [0.00250-0.00250]  1.44   <= 1.10 (both below the "
         "0.00400 resolution)"},
        {"one at it", 0.004, 0.0025, 0.004, "1.60   <= 1.10 OVER"},
        {"both above", 0.08, 0.075, 0.004, "1.07   <= 1.10 ok"},
        {"no resolution given", 0.0036, 0.0025, 0, "1.44   <= 1.10 OVER"},
    };
    for (const Case& c : cases) {
        Row row{"Idle CPU",
                "s",
                bench::summarise({c.vantrel}),
                bench::summarise({c.yardstick}),
                Row::Spread::Range};
        row.resolution = c.resolution;
        const std::string line = lineOf(bench::formatTable("Yardstick", {row}), "Idle CPU");
        EXPECT_TRUE(endsWith(line, c.lineEnd)) << c.what << ": " << line;
    }
}

TEST(ResultsTable, InformationColumnOnlyWithAHeading) {
    Row row{"Start-up", "ms", bench::summarise({230}), bench::summarise({210}), Row::Spread::Range};
    row.information = bench::summarise({130, 120, 150});
    const std::string with = bench::formatTable("Yardstick", {row}, "One window (information)");
    EXPECT_NE(with.find("Goal        One window (information)"), std::string::npos) << with;
    EXPECT_TRUE(endsWith(lineOf(with, "Start-up"), "<= 1.10 ok  130 [120-150]")) << with;
    const std::string without = bench::formatTable("Yardstick", {row});
    EXPECT_EQ(without.find("information"), std::string::npos) << without;
    EXPECT_TRUE(endsWith(lineOf(without, "Start-up"), "<= 1.10 ok")) << without;
}

constexpr unsigned long Child = 0x40000000, Visible = 0x10000000;

// A main window with a tooltip window, a panel and in it an owner-drawn button with a tool and
// a hidden label.
WindowTree smallTree() {
    WindowTree tree(5);
    tree[0] = {-1, "TForm1", 0x16CA0000, 0x10000, 0, 0, 520, 272, "Calvetta V2.4"};
    tree[1] = {0, "tooltips_class32", 0x80000003, 0x8, 0, 0, 0, 0, ""};
    tree[2] = {0, "VantrelPanel", Child | Visible, 0, 0, 0, 520, 53, ""};
    tree[3] = {2, "Button", Child | Visible | 0xB, 0, 497, 8, 20, 21, "."};
    tree[3].tooltip = 1;
    tree[3].toolFlags = 0x11;
    tree[3].toolText = "Send to tray";
    tree[4] = {2, "Static", Child | 0xC, 0, 4, 90, 120, 17, "\"Next Slide\"\tkey"};
    return tree;
}

TEST(WindowTree, SerialisedALineAWindowWithTabsInTextsAsSpaces) {
    const std::string text = bench::serialise(smallTree());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << text;
    EXPECT_NE(text.find("2\tButton\t0x5000000b\t0x00000000\t497\t8\t20\t21\t1\t0x00000011\t.\t"
                        "Send to tray\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\t\"Next Slide\" key\t\n"), std::string::npos) << text;
    EXPECT_EQ(
        text.substr(0, text.find('\n')),
        "-1\tTForm1\t0x16ca0000\t0x00010000\t0\t0\t520\t272\t-1\t0x00000000\tCalvetta V2.4\t");
}

TEST(WindowTree, FirstDifferenceIgnoresOnlyTheMainWindowsClass) {
    struct Case {
        const char* what;
        void (*change)(WindowTree&);
        int difference;
    };
    const Case cases[] = {
        {"the same", [](WindowTree&) {}, -1},
        {"another main window class", [](WindowTree& t) { t[0].className = "MinimalWindow"; }, -1},
        {"another client size", [](WindowTree& t) { t[0].height = 300; }, 0},
        {"a child moved", [](WindowTree& t) { t[3].left = 496; }, 3},
        {"a child shown", [](WindowTree& t) { t[4].style |= Visible; }, 4},
        {"a tool missing", [](WindowTree& t) { t[3].tooltip = -1; }, 3},
        {"another parent", [](WindowTree& t) { t[4].parent = 0; }, 4},
        {"a window fewer", [](WindowTree& t) { t.pop_back(); }, 4},
    };
    for (const Case& c : cases) {
        WindowTree yardstick = smallTree();
        c.change(yardstick);
        EXPECT_EQ(bench::firstDifference(smallTree(), yardstick), c.difference) << c.what;
    }
}

TEST(WindowTree, ComparisonCountsKindsAndSaysWhetherTheTreesAreTheSame) {
    WindowTree yardstick = smallTree();
    yardstick[0].className = "MinimalWindow";
    const std::string same = bench::compareTrees(smallTree(), yardstick);
    EXPECT_NE(squeezed(same).find("Button, owner-drawn 1 1"), std::string::npos) << same;
    EXPECT_NE(squeezed(same).find("Static, text, no word wrap 1 1"), std::string::npos) << same;
    EXPECT_NE(squeezed(same).find("tooltips_class32, popup 1 1"), std::string::npos) << same;
    EXPECT_NE(squeezed(same).find("child windows (visible) 3 (2) 3 (2)"), std::string::npos)
        << same;
    EXPECT_NE(squeezed(same).find("tools in tooltip windows 1 1"), std::string::npos) << same;
    EXPECT_TRUE(endsWith(same,
                         "The same tree: class, styles, place, parent, text and tool of all "
                         "5 windows.\n"))
        << same;

    yardstick[3].style = Child | Visible;  // a push button instead
    const std::string differs = bench::compareTrees(smallTree(), yardstick);
    EXPECT_NE(squeezed(differs).find("Button, owner-drawn 1 0"), std::string::npos) << differs;
    EXPECT_NE(squeezed(differs).find("Button, push button 0 1"), std::string::npos) << differs;
    EXPECT_TRUE(
        endsWith(differs, "The trees differ from window 3 (Button, owner-drawn \".\") on.\n"))
        << differs;
    yardstick = smallTree();
    yardstick[0].width = 400;
    EXPECT_TRUE(
        endsWith(bench::compareTrees(smallTree(), yardstick), "The main windows differ.\n"));
    yardstick = smallTree();
    yardstick.pop_back();
    EXPECT_TRUE(endsWith(bench::compareTrees(smallTree(), yardstick),
                         "The trees differ: 5 windows against 4.\n"));
}

}  // namespace
