#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/services/win32_profile_file.h"
#include "platform/win32/services/win32_shell.h"
#include "platform/win32/text.h"
#include "platform/win32/services/win32_trace.h"
#include "testing/probe/debug_output.h"
#include "testing/probe/message_pump.h"
#include "testing/probe/scratch.h"

namespace {

using win32::narrow;

std::string scratch() { return probe::scratchFolder().u8string() + "\\"; }

bool isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(win32::widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(TextTest, Utf8AndUtf16RoundTrip) {
    const std::string samples[] = {
        "", "Vantrel", "C:\\users\\Jürgen\\Documents", "日本語 – ✓", "\xF0\x9F\x98\x80"};
    for (const std::string& sample : samples) EXPECT_EQ(narrow(win32::widen(sample)), sample);
    EXPECT_EQ(win32::widen("Jürgen"), L"J\u00FCrgen");
}

TEST(TextTest, EmbeddedNulsSurviveBothWays) {
    const std::string utf8("a\0b\xC3\xBC\0", 6);
    const std::wstring utf16(L"a\0b\u00FC\0", 5);
    EXPECT_EQ(win32::widen(utf8), utf16);
    EXPECT_EQ(win32::widen(utf8.data(), 3), std::wstring(L"a\0b", 3));
    EXPECT_EQ(narrow(utf16), utf8);
    EXPECT_EQ(narrow(utf16.data(), 4), std::string("a\0b\xC3\xBC", 5));
}

// Each line reaches a viewer of the debug output whole, with its line end, so that a debugger's
// output window, which shows the texts as they come, does not run the lines together.
TEST(TraceTest, EachLineReachesTheDebugOutputWithItsLineEnd) {
    const probe::DebugOutput output;
    win32::Win32Trace trace;
    trace.write("Status tick: Automation call 'ActivePresentation' failed");
    trace.write("Next slide: PowerPoint turned the call away");
    std::vector<std::string> lines;
    EXPECT_TRUE(probe::waitUntil(
        [&] { return (lines = output.linesOf(GetCurrentProcessId())).size() >= 2; },
        std::chrono::seconds(3)));
    const std::vector<std::string> expected = {
        "Vantrel: Status tick: Automation call 'ActivePresentation' failed\n",
        "Vantrel: Next slide: PowerPoint turned the call away\n"};
    EXPECT_EQ(lines, expected);
}

TEST(ShellTest, DocumentsFolderExistsWithoutTrailingSeparator) {
    win32::Win32Shell shell;
    const std::string documents = shell.documentsFolder();
    ASSERT_FALSE(documents.empty());
    EXPECT_NE(documents.back(), '\\');
    EXPECT_TRUE(isFolder(documents));
}

TEST(ShellTest, CreatesNestedFoldersAndAcceptsExistingOnes) {
    win32::Win32Shell shell;
    const std::string folder = scratch() + "vt Jürgen 日本\\Vantrel\\";
    EXPECT_TRUE(shell.createDirectories(folder));
    EXPECT_TRUE(isFolder(folder));
    EXPECT_TRUE(shell.createDirectories(folder));
}

TEST(ProfileTest, RoundTripOnANonAsciiPath) {
    win32::Win32Shell shell;
    win32::Win32ProfileFile profile;
    const std::string folder = scratch() + "vt Jürgen 日本\\Vantrel";
    ASSERT_TRUE(shell.createDirectories(folder));
    const std::string file = folder + "\\Vantrel.ini";
    DeleteFileW(win32::widen(file).c_str());

    EXPECT_EQ(profile.readString(file, "PowerPoint", "width", "1188"), "1188");  // no file
    ASSERT_TRUE(profile.writeString(file, "PowerPoint", "key1", "78"));
    ASSERT_TRUE(profile.writeString(file, "PowerPoint", "width", "0x500"));
    EXPECT_EQ(profile.readString(file, "PowerPoint", "key1", ""), "78");
    EXPECT_EQ(profile.readString(file, "powerpoint", "WIDTH", ""), "0x500");  // any case
    EXPECT_EQ(profile.readString(file, "PowerPoint", "height", "720"), "720");
    ASSERT_TRUE(profile.writeString(file, "PowerPoint", "width", "1280"));  // in place
    EXPECT_EQ(profile.readString(file, "PowerPoint", "width", ""), "1280");
}

TEST(ProfileTest, LongValuesAreCutAtTheProfileLimit) {
    win32::Win32ProfileFile profile;
    const std::string file = scratch() + "vt_long_value.ini";
    const std::string value(3000, '7');
    ASSERT_TRUE(profile.writeString(file, "PowerPoint", "width", value));
    EXPECT_EQ(profile.readString(file, "PowerPoint", "width", ""),
              value.substr(0, platform::ProfileFile::maxValueLength));
    DeleteFileW(win32::widen(file).c_str());
}

TEST(ProfileTest, WritingIntoAMissingFolderIsRefused) {
    win32::Win32ProfileFile profile;
    const std::string file = scratch() + "vt no such folder\\deeper\\Vantrel.ini";
    EXPECT_FALSE(profile.writeString(file, "PowerPoint", "key1", "78"));
}

}  // namespace
