#include <windows.h>

#include "platform/win32/handles.h"
#include "testing/probe/documents_folder.h"
#include "testing/probe/host.h"
#include "testing/probe/scratch.h"
#include "tests/program/wine/VantrelApp.h"

namespace {

using StartupTest = ProgramTest;

// The file a running process was started from, by its path as the system gives it.
std::wstring imageOf(unsigned long processId) {
    const win32::KernelHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    std::wstring path(MAX_PATH * 4, L'\0');
    DWORD length = static_cast<DWORD>(path.size());
    if (!process || !QueryFullProcessImageNameW(process.get(), 0, path.data(), &length)) return {};
    path.resize(length);
    return path;
}

// Two paths name the same file: the same volume and file index, whatever the spelling.
bool sameFile(const std::wstring& one, const std::wstring& other) {
    const auto identity = [](const std::wstring& path) {
        const win32::KernelHandle file =
            win32::ownFile(CreateFileW(path.c_str(),
                                       FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr,
                                       OPEN_EXISTING,
                                       0,
                                       nullptr));
        BY_HANDLE_FILE_INFORMATION information{};
        if (!file || !GetFileInformationByHandle(file.get(), &information)) return std::wstring();
        return std::to_wstring(information.dwVolumeSerialNumber) + L":" +
               std::to_wstring(information.nFileIndexHigh) + L":" +
               std::to_wstring(information.nFileIndexLow);
    };
    const std::wstring id = identity(one);
    return !id.empty() && id == identity(other);
}

// The run names the exe it tests, VANTREL_TESTS_VANTREL_EXE or else the one this build made,
// and the program started is that very file, not another copy of it.
TEST_F(StartupTest, TheProgramStartedIsTheExeTheRunNames) {
    const std::string named = testsupport::environmentVariable(L"VANTREL_TESTS_VANTREL_EXE");
    const std::string expected = named.empty() ? VT_VANTREL_EXE : named;
    VantrelApp app;
    const std::wstring started = imageOf(app.process().processId());
    EXPECT_TRUE(sameFile(started, win32::widen(expected)))
        << "started " << win32::narrow(started) << ", not " << expected;
    app.exit();
}

TEST_F(StartupTest, FirstStartShowsTheTitleCreatesTheFolderAndWritesNothing) {
    VantrelApp app;
    EXPECT_EQ(probe::windowText(app.window()), "Calvetta V2.4");
    EXPECT_TRUE(std::filesystem::is_directory(paths::settingsFolder()));
    EXPECT_FALSE(std::filesystem::exists(paths::settingsFile()));
    EXPECT_NE(app.controlOfClass("Edit", "1188"), 0u);
    EXPECT_NE(app.controlOfClass("Edit", "720"), 0u);
    app.exit();
    EXPECT_FALSE(std::filesystem::exists(paths::settingsFile()));
}

TEST_F(StartupTest, SaveWritesTheSettingsAndTheNextStartReadsThem) {
    {
        VantrelApp app;
        const probe::Window width = app.controlOfClass("Edit", "1188");
        ASSERT_NE(width, 0u);
        probe::setText(width, "1000");
        // The save picture in the right card's foot bar shows once a size changed.
        probe::Window save = 0;
        ASSERT_TRUE(probe::waitUntil(
            [&] {
                return (save = probe::childAt(app.window(), {275, 229})) &&
                       probe::rectInParent(save).width() == 18;
            },
            5s));
        probe::click(save);
        ASSERT_TRUE(
            probe::waitUntil([] { return std::filesystem::exists(paths::settingsFile()); }, 5s));
        app.exit();
    }
    EXPECT_EQ(paths::read(paths::settingsFile()),
              "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=3\r\nwidth="
              "1000\r\nheight=720\r\n");
    VantrelApp again;
    EXPECT_NE(again.controlOfClass("Edit", "1000"), 0u);
    again.exit();
}

TEST_F(StartupTest, ANonAsciiDocumentsFolderHoldsTheSettings) {
    const std::string documents =
        probe::scratchFolder().u8string() + "\\J\xC3\xBCrgen \xE6\x96\x87\xE6\xA1\xA3";
    probe::removeInsideScratch(std::filesystem::u8path(documents));
    const probe::DocumentsFolderOverride override(std::filesystem::u8path(documents));
    ASSERT_EQ(win32::Win32Shell().documentsFolder(), documents);
    paths::write(std::filesystem::u8path(documents + "\\Vantrel\\Vantrel.ini"),
                 "[PowerPoint]\r\nwidth=0x500\r\n");
    VantrelApp app;
    EXPECT_NE(app.controlOfClass("Edit", "1280"), 0u);
    app.exit();
}

}  // namespace
