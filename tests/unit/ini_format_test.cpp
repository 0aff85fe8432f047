#include "platform/sim/ini_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/case_names.h"

namespace {

using sim::iniRead;
using sim::iniWrite;

struct WriteCase {
    const char* name;
    const char* before;
    const char* key;
    const char* value;
    const char* after;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, WritesTheKeyAndKeepsEveryOtherLine) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(iniWrite(c.before, "PowerPoint", c.key, c.value), c.after) << c.name;
}

// Where a write puts its line and what it leaves: the rules of Wine's profile functions, which
// Windows' (editing the file in place) need not share in every case.
INSTANTIATE_TEST_SUITE_P(
    Table, IniWrite,
    testing::Values(WriteCase{"new file", "", "key1", "78", "[PowerPoint]\r\nkey1=78\r\n"},
                    WriteCase{"appended to its section",
                              "[PowerPoint]\r\nkey1=78\r\n",
                              "Modifiers1",
                              "3",
                              "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\n"},
                    WriteCase{"replaced in place",
                              "[PowerPoint]\r\nkey1=78\r\nwidth=1\r\n",
                              "key1",
                              "80",
                              "[PowerPoint]\r\nkey1=80\r\nwidth=1\r\n"},
                    WriteCase{"key in another case keeps its spelling",
                              "[PowerPoint]\r\nKEY1=78\r\n",
                              "key1",
                              "80",
                              "[PowerPoint]\r\nKEY1=80\r\n"},
                    WriteCase{"section in another case",
                              "[POWERPOINT]\r\n",
                              "key1",
                              "1",
                              "[POWERPOINT]\r\nkey1=1\r\n"},
                    WriteCase{"blanks around the old line go",
                              "[PowerPoint]\r\n  key1 = 78 \r\n",
                              "key1",
                              "5",
                              "[PowerPoint]\r\nkey1=5\r\n"},
                    WriteCase{"inserted before the next section",
                              "[A]\r\nx=1\r\n[PowerPoint]\r\nkey1=1\r\n[B]\r\ny=2\r\n",
                              "width",
                              "9",
                              "[A]\r\nx=1\r\n[PowerPoint]\r\nkey1=1\r\nwidth=9\r\n[B]\r\ny=2\r\n"},
                    WriteCase{"inserted after the last non-blank line",
                              "[PowerPoint]\r\nkey1=1\r\n\r\n[B]\r\n",
                              "width",
                              "9",
                              "[PowerPoint]\r\nkey1=1\r\nwidth=9\r\n\r\n[B]\r\n"},
                    WriteCase{"a key of another section is not taken",
                              "[B]\r\nkey1=7\r\n",
                              "key1",
                              "1",
                              "[B]\r\nkey1=7\r\n[PowerPoint]\r\nkey1=1\r\n"},
                    WriteCase{"missing section after a file without final newline",
                              "[B]\r\ny=2",
                              "key1",
                              "1",
                              "[B]\r\ny=2\r\n[PowerPoint]\r\nkey1=1\r\n"},
                    WriteCase{"appended after a last line without newline",
                              "[PowerPoint]\r\nkey1=1",
                              "key2",
                              "2",
                              "[PowerPoint]\r\nkey1=1\r\nkey2=2\r\n"},
                    WriteCase{"replacing a last line without newline",
                              "[PowerPoint]\r\nkey1=1",
                              "key1",
                              "2",
                              "[PowerPoint]\r\nkey1=2\r\n"},
                    WriteCase{"LF lines stay LF",
                              "[PowerPoint]\nkey1=1\nwidth=3\n",
                              "key2",
                              "2",
                              "[PowerPoint]\nkey1=1\nwidth=3\nkey2=2\r\n"},
                    WriteCase{"the same value changes nothing",
                              "[PowerPoint]\nkey1 = 1\n",
                              "key1",
                              "1",
                              "[PowerPoint]\nkey1 = 1\n"},
                    WriteCase{"first of two equal keys",
                              "[PowerPoint]\r\nkey1=1\r\nkey1=2\r\n",
                              "key1",
                              "3",
                              "[PowerPoint]\r\nkey1=3\r\nkey1=2\r\n"}),
    caseName);

TEST(IniWrite, TheSixSettingsInOrderGiveTheDefaultFile) {
    std::string content;
    const char* keys[][2] = {{"key1", "78"},
                             {"Modifiers1", "3"},
                             {"key2", "80"},
                             {"Modifiers2", "3"},
                             {"width", "1188"},
                             {"height", "720"}};
    for (const auto& kv : keys) content = iniWrite(content, "PowerPoint", kv[0], kv[1]);
    EXPECT_EQ(content,
              "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\n"
              "width=1188\r\nheight=720\r\n");
}

struct ReadCase {
    const char* name;
    const char* content;
    const char* key;
    std::optional<std::string> value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class IniRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheTrimmedValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(iniRead(c.content, "PowerPoint", c.key), c.value) << c.name;
}

// Finding a value in a plain file: Wine's rules, which were not compared with Windows'.
INSTANTIATE_TEST_SUITE_P(
    Table, IniRead,
    testing::Values(ReadCase{"plain", "[PowerPoint]\r\nwidth=1188\r\n", "width", "1188"},
                    ReadCase{"any case", "[powerpoint]\r\nKEY1=78\r\n", "Key1", "78"},
                    ReadCase{"blanks trimmed", "[PowerPoint]\n \tkey1 =  78 \t\n", "key1", "78"},
                    ReadCase{"empty value", "[PowerPoint]\r\nwidth=\r\n", "width", ""},
                    ReadCase{"no final newline", "[PowerPoint]\r\nwidth=0x500", "width", "0x500"},
                    ReadCase{
                        "value keeps its equals signs", "[PowerPoint]\r\nk=a=b\r\n", "k", "a=b"},
                    ReadCase{"other section only", "[Other]\r\nkey1=1\r\n", "key1", std::nullopt},
                    ReadCase{"key past the section's end",
                             "[PowerPoint]\r\n[B]\r\nkey1=1\r\n",
                             "key1",
                             std::nullopt},
                    ReadCase{"missing key", "[PowerPoint]\r\nkey2=1\r\n", "key1", std::nullopt},
                    ReadCase{"empty file", "", "key1", std::nullopt}),
    caseName);

TEST(IniRead, ValueIsCutAt2047Characters) {
    const std::string longValue(3000, '7');
    const auto value =
        iniRead("[PowerPoint]\r\nwidth=" + longValue + "\r\n", "PowerPoint", "width");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, std::string(2047, '7'));
}

TEST(IniRead, ReadsBackWhatWasWritten) {
    std::string content = "; settings\r\n[Other]\r\nwidth=5\r\n";
    content = iniWrite(content, "PowerPoint", "width", "1280");
    content = iniWrite(content, "PowerPoint", "WIDTH", "1300");
    EXPECT_EQ(iniRead(content, "PowerPoint", "width"), "1300");
    EXPECT_EQ(iniRead(content, "Other", "width"), "5");
}

}  // namespace
