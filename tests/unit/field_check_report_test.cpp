// The field check's report: any text PowerPoint or the system hands back stays in its cell, every
// question keeps its row, and figures read the same way everywhere.
#include <gtest/gtest.h>

#include <sstream>

#include "testing/field_check/report/figures.h"
#include "testing/field_check/report/report.h"

namespace {

using fieldcheck::Report;
using fieldcheck::Row;

// The cells of one table line: split at the bars that are not escaped.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            cell += line.substr(i, 2);
            ++i;
        } else if (line[i] == '|') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FieldCheckReport, TextsOfEveryKindStayInTheirCell) {
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"Found Microsoft PowerPoint - (Version 16.0, build 17328, Office 2016, 2019, 365)",
         "Found Microsoft PowerPoint - (Version 16.0, build 17328, Office 2016, 2019, 365)"},
        {"a | b", "a \\| b"},
        {"two\nlines\r\n", "two<br>lines<br>"},
        {"<br> & <b>", "&lt;br&gt; &amp; &lt;b&gt;"},
        {"C:\\Talks\\Q&A.pptx", "C:\\Talks\\Q&amp;A.pptx"},
        {R"(a\|b)", R"(a\\\|b)"},
        {"ends in \\", "ends in \\"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fieldcheck::cellText(c.text), c.cell);
        Report report;
        report.rows.push_back({c.text, {c.text, "second"}, {}, {c.text}});
        const std::vector<std::string> lines = linesOf(fieldcheck::markdown(report));
        const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("| 1 |", 0) == 0;
        });
        ASSERT_NE(row, lines.end());
        const std::vector<std::string> cells = cellsOf(*row);
        ASSERT_EQ(cells.size(), 5u) << *row;
        EXPECT_EQ(cells[2], " " + std::string(c.cell) + "<br>second ");
        EXPECT_EQ(cells[3], " - ");
    }
}

TEST(FieldCheckReport, EveryQuestionHasItsNumberedRowBelowTheFacts) {
    Report report;
    report.introduction = "It starts PowerPoint | asks.";
    report.facts = {{"Windows", "10.0 build 22631.3447"}, {"Display scaling", "150 % (144 DPI)"}};
    report.rows = {{"Finding PowerPoint", {"started it"}, {"frame after 812 ms"}, {"found"}},
                   {"Busy", {}, {"0x80010001"}, {}}};
    report.afterwards = {"PowerPoint quit | ended after 1.2 s"};
    const std::string text = fieldcheck::markdown(report);
    const std::vector<std::string> lines = linesOf(text);
    const auto at = [&](const std::string& start) {
        return std::find_if(lines.begin(),
                            lines.end(),
                            [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
               lines.begin();
    };
    EXPECT_EQ(lines.front(), "# Vantrel field check");
    EXPECT_LT(at("It starts PowerPoint \\| asks."), at("| Windows | 10.0 build 22631.3447 |"));
    EXPECT_LT(at("| Windows | 10.0 build 22631.3447 |"), at("| Display scaling |"));
    EXPECT_LT(at("| Display scaling |"), at("| # | Question |"));
    EXPECT_LT(at("| # | Question |"), at("| 1 | Finding PowerPoint | started it |"));
    EXPECT_LT(at("| 1 |"), at("| 2 | Busy | - | 0x80010001 | - |"));
    EXPECT_LT(at("| 2 |"), at("- PowerPoint quit \\| ended after 1.2 s"));
    EXPECT_LT(static_cast<std::size_t>(at("- PowerPoint quit")), lines.size());
}

// The user's profile names the user, and the check's folder is often inside it: neither path
// reaches the report, whatever text carries it (an exception's, a fact, a line of the end).
TEST(FieldCheckReport, NoTextShowsTheUsersProfileOrTheChecksFolder) {
    const std::vector<fieldcheck::HiddenFolder> hidden = {
        {R"(C:\Users\Ann Smith)", "%USERPROFILE%"},
        {R"(C:\Users\Ann Smith\Downloads\Check\)", "<check folder>"}};
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {R"(Cannot start C:\Users\Ann Smith\Downloads\Check\Vantrel.exe (error 193))",
         R"(Cannot start <check folder>\Vantrel.exe (error 193))"},
        {R"(c:\users\ANN SMITH\AppData\Local\Temp)", R"(%USERPROFILE%\AppData\Local\Temp)"},
        {"C:/Users/Ann Smith/Downloads/Check/VantrelFieldCheck reports",
         "<check folder>/VantrelFieldCheck reports"},
        {R"(in C:\Users\Ann Smith, and C:\Users\Ann Smith\Downloads\Check)",
         "in %USERPROFILE%, and <check folder>"},
        // Another user's folder is no part of this user's.
        {R"(C:\Users\Ann Smithers\Talk.pptx)", R"(C:\Users\Ann Smithers\Talk.pptx)"},
        {R"(C:\Users\Ann Smith\Downloads\Checks)", R"(%USERPROFILE%\Downloads\Checks)"},
        {R"(C:\Users\Ann Smith.old)", R"(C:\Users\Ann Smith.old)"},
        {R"("C:\Users\Ann Smith": gone)", "\"%USERPROFILE%\": gone"},
        {"no path at all", "no path at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fieldcheck::withHiddenFolders(c.text, hidden), c.shown);
    }

    Report report;
    report.hidden = hidden;
    const std::string path = R"(C:\Users\Ann Smith\Downloads\Check\Vantrel.exe)";
    report.introduction = "It ran from " + path;
    report.facts = {{"Vantrel.exe", path}};
    report.rows = {{"Vantrel itself " + path, {path}, {"failed: Cannot start " + path}, {path}}};
    report.afterwards = {"left " + path};
    const std::string text = fieldcheck::markdown(report);
    EXPECT_EQ(text.find("Ann Smith"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(| Vantrel.exe | &lt;check folder&gt;\Vantrel.exe |)"), std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(| failed: Cannot start &lt;check folder&gt;\Vantrel.exe |)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(- left &lt;check folder&gt;\Vantrel.exe)"), std::string::npos) << text;
}

TEST(FieldCheckReport, FiguresReadTheSameEverywhere) {
    EXPECT_EQ(fieldcheck::milliseconds(0.04), "0.0 ms");
    EXPECT_EQ(fieldcheck::milliseconds(12.34), "12.3 ms");
    EXPECT_EQ(fieldcheck::milliseconds(999.96), "1000.0 ms");
    EXPECT_EQ(fieldcheck::milliseconds(2345.6), "2346 ms");
    EXPECT_EQ(fieldcheck::summaryText(bench::summarise({1, 2, 3, 4, 5})),
              "median 3.0 ms, quartiles 2.0-4.0 ms, 5 rounds");
    EXPECT_EQ(fieldcheck::summaryText(bench::summarise({})), "no rounds");
    EXPECT_EQ(fieldcheck::ratioText(3, 2), "1.50");
    EXPECT_EQ(fieldcheck::ratioText(3, 0), "-");
    EXPECT_EQ(fieldcheck::hexText(0xA04F2), "0x000A04F2");
    EXPECT_EQ(fieldcheck::hexText(0x1234567890ULL), "0x1234567890");
    EXPECT_EQ(fieldcheck::rectText({60, 40, 1248, 760}), "1188 x 720 at (60, 40)");
    EXPECT_EQ(fieldcheck::rectText({-8, -8, 1928, 1048}), "1936 x 1056 at (-8, -8)");
}

}  // namespace
