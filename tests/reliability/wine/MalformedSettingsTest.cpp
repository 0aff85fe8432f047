// Malformed settings files read and saved by the system's profile functions through the
// program: the simulated platform, with the real profile functions on a scratch Documents folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "app/Vantrel.h"
#include "platform/sim/sim_platform.h"
#include "platform/win32/services/win32_profile_file.h"
#include "platform/win32/services/win32_shell.h"
#include "tests/case_names.h"
#include "tests/reliability/Utf16Bytes.h"
#include "tests/reliability/wine/ByteText.h"
#include "tests/program/wine/RealProfilePlatform.h"
#include "tests/program/wine/VantrelApp.h"
#include "testing/probe/scratch.h"

namespace {

using namespace std::string_literals;

struct MalformedCase {
    std::string name;
    std::string file;
    std::string width;   // Edit1 after start-up
    std::string height;  // Edit2 after start-up
    platform::Shortcut hotkey1;
    // The file after a Save with the width field set to 1234.
    std::string afterSave;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

constexpr platform::Shortcut CtrlAltN{49230};

// The four hotkey keys as Save appends them to a section that lacks them.
const std::string Hotkeys = "key1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\n";

// What Wine's profile functions do with each file. They parse the whole file and write it all
// back at every write: lines end in CRLF afterwards, blank lines are gone, blanks and tabs around
// section names, keys and values are trimmed, and the file keeps the encoding it was read in
// (a UTF-8 or UTF-16 byte-order mark stays; without one the file is ANSI). Windows' functions
// edit the file in place and know no UTF-8 mark, so on a Windows host this table is left out.
std::vector<MalformedCase> malformedCases() {
    const std::string megabyte(1 << 20, 'x');
    const std::string longDigits = std::string(2044, '0') + "1280";  // 2048 characters
    return {
        {"utf8_bom",
         "\xEF\xBB\xBF[PowerPoint]\r\nwidth=1000\r\ntitle=J\xC3\xBCrgen\r\n",
         "1000",
         "720",
         CtrlAltN,
         "\xEF\xBB\xBF[PowerPoint]\r\nwidth=1234\r\ntitle=J\xC3\xBCrgen\r\n" + Hotkeys +
             "height=720\r\n"},
        {"utf8_without_bom_is_ansi_and_kept_byte_for_byte",
         "[PowerPoint]\r\ntitle=J\xC3\xBCrgen\r\nwidth=1000\r\n",
         "1000",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\ntitle=J\xC3\xBCrgen\r\nwidth=1234\r\n" + Hotkeys + "height=720\r\n"},
        {"utf16le_bom",
         utf16le(u"\uFEFF[PowerPoint]\r\nwidth=1000\r\ntitle=J\u00FCrgen\r\n"),
         "1000",
         "720",
         CtrlAltN,
         utf16le(u"\uFEFF[PowerPoint]\r\nwidth=1234\r\ntitle=J\u00FCrgen\r\nkey1=78\r\nModifiers1="
                 u"3\r\nkey2=80\r\n"
                 u"Modifiers2=3\r\nheight=720\r\n")},
        {"utf16be_bom",
         utf16be(u"\uFEFF[PowerPoint]\r\nwidth=1000\r\n"),
         "1000",
         "720",
         CtrlAltN,
         utf16be(u"\uFEFF[PowerPoint]\r\nwidth=1234\r\nkey1=78\r\nModifiers1=3\r\nkey2="
                 u"80\r\nModifiers2=3\r\n"
                 u"height=720\r\n")},
        // Without a mark UTF-16 is read as ANSI: every name and value ends at its first NUL, so
        // nothing is found, and Save leaves one empty key of all that was there.
        {"utf16le_without_bom_is_lost",
         utf16le(u"[PowerPoint]\r\nwidth=1000\r\n"),
         "1188",
         "720",
         CtrlAltN,
         "=\r\n[PowerPoint]\r\n" + Hotkeys + "width=1234\r\nheight=720\r\n"},
        {"lf_line_ends",
         "[PowerPoint]\nwidth=1000\nheight=600\n",
         "1000",
         "600",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\nheight=600\r\n" + Hotkeys},
        // A lone CR ends a line too.
        {"cr_only_line_ends",
         "[PowerPoint]\rwidth=1000\rheight=600\r",
         "1000",
         "600",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\nheight=600\r\n" + Hotkeys},
        {"crlf_without_final_newline",
         "[Other]\r\na=1\r\n[PowerPoint]\r\nwidth=1000\r\nheight=600",
         "1000",
         "600",
         CtrlAltN,
         "[Other]\r\na=1\r\n[PowerPoint]\r\nwidth=1234\r\nheight=600\r\n" + Hotkeys},
        {"megabyte_comment_line",
         "[PowerPoint]\r\n;" + megabyte + "\r\nwidth=1000\r\n",
         "1000",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\n;" + megabyte + "\r\nwidth=1234\r\n" + Hotkeys + "height=720\r\n"},
        // Only the first 2047 characters are read: too many digits for 32 bits.
        {"megabyte_value_read",
         "[PowerPoint]\r\nwidth=" + std::string(1 << 20, '7') + "\r\nheight=600\r\n",
         "1188",
         "600",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\nheight=600\r\n" + Hotkeys},
        {"megabyte_value_of_another_key",
         "[PowerPoint]\r\nnotes=" + megabyte + "\r\nwidth=1000\r\n",
         "1000",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\nnotes=" + megabyte + "\r\nwidth=1234\r\n" + Hotkeys + "height=720\r\n"},
        // Only the first section of a name is looked at, for reading and for writing.
        {"duplicate_sections",
         "[PowerPoint]\r\nwidth=1000\r\n[Other]\r\na=1\r\n[powerpoint]\r\nheight=600\r\n",
         "1000",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\n" + Hotkeys +
             "height=720\r\n[Other]\r\na=1\r\n[powerpoint]\r\nheight=600\r\n"},
        {"duplicate_keys",
         "[PowerPoint]\r\nwidth=111\r\nWIDTH=222\r\n",
         "111",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\nWIDTH=222\r\n" + Hotkeys + "height=720\r\n"},
        {"keys_outside_any_section",
         "width=1000\r\nloose\r\n[PowerPoint]\r\nheight=600\r\n",
         "1188",
         "600",
         CtrlAltN,
         "width=1000\r\nloose\r\n[PowerPoint]\r\nheight=600\r\n" + Hotkeys + "width=1234\r\n"},
        // A value ends at a NUL: "10" is read, and what followed the NUL is gone after Save.
        {"nul_inside_values",
         "[PowerPoint]\r\nwidth=10\0"
         "00\r\nnotes=ab\0cd\r\nheight=600\r\n"s,
         "10",
         "600",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\nnotes=ab\r\nheight=600\r\n" + Hotkeys},
        {"binary_line",
         "[PowerPoint]\r\n\x01\x02\x7F\x80\xFE\xFF\r\nwidth=1000\r\n",
         "1000",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\n\x01\x02\x7F\x80\xFE\xFF\r\nwidth=1234\r\n" + Hotkeys + "height=720\r\n"},
        // The 2048th character is cut off: 000...0128.
        {"value_past_2047_characters",
         "[PowerPoint]\r\nwidth=" + longDigits + "\r\n",
         "128",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\n" + Hotkeys + "height=720\r\n"},
        {"numbers_past_32_bits",
         "[PowerPoint]\r\nwidth=2147483648\r\nheight=-2147483648\r\nkey1=0x1004E\r\n",
         "1188",
         "-2147483648",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\nheight=-2147483648\r\nkey1=78\r\n"
         "Modifiers1=3\r\nkey2=80\r\nModifiers2=3\r\n"},
        {"hex_all_bits",
         "[PowerPoint]\r\nwidth=0xFFFFFFFF\r\n",
         "-1",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\n" + Hotkeys + "height=720\r\n"},
        {"hex_with_leading_zeros",
         "[PowerPoint]\r\nwidth=0x00000000500\r\nheight=0x0000000100000000\r\n",
         "1280",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\nheight=720\r\n" + Hotkeys},
        {"blanks_tabs_and_blank_lines",
         "  [ PowerPoint ]  \r\n\twidth\t=\t1000\t\r\n\r\n\r\n  a = b c \r\n",
         "1000",
         "720",
         CtrlAltN,
         "[PowerPoint]\r\nwidth=1234\r\na=b c\r\n" + Hotkeys + "height=720\r\n"},
    };
}

class MalformedSettings : public ::testing::TestWithParam<MalformedCase> {
protected:
    RealProfilePlatform real{probe::scratchFolder() / "vantrel-malformed"};
    sim::SimPlatform& sim = real.sim();
    platform::Platform& mixed = real.platform();
    std::filesystem::path file() const { return real.settingsFile(); }
};

TEST_P(MalformedSettings, ReadGivesTheRulesValuesAndSaveKeepsTheRest) {
    const MalformedCase& c = GetParam();
    paths::write(file(), c.file);
    const auto form = createMainWindow(mixed);
    EXPECT_EQ(form->Edit1.text(), c.width);
    EXPECT_EQ(form->Edit2.text(), c.height);
    EXPECT_EQ(form->HotKey1.value(), c.hotkey1);
    EXPECT_TRUE(sim.application().boxes().empty());

    form->Edit1.setText("1234");
    form->Image2.userClick();
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_FALSE(form->Image2.visible());
    const std::string after = paths::read(file());
    EXPECT_EQ(after, c.afterSave) << "  file after Save: " << byteText(after)
                                  << "\n  expected:        " << byteText(c.afterSave);
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedSettings, ::testing::ValuesIn(malformedCases()), caseName);

}  // namespace
