// Malformed settings files through the whole program: what start-up reads from them, and what
// Save leaves of them.
#include "tests/program/sim/VantrelFixture.h"

#include "tests/case_names.h"
#include "tests/reliability/Utf16Bytes.h"
#include "tests/reliability/sim/SettingsFileText.h"
#include "platform/sim/ini_encoding.h"
#include "platform/sim/ini_format.h"

namespace {

constexpr platform::Shortcut CtrlAltN{0xC04E}, CtrlAltP{0xC050}, CtrlAltK{0xC04B}, CtrlAltL{0xC04C},
    CtrlAltM{0xC04D};
const std::string OneMegabyte(1 << 20, 'x');

struct FileCase {
    std::string name;
    std::string bytes;
    std::string width;
    std::string height;
    platform::Shortcut hotkey1 = CtrlAltN;
    platform::Shortcut hotkey2 = CtrlAltP;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

std::string withLoneSurrogate() {
    std::u16string text = u"\uFEFF; \U0001F600 ";
    text += static_cast<char16_t>(0xD800);
    text += u" alone\r\n[PowerPoint]\r\nwidth=640\r\n";
    return utf16le(text);
}

// The simulated profile follows Wine's rules: a UTF-8 mark is skipped there, and Windows' own
// functions do not recognise one; the other cases were not compared with Windows.
const std::vector<FileCase>& fileCases() {
    using namespace std::string_literals;
    static const std::vector<FileCase> cases = {
        {"utf8_mark", "\xEF\xBB\xBF[PowerPoint]\r\nwidth=1024\r\nheight=600\r\n", "1024", "600"},
        {"utf8_mark_then_another_section",
         "\xEF\xBB\xBF[Display]\nx=1\n[PowerPoint]\nkey2=75\n",
         "1188",
         "720",
         CtrlAltN,
         CtrlAltK},
        {"utf16le_crlf",
         utf16le(u"\uFEFF[PowerPoint]\r\nwidth=1024\r\nkey1=75\r\n"),
         "1024",
         "720",
         CtrlAltK},
        {"utf16le_lf_no_final_newline",
         utf16le(u"\uFEFF[Gr\u00F6\u00DFe]\nwidth=1\n[PowerPoint]\nheight=555"),
         "1188",
         "555"},
        {"utf16le_odd_last_byte",
         utf16le(u"\uFEFF[PowerPoint]\r\nwidth=640\r\n") + "\x01",
         "640",
         "720"},
        {"utf16le_pair_and_lone_surrogate", withLoneSurrogate(), "640", "720"},
        {"mixed_line_ends",
         "[PowerPoint]\r\nwidth=640\nheight=480\r\nkey1=75",
         "640",
         "480",
         CtrlAltK},
        {"header_is_the_last_line", "[Other]\r\nx=1\r\n[PowerPoint]", "1188", "720"},
        {"one_megabyte_comment",
         "; " + OneMegabyte + "\r\n[PowerPoint]\r\nwidth=640\r\n",
         "640",
         "720"},
        {"one_megabyte_value",
         "[PowerPoint]\r\nwidth=" + std::string(1 << 20, '7') + "\r\nheight=480\r\n",
         "1188",
         "480"},
        {"one_megabyte_last_line_without_end",
         "[PowerPoint]\r\nheight=480\r\n" + std::string(1 << 20, '='),
         "1188",
         "480"},
        {"duplicate_sections",
         "[PowerPoint]\r\nwidth=640\r\n[Other]\r\nheight=1\r\n[powerpoint]\r\nheight=2\r\nkey1="
         "75\r\n",
         "640",
         "720"},
        {"duplicate_keys_in_other_case",
         "[PowerPoint]\r\nKEY2=75\r\nkey2=76\r\nWIDTH=700\r\nWidth=701\r\n",
         "700",
         "720",
         CtrlAltN,
         CtrlAltK},
        {"keys_before_any_section",
         "width=640\r\nheight=480\r\n[PowerPoint]\r\nkey1=75\r\n",
         "1188",
         "720",
         CtrlAltK},
        {"keys_and_no_section", "key1=75\r\nwidth=640\r\n", "1188", "720"},
        {"nul_ends_a_value", "[PowerPoint]\r\nwidth=12\0 34\r\nheight=\0 480\r\n"s, "12", "720"},
        {"nul_before_the_header", "\0[PowerPoint]\r\nwidth=640\r\n"s, "1188", "720"},
        {"binary_bytes",
         "\x89PNG\r\n\x1a\n\0\0\xFF\xD8\xFE\r\n[PowerPoint]\r\nwidth=640\r\nheight=4\x80\xFF\r\n\xFF\xFE\0"s,
         "640",
         "720"},
        {"value_cut_at_2047_characters",
         "[PowerPoint]\r\nwidth=" + std::string(2047, '0') + "640\r\nheight=0x" +
             std::string(2045, '0') + "500\r\n",
         "0",
         "0"},
        {"value_of_2047_characters",
         "[PowerPoint]\r\nwidth=" + std::string(2044, '0') + "640\r\n",
         "640",
         "720"},
        {"decimal_past_32_bits",
         "[PowerPoint]\r\nwidth=2147483648\r\nheight=-2147483649\r\nkey1=4294967371\r\n",
         "1188",
         "720"},
        {"hex_past_32_bits",
         "[PowerPoint]\r\nwidth=0x100000000\r\nheight=0X1FFFFFFFF\r\nModifiers2=0x100000000\r\n",
         "1188",
         "720"},
        {"limits_of_32_bits",
         "[PowerPoint]\r\nwidth=0xFFFFFFFF\r\nheight=-2147483648\r\n",
         "-1",
         "-2147483648"},
        {"keys_keep_their_low_16_bits",
         "[PowerPoint]\r\nkey1=0x1004B\r\nkey2=-65460\r\n",
         "1188",
         "720",
         CtrlAltK,
         CtrlAltL},
        {"key_minus_one", "[PowerPoint]\r\nkey1=-1\r\n", "1188", "720", platform::Shortcut{0xDFFF}},
    };
    return cases;
}

class SettingsFiles : public VantrelTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFiles, StartUpReadsWhatTheRulesGive) {
    const FileCase& c = GetParam();
    writeSettings(c.bytes);
    start();
    EXPECT_EQ(form->Edit1.text(), c.width);
    EXPECT_EQ(form->Edit2.text(), c.height);
    EXPECT_EQ(form->HotKey1.value(), c.hotkey1);
    EXPECT_EQ(form->HotKey2.value(), c.hotkey2);
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_FALSE(form->Image2.visible());
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_TRUE(settings() == c.bytes) << "reading changed the file";
}

TEST_P(SettingsFiles, SaveChangesOnlyTheSixSettings) {
    const FileCase& c = GetParam();
    writeSettings(c.bytes);
    start();
    form->Edit1.setText("1300");
    form->HotKey2.userPress('M', platform::FieldModifiers::Ctrl | platform::FieldModifiers::Alt);
    form->Image1.userClick();
    EXPECT_TRUE(sim.application().boxes().empty());

    const std::string saved = settings();
    const sim::IniFileText before = sim::decodeIniFile(c.bytes), after = sim::decodeIniFile(saved);
    EXPECT_EQ(after.form, before.form);
    EXPECT_EQ(after.oddByte, before.oddByte);
    EXPECT_TRUE(keepsEverythingElse(before.text, after.text));
    EXPECT_EQ(sim::iniRead(saved, "PowerPoint", "width").value_or("<missing>"), "1300");
    EXPECT_EQ(sim::iniRead(saved, "PowerPoint", "key2").value_or("<missing>"), "77");

    // The next start reads back what was saved, the unchanged values included.
    form.reset();
    start();
    EXPECT_EQ(form->Edit1.text(), "1300");
    EXPECT_EQ(form->Edit2.text(), c.height);
    EXPECT_EQ(form->HotKey1.value(), c.hotkey1);
    EXPECT_EQ(form->HotKey2.value(), CtrlAltM);
}

INSTANTIATE_TEST_SUITE_P(Malformed, SettingsFiles, ::testing::ValuesIn(fileCases()), caseName);

// A file with a byte-order mark is written back in its own form, into its own section: Wine's
// rule for both marks; Windows' documented one for the UTF-16 file only.
struct MarkedCase {
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const MarkedCase& c, std::ostream* os) { *os << c.name; }

class MarkedSettingsFiles : public VantrelTest, public ::testing::WithParamInterface<MarkedCase> {};

TEST_P(MarkedSettingsFiles, SaveKeepsTheFormAndTheSection) {
    writeSettings(GetParam().before);
    start();
    form->Edit1.setText("1300");
    form->Image2.userClick();
    EXPECT_TRUE(settings() == GetParam().after) << settings();
}

const char16_t* const SavedText =
    u"\uFEFF[PowerPoint]\r\nwidth=1300\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2="
    u"3\r\nheight="
    u"720\r\n";

INSTANTIATE_TEST_SUITE_P(
    Forms, MarkedSettingsFiles,
    ::testing::Values(
        MarkedCase{
            "utf8",
            "\xEF\xBB\xBF[PowerPoint]\r\nwidth=1024\r\n",
            "\xEF\xBB\xBF[PowerPoint]\r\nwidth=1300\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\n"
            "Modifiers2=3\r\nheight=720\r\n"},
        MarkedCase{
            "utf16le", utf16le(u"\uFEFF[PowerPoint]\r\nwidth=1024\r\n"), utf16le(SavedText)}),
    caseName);

}  // namespace
