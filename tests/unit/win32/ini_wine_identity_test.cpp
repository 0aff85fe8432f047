// The INI format of the simulated profile against the system's own profile functions:
// the same writes on the same file must give the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/ini_format.h"
#include "platform/win32/text.h"
#include "tests/case_names.h"
#include "testing/probe/scratch.h"

// The two kernel32 profile functions, declared here so this test needs no system header.
extern "C" {
__declspec(dllimport) int __stdcall WritePrivateProfileStringW(const wchar_t* section,
                                                               const wchar_t* key,
                                                               const wchar_t* value,
                                                               const wchar_t* file);
__declspec(dllimport) unsigned long __stdcall GetPrivateProfileStringW(
    const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
    unsigned long size, const wchar_t* file);
}

namespace {

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

enum class Match {
    Bytes,       // byte for byte
    Normalised,  // the same once both are normalised: Wine rewrites the whole file that way
};

struct Case {
    const char* name;
    std::optional<std::string> before;  // nothing: no file
    std::vector<Write> writes;
    Match match;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Blank lines dropped, blanks around section names, keys and values removed, CRLF line ends.
std::string normalised(const std::string& content) {
    std::istringstream in(content);
    std::string out, line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty()) continue;
        const auto equals = line.find('=');
        if (line.front() == '[' && line.back() == ']')
            line = "[" + trimmed(line.substr(1, line.size() - 2)) + "]";
        else if (equals != std::string::npos)
            line = trimmed(line.substr(0, equals)) + "=" + trimmed(line.substr(equals + 1));
        out += line + "\r\n";
    }
    return out;
}

std::string systemRead(const std::filesystem::path& file, const Write& w) {
    wchar_t buffer[4096];
    GetPrivateProfileStringW(win32::widen(w.section).c_str(),
                             win32::widen(w.key).c_str(),
                             L"<missing>",
                             buffer,
                             4096,
                             file.wstring().c_str());
    return win32::narrow(buffer);
}

const std::vector<Write> sixSettings{{"PowerPoint", "key1", "78"},
                                     {"PowerPoint", "Modifiers1", "3"},
                                     {"PowerPoint", "key2", "80"},
                                     {"PowerPoint", "Modifiers2", "3"},
                                     {"PowerPoint", "width", "1188"},
                                     {"PowerPoint", "height", "720"}};

const std::string defaultFile =
    "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\nwidth=1188\r\nheight="
    "720\r\n";

class IniAgainstSystem : public testing::TestWithParam<Case> {};

TEST_P(IniAgainstSystem, SameWritesGiveTheSameFile) {
    const Case& c = GetParam();
    // A fresh name per case: the system caches profile files by name.
    const auto file = probe::scratchFolder() / ("vt_ini_" + testNameOf(c.name) + ".ini");
    std::filesystem::remove(file);
    std::string expected;
    if (c.before) {
        std::ofstream(file, std::ios::binary) << *c.before;
        expected = *c.before;
    }

    for (const Write& w : c.writes) {
        ASSERT_NE(WritePrivateProfileStringW(win32::widen(w.section).c_str(),
                                             win32::widen(w.key).c_str(),
                                             win32::widen(w.value).c_str(),
                                             file.wstring().c_str()),
                  0);
        expected = sim::iniWrite(expected, w.section, w.key, w.value);
    }
    const std::string actual = readBytes(file);

    if (c.match == Match::Bytes) {
        EXPECT_EQ(actual, expected);
    } else {
        EXPECT_EQ(normalised(actual), normalised(expected));
    }
    for (const Write& w : c.writes)
        EXPECT_EQ(systemRead(file, w),
                  sim::iniRead(expected, w.section, w.key).value_or("<missing>"));
    std::filesystem::remove(file);
}

// Wine's behaviour, which the simulated format copies; left out on a Windows host, whose
// functions edit the file in place.
INSTANTIATE_TEST_SUITE_P(
    Table, IniAgainstSystem,
    testing::Values(
        Case{"new file", std::nullopt, {{"PowerPoint", "key1", "78"}}, Match::Bytes},
        Case{"six settings in order", std::nullopt, sixSettings, Match::Bytes},
        Case{"six settings into an empty file", std::string(), sixSettings, Match::Bytes},
        Case{"rewrite of existing keys",
             defaultFile,
             {{"PowerPoint", "key1", "65"},
              {"PowerPoint", "Modifiers1", "6"},
              {"PowerPoint", "key2", "66"},
              {"PowerPoint", "Modifiers2", "1"},
              {"PowerPoint", "width", "1280"},
              {"PowerPoint", "height", "800"}},
             Match::Bytes},
        Case{"keys in another case",
             "[POWERPOINT]\r\nKEY1=1\r\nMODIFIERS1=2\r\n",
             {{"PowerPoint", "key1", "78"},
              {"PowerPoint", "Modifiers1", "3"},
              {"PowerPoint", "key2", "80"}},
             Match::Bytes},
        Case{"other sections before and after",
             "[A]\r\nx=1\r\n[PowerPoint]\r\nkey1=1\r\n[B]\r\ny=2\r\n",
             {{"PowerPoint", "key1", "78"}, {"PowerPoint", "width", "1188"}},
             Match::Bytes},
        Case{"section added after another", "[A]\r\nx=1\r\n", sixSettings, Match::Bytes},
        Case{"file without final newline",
             "[PowerPoint]\r\nkey1=1",
             {{"PowerPoint", "key2", "80"}},
             Match::Bytes},
        Case{"last key without final newline rewritten",
             "[PowerPoint]\r\nkey1=1",
             {{"PowerPoint", "key1", "78"}},
             Match::Bytes},
        Case{"file with LF only",
             "[A]\nx=1\n[PowerPoint]\nkey1=1\nwidth=5\n",
             {{"PowerPoint", "key1", "78"}, {"PowerPoint", "height", "720"}},
             Match::Normalised},
        Case{"blank lines between sections",
             "[A]\r\nx=1\r\n\r\n[PowerPoint]\r\nkey1=1\r\n\r\n[B]\r\ny=2\r\n",
             {{"PowerPoint", "width", "5"}},
             Match::Normalised},
        Case{"blanks around names and values",
             "[ PowerPoint ]\r\n  key1 = 1 \r\nkey2 = 2\r\n",
             {{"PowerPoint", "key1", "5"}},
             Match::Normalised},
        Case{"comment lines",
             "; settings\r\n[PowerPoint]\r\n;key1=1\r\nkey1=1\r\n",
             {{"PowerPoint", "key1", "5"}},
             Match::Bytes},
        Case{"same value on an LF file",
             "[PowerPoint]\nkey1=1\n",
             {{"PowerPoint", "key1", "1"}},
             Match::Bytes},
        Case{"empty section",
             "[PowerPoint]\r\n[B]\r\ny=2\r\n",
             {{"PowerPoint", "key1", "1"}},
             Match::Bytes},
        Case{"section twice",
             "[PowerPoint]\r\na=1\r\n[PowerPoint]\r\nkey1=2\r\n",
             {{"PowerPoint", "key1", "1"}},
             Match::Bytes}),
    caseName);

}  // namespace
