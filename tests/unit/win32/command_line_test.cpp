// Arguments quoted for a child's command line come back whole from the system's own parser.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/probe/child_process.h"

namespace {

using probe::quotedArgument;

// What CommandLineToArgvW makes of the line, the program name left out.
std::vector<std::wstring> parsedArguments(const std::wstring& commandLine) {
    int count = 0;
    const win32::LocalMemory<wchar_t*> argv(CommandLineToArgvW(commandLine.c_str(), &count));
    if (!argv) return {};
    return std::vector<std::wstring>(argv.get() + 1, argv.get() + count);
}

const std::wstring program = quotedArgument(L"C:\\Program Files\\Vantrel\\Vantrel.exe");

const std::vector<std::wstring> awkwardArguments = {
    L"",
    L"plain",
    L"two words",
    L"  spaces around  ",
    L"tab\there",
    L"line\nbreak",
    L"say \"hi\"",
    L"\"",
    L"\"\"",
    L"ends with a quote\"",
    L"C:\\folder\\",
    L"\\",
    L"\\\\",
    L"a\\\"b",
    L"a\\\\\"b",
    L"a\\\\\\\"b",
    L"C:\\no\\quote\\here",
    L"\\\\server\\share",
    L"Deck.pptx:4",
    L"J\u00FCrgen \u65E5\u672C \U0001F600",
};

TEST(CommandLineTest, EachAwkwardArgumentComesBackAlone) {
    for (const std::wstring& argument : awkwardArguments) {
        SCOPED_TRACE(win32::narrow(argument));
        const std::vector<std::wstring> parsed =
            parsedArguments(program + L" " + quotedArgument(argument));
        ASSERT_EQ(parsed.size(), 1u);
        EXPECT_EQ(parsed[0], argument);
    }
}

TEST(CommandLineTest, AllAwkwardArgumentsComeBackInOrderFromOneLine) {
    std::wstring commandLine = program;
    for (const std::wstring& argument : awkwardArguments)
        commandLine += L" " + quotedArgument(argument);
    EXPECT_EQ(parsedArguments(commandLine), awkwardArguments);
}

TEST(CommandLineTest, BackslashesAreDoubledOnlyBeforeAQuote) {
    EXPECT_EQ(quotedArgument(L"C:\\a b\\"), L"\"C:\\a b\\\\\"");
    EXPECT_EQ(quotedArgument(L"a\\\"b"), L"\"a\\\\\\\"b\"");
    EXPECT_EQ(quotedArgument(L"C:\\a\\b"), L"\"C:\\a\\b\"");
    EXPECT_EQ(quotedArgument(L""), L"\"\"");
}

}  // namespace
