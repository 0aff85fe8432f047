// The tests' hold on the user's Documents folder: put back as it was, types and all, however the
// run ended.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/shell.h"
#include "testing/win32/child_process.h"
#include "testing/win32/documents_folder.h"
#include "testing/win32/message_pump.h"
#include "testing/win32/scratch.h"

namespace {

using namespace std::chrono_literals;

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
    for (const wchar_t* key :
         {L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
          L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"}) {
        Stored value;
        DWORD size = 0;
        value.status = RegGetValueW(HKEY_CURRENT_USER,
                                    key,
                                    L"Personal",
                                    RRF_RT_ANY | RRF_NOEXPAND,
                                    &value.type,
                                    nullptr,
                                    &size);
        value.bytes.resize(size);
        if (value.status == ERROR_SUCCESS)
            value.status = RegGetValueW(HKEY_CURRENT_USER,
                                        key,
                                        L"Personal",
                                        RRF_RT_ANY | RRF_NOEXPAND,
                                        &value.type,
                                        value.bytes.data(),
                                        &size);
        values.push_back(value);
    }
    return values;
}

std::string documentsFolder() { return win32::Win32Shell().documentsFolder(); }

TEST(DocumentsFolderOverride, EachPutsBackWhatItFoundTheFirstTheUsersValuesWithTheirTypes) {
    const std::vector<Stored> before = stored();
    const std::filesystem::path outer = probe::scratchFolder() / "outer";
    const std::filesystem::path inner = probe::scratchFolder() / "inner";
    {
        const probe::DocumentsFolderOverride first(outer);
        EXPECT_EQ(documentsFolder(), outer.u8string());
        {
            const probe::DocumentsFolderOverride second(inner);
            EXPECT_EQ(documentsFolder(), inner.u8string());
        }
        EXPECT_EQ(documentsFolder(), outer.u8string());
    }
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(probe::restoreDocumentsFolder());
}

TEST(DocumentsFolderOverride, RefusesAFolderOutsideTheScratchFolder) {
    const std::vector<Stored> before = stored();
    EXPECT_THROW(probe::DocumentsFolderOverride(probe::scratchFolder().root_path() / "Documents"),
                 platform::Error);
    EXPECT_EQ(stored(), before);
}

// A run killed while it holds the folder, as a ctest timeout kills one.
class KilledRun : public testing::Test {
protected:
    void SetUp() override {
        before = stored();
        probe::ChildProcess holder(VT_DOCUMENTS_FOLDER_HOLDER_EXE, {});
        ASSERT_TRUE(probe::waitUntil([&] { return stored() != before; }, 10s));
        holder.kill();
        ASSERT_NE(stored(), before);  // nobody put it back
    }
    std::vector<Stored> before;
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

}  // namespace
