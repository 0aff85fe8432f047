// The tests' hold on the user's Documents folder: taken only on a throwaway machine and never
// while the tests are only listed, put back as it was, types and all, however the run ended, also
// once its build tree is gone; and nothing deleted outside the scratch folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/services/win32_shell.h"
#include "platform/win32/text.h"
#include "testing/probe/child_process.h"
#include "testing/probe/documents_folder.h"
#include "testing/probe/message_pump.h"
#include "testing/probe/scratch.h"
#include "testing/probe/throwaway_machine.h"
#include "tests/case_names.h"

namespace {

using namespace std::chrono_literals;

const wchar_t* const ShellFolderKeys[] = {
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"};

// Both values the system keeps the folder in, exactly as stored: type and bytes, or absent.
struct Stored {
    LONG status = ERROR_FILE_NOT_FOUND;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
    bool operator==(const Stored& other) const {
        return status == other.status && type == other.type && bytes == other.bytes;
    }
};

std::vector<Stored> stored() {
    std::vector<Stored> values;
    for (const wchar_t* key : ShellFolderKeys) {
        Stored value;
        DWORD size = 0;
        const DWORD flags = RRF_RT_ANY | RRF_NOEXPAND;
        value.status =
            RegGetValueW(HKEY_CURRENT_USER, key, L"Personal", flags, &value.type, nullptr, &size);
        value.bytes.resize(size);
        if (value.status == ERROR_SUCCESS)
            value.status = RegGetValueW(
                HKEY_CURRENT_USER, key, L"Personal", flags, &value.type, value.bytes.data(), &size);
        values.push_back(value);
    }
    return values;
}

void restore(const std::vector<Stored>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].status == ERROR_SUCCESS)
            RegSetKeyValueW(HKEY_CURRENT_USER,
                            ShellFolderKeys[i],
                            L"Personal",
                            values[i].type,
                            values[i].bytes.data(),
                            static_cast<DWORD>(values[i].bytes.size()));
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, ShellFolderKeys[i], L"Personal");
    }
}

// A REG_SZ's bytes, its terminating null included.
std::vector<BYTE> toBytes(const std::wstring& text) {
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

std::string documentsFolder() { return win32::Win32Shell().documentsFolder(); }

bool savedCopyExists() {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(
            HKEY_CURRENT_USER, L"Software\\Vantrel Tests\\Documents folder", 0, KEY_READ, &raw) !=
        ERROR_SUCCESS)
        return false;
    const win32::RegistryKey opened(raw);
    return true;
}

// Notices any write to the two keys from the moment it is made, even one put back at once.
class ShellFoldersWatch {
public:
    ShellFoldersWatch() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        for (const wchar_t* name : ShellFolderKeys) {
            HKEY raw = nullptr;
            if (RegOpenKeyExW(HKEY_CURRENT_USER, name, 0, KEY_NOTIFY, &raw) != ERROR_SUCCESS)
                throw platform::Error("Cannot watch " + win32::narrow(name));
            keys_.emplace_back(raw);
            if (RegNotifyChangeKeyValue(
                    raw, FALSE, REG_NOTIFY_CHANGE_LAST_SET, event_.get(), TRUE) != ERROR_SUCCESS)
                throw platform::Error("Cannot watch " + win32::narrow(name));
        }
    }
    bool changed() const { return WaitForSingleObject(event_.get(), 0) == WAIT_OBJECT_0; }

private:
    win32::KernelHandle event_;
    std::vector<win32::RegistryKey> keys_;
};

// Sets or clears environment variables of this process, which children inherit, while it lives.
class EnvironmentChange {
public:
    EnvironmentChange(std::vector<std::pair<std::wstring, std::optional<std::wstring>>> changes) {
        for (auto& [name, value] : changes) {
            std::wstring before(32767, L'\0');
            const DWORD length = GetEnvironmentVariableW(
                name.c_str(), before.data(), static_cast<DWORD>(before.size()));
            previous_.emplace_back(
                name, length ? std::optional<std::wstring>(before.c_str()) : std::nullopt);
            SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr);
        }
    }
    ~EnvironmentChange() {
        for (auto& [name, value] : previous_)
            SetEnvironmentVariableW(name.c_str(), value ? value->c_str() : nullptr);
    }
    EnvironmentChange(const EnvironmentChange&) = delete;
    EnvironmentChange& operator=(const EnvironmentChange&) = delete;

private:
    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> previous_;
};

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A run of the child test program (documents_folder_child.cpp) to its end; what it prints goes to
// a file, not among this program's lines, where its skip would read as one of this run's.
struct ChildRun {
    unsigned long exitCode;
    std::string output;
};
ChildRun runChild(const std::vector<std::string>& args) {
    const std::filesystem::path output = probe::scratchFolder() / "documents-folder-child.txt";
    probe::ChildProcess child(VT_DOCUMENTS_FOLDER_CHILD_EXE, args, {output.u8string()});
    if (!child.waitForExit(60s)) throw platform::Error("The child test program did not end");
    std::string text = read(output);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());  // a console's lines
    return {child.exitCode(), text};
}

struct HostCase {
    const char* name;
    probe::HostFacts host;
    bool throwaway;
};
void PrintTo(const HostCase& c, std::ostream* out) { *out << c.name; }

class ThrowawayMachine : public testing::TestWithParam<HostCase> {};

TEST_P(ThrowawayMachine, IsWineAHostedRunnerOrTheUsersChoice) {
    EXPECT_EQ(probe::throwawayMachine(GetParam().host), GetParam().throwaway);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ThrowawayMachine,
    testing::Values(HostCase{"AUsersPc", {false, "", "", ""}, false},
                    HostCase{"Wine", {true, "", "", ""}, true},
                    HostCase{"AHostedRunner", {false, "true", "", "github-hosted"}, true},
                    HostCase{"InCapitals", {false, "TRUE", "", "github-hosted"}, true},
                    // GitHub sets CI on every runner; one registered by its owner may be
                    // that person's own PC.
                    HostCase{"CiAlone", {false, "true", "", ""}, false},
                    HostCase{"ASelfHostedRunner", {false, "true", "", "self-hosted"}, false},
                    HostCase{"HostedWithoutCi", {false, "", "", "github-hosted"}, false},
                    HostCase{"CiSetToSomethingElse", {false, "false", "", "github-hosted"}, false},
                    HostCase{
                        "ASelfHostedRunnerByChoice", {false, "true", "1", "self-hosted"}, true},
                    HostCase{"TheUsersChoice", {false, "", "1", ""}, true},
                    HostCase{"AChoiceNotMade", {false, "", "0", ""}, false}),
    caseName);

// Each test changes the user's Documents folder, or runs a child that does: only on a throwaway
// machine.
class DocumentsFolderTest : public testing::Test {
protected:
    void SetUp() override {
        if (!probe::throwawayMachine()) GTEST_SKIP() << probe::notThrowawayReason();
        before = stored();
    }
    std::vector<Stored> before;
};

TEST_F(DocumentsFolderTest, EachOverridePutsBackWhatItFoundTheFirstTheUsersValuesWithTheirTypes) {
    const std::filesystem::path outer = probe::scratchFolder() / "outer";
    const std::filesystem::path inner = probe::scratchFolder() / "inner";
    {
        const probe::DocumentsFolderOverride first(outer);
        EXPECT_EQ(documentsFolder(), outer.u8string());
        EXPECT_TRUE(savedCopyExists());
        {
            const probe::DocumentsFolderOverride second(inner);
            EXPECT_EQ(documentsFolder(), inner.u8string());
        }
        EXPECT_EQ(documentsFolder(), outer.u8string());
    }
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(savedCopyExists());
    EXPECT_FALSE(probe::restoreDocumentsFolder());
}

TEST_F(DocumentsFolderTest, AnOverrideRefusesAFolderOutsideTheScratchFolder) {
    EXPECT_THROW(probe::DocumentsFolderOverride(probe::scratchFolder().root_path() / "Documents"),
                 platform::Error);
    EXPECT_EQ(stored(), before);
}

TEST_F(DocumentsFolderTest, ListingTheTestsRedirectsNothingWhereRunningThemDoes) {
    {
        const ShellFoldersWatch watch;
        const ChildRun listing = runChild({"--gtest_list_tests"});
        EXPECT_EQ(listing.exitCode, 0u);
        EXPECT_NE(listing.output.find("LeadIntoTheScratchFolder"), std::string::npos)
            << listing.output;
        EXPECT_FALSE(watch.changed());
    }
    // The watch does see the redirect of a run.
    const ShellFoldersWatch watch;
    const ChildRun run = runChild({});
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_NE(run.output.find("[       OK ] RedirectedDocuments"), std::string::npos) << run.output;
    EXPECT_TRUE(watch.changed());
    EXPECT_EQ(stored(), before);
}

TEST_F(DocumentsFolderTest, OffAThrowawayMachineTheTestsSkipWithTheirReasonAndRedirectNothing) {
    const EnvironmentChange windowsHost({{L"VANTREL_TESTS_AS_WINDOWS_HOST", L"1"},
                                         {L"CI", std::nullopt},
                                         {L"RUNNER_ENVIRONMENT", std::nullopt},
                                         {L"VANTREL_TESTS_REDIRECT_DOCUMENTS", std::nullopt}});
    const ShellFoldersWatch watch;
    const ChildRun run = runChild({});
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_FALSE(watch.changed());
    EXPECT_EQ(stored(), before);
    EXPECT_NE(run.output.find("Skipped\n" + probe::notThrowawayReason() +
                              "\n[  SKIPPED ] "
                              "RedirectedDocuments.LeadIntoTheScratchFolder"),
              std::string::npos)
        << run.output;
}

// A run killed while it holds the folder, as a ctest timeout kills one.
class KilledRun : public DocumentsFolderTest {
protected:
    void SetUp() override {
        DocumentsFolderTest::SetUp();
        if (IsSkipped()) return;
        probe::ChildProcess holder(VT_DOCUMENTS_FOLDER_HOLDER_EXE, {});
        ASSERT_TRUE(probe::waitUntil([&] { return stored() != before; }, 10s));
        holder.kill();
        ASSERT_NE(stored(), before);  // nobody put it back
        held = std::filesystem::u8path(documentsFolder());
        ASSERT_TRUE(probe::insideScratch(held));
    }
    std::filesystem::path held;
};

TEST_F(KilledRun, IsPutBackByTheCleanup) {
    EXPECT_TRUE(probe::restoreDocumentsFolder());
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(probe::restoreDocumentsFolder());
}

TEST_F(KilledRun, IsPutBackByTheNextRunFirst) {
    { const probe::DocumentsFolderOverride next(probe::scratchFolder() / "next"); }
    EXPECT_EQ(stored(), before);
}

// The way back lives in the registry: nothing of the build tree is needed.
TEST_F(KilledRun, IsPutBackAfterTheFolderItLedToWasDeleted) {
    probe::removeInsideScratch(held);
    EXPECT_TRUE(probe::restoreDocumentsFolder());
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(savedCopyExists());
}

// Since the run was killed, the user chose a folder of their own: in both values, as the
// shell's own choice of a folder writes them, or so far only in the one the shell reads, the
// other still the run's.
struct ChosenSince {
    const char* name;
    bool inUserShellFolders, inShellFolders;
    bool byTheNextRun;  // else by the cleanup
};
void PrintTo(const ChosenSince& c, std::ostream* out) { *out << c.name; }

class AFolderChosenSince : public KilledRun, public testing::WithParamInterface<ChosenSince> {
protected:
    void TearDown() override {
        if (!before.empty()) restore(before);
    }
};

// What the user chose stays, whoever comes to put the old folder back; only a value still
// leading into the scratch folder gets the user's old one, and the saved copy goes.
TEST_P(AFolderChosenSince, StaysWhereTheUserChoseIt) {
    const ChosenSince& c = GetParam();
    const Stored chosen{ERROR_SUCCESS, REG_SZ, toBytes(L"C:\\users\\Presenter\\Chosen since")};
    std::vector<Stored> now = stored(), expected = before;
    if (c.inUserShellFolders) now[0] = expected[0] = chosen;
    if (c.inShellFolders) now[1] = expected[1] = chosen;
    restore(now);
    if (c.byTheNextRun) {
        const probe::DocumentsFolderOverride next(probe::scratchFolder() / "next");
    } else {
        EXPECT_EQ(probe::restoreDocumentsFolder(), !(c.inUserShellFolders && c.inShellFolders));
    }
    EXPECT_EQ(stored(), expected);
    EXPECT_FALSE(savedCopyExists());
}

INSTANTIATE_TEST_SUITE_P(
    KilledRun, AFolderChosenSince,
    testing::Values(ChosenSince{"InBothThenTheCleanup", true, true, false},
                    ChosenSince{"InBothThenTheNextRun", true, true, true},
                    ChosenSince{"WhereTheShellReadsItThenTheCleanup", true, false, false},
                    ChosenSince{"WhereTheShellReadsItThenTheNextRun", true, false, true}),
    caseName);

// What a test may delete: only what lies inside the scratch folder, judged by the path as
// Windows reads it.
TEST(DeletionGuard, RefusesEverythingOutsideTheScratchFolderAndDeletesNothingThere) {
    const std::filesystem::path scratch = probe::scratchFolder();
    const std::filesystem::path beside =
        scratch.parent_path() / (scratch.filename().wstring() + L"-beside");
    std::filesystem::create_directories(beside);
    std::ofstream(beside / "kept.txt") << "kept";
    for (const std::filesystem::path& outside : {beside,
                                                 scratch,
                                                 scratch.parent_path(),
                                                 scratch / ".." / beside.filename(),
                                                 scratch.root_path() / "Vantrel"}) {
        SCOPED_TRACE(outside.u8string());
        EXPECT_FALSE(probe::insideScratch(outside));
        EXPECT_THROW(probe::removeInsideScratch(outside), platform::Error);
    }
    EXPECT_EQ(read(beside / "kept.txt"), "kept");
    std::filesystem::remove(beside / "kept.txt");
    std::filesystem::remove(beside);

    const std::filesystem::path inside = scratch / "Documents-of-a-test" / "Vantrel";
    std::filesystem::create_directories(inside);
    std::wstring shouted = scratch.wstring();
    for (wchar_t& c : shouted) c = static_cast<wchar_t>(std::towupper(c));
    EXPECT_TRUE(probe::insideScratch(shouted + L"/documents-of-a-test/vantrel"));
    probe::removeInsideScratch(inside.parent_path());
    EXPECT_FALSE(std::filesystem::exists(inside));
}

}  // namespace
