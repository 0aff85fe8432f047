// The stand-in never touches another program's registration as "PowerPoint.Application", and
// what it registers itself is gone once it has ended, however it ended.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "testing/standin_server/standin_process.h"
#include "testing/win32/child_process.h"

namespace {

using namespace std::chrono_literals;

const wchar_t* const ProgIdKey = L"Software\\Classes\\PowerPoint.Application";
const wchar_t* const OtherClass = L"{91493441-5A91-11CF-8700-00AA0060263B}";
const wchar_t* const StandInClassKey =
    L"Software\\Classes\\CLSID\\{BA3ABBE3-2BCE-4E51-A5FA-933D8E1A283F}";

void setText(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& value) {
    HKEY raw = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &raw, nullptr),
              ERROR_SUCCESS);
    const win32::RegistryKey key(raw);
    RegSetValueExW(key.get(),
                   name,
                   0,
                   REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

bool exists(HKEY root, const std::wstring& path) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return false;
    RegCloseKey(raw);
    return true;
}

// Every key and text value under a key, by path.
void collect(HKEY root, const std::wstring& path, std::map<std::wstring, std::wstring>& out) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return;
    const win32::RegistryKey key(raw);
    out[path] = L"";
    for (DWORD i = 0;; ++i) {
        wchar_t name[256], data[1024];
        DWORD nameLength = 256, dataBytes = sizeof data - sizeof(wchar_t), type = 0;
        if (RegEnumValueW(key.get(),
                          i,
                          name,
                          &nameLength,
                          nullptr,
                          &type,
                          reinterpret_cast<BYTE*>(data),
                          &dataBytes) != ERROR_SUCCESS)
            break;
        data[dataBytes / sizeof(wchar_t)] = 0;
        out[path + L"|" + name] = data;
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (RegEnumKeyExW(key.get(), i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        collect(root, path + L"\\" + name, out);
    }
}

// Another PowerPoint, registered for the user and for the machine as an office suite does.
class AnotherPowerPoint : public testing::Test {
protected:
    void SetUp() override {
        for (HKEY root : Roots) {
            setText(root, ProgIdKey, nullptr, L"Microsoft PowerPoint Application");
            setText(root, std::wstring(ProgIdKey) + L"\\CLSID", nullptr, OtherClass);
            setText(
                root, std::wstring(ProgIdKey) + L"\\CurVer", nullptr, L"PowerPoint.Application.16");
            setText(root,
                    std::wstring(L"Software\\Classes\\CLSID\\") + OtherClass + L"\\LocalServer32",
                    nullptr,
                    L"C:\\Office\\POWERPNT.EXE /automation");
        }
        before = registration();
    }
    void TearDown() override {
        for (HKEY root : Roots) {
            RegDeleteTreeW(root, ProgIdKey);
            RegDeleteTreeW(root,
                           (std::wstring(L"Software\\Classes\\CLSID\\") + OtherClass).c_str());
        }
    }

    static std::map<std::wstring, std::wstring> registration() {
        std::map<std::wstring, std::wstring> all;
        for (HKEY root : Roots) {
            const std::wstring prefix = root == HKEY_CURRENT_USER ? L"HKCU\\" : L"HKLM\\";
            std::map<std::wstring, std::wstring> under;
            collect(root, ProgIdKey, under);
            collect(root, std::wstring(L"Software\\Classes\\CLSID\\") + OtherClass, under);
            collect(root, StandInClassKey, under);
            for (const auto& [path, value] : under) all[prefix + path] = value;
        }
        return all;
    }

    static inline const HKEY Roots[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};
    std::map<std::wstring, std::wstring> before;
};

TEST_F(AnotherPowerPoint, StaysRegisteredThroughARefusedStartAKillAndAnUnregister) {
    try {
        testsupport::StandInProcess ppt;
        ADD_FAILURE() << "the stand-in started over another PowerPoint";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("another program is registered"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(registration(), before);

    {
        probe::ChildProcess started(testsupport::standInPath(), {});
        started.kill();
    }
    EXPECT_EQ(registration(), before);

    probe::ChildProcess unregister(testsupport::standInPath(), {"--unregister"});
    ASSERT_TRUE(unregister.waitForExit(10s));
    EXPECT_EQ(unregister.exitCode(), 0u);
    EXPECT_EQ(registration(), before);
}

// Under Wine the stand-in registers for the machine, the only place Wine reads; a killed one
// leaves that to its launcher, which removes exactly it.
TEST(StandInRegistration, AKilledStandInLeavesNothingBehind) {
    {
        testsupport::StandInProcess ppt;
        EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, ProgIdKey));
        EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, StandInClassKey));
        EXPECT_FALSE(exists(HKEY_CURRENT_USER, ProgIdKey));
        ppt.kill();
        EXPECT_TRUE(exists(HKEY_LOCAL_MACHINE, ProgIdKey));  // nobody removed it yet
    }
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        EXPECT_FALSE(exists(root, ProgIdKey));
        EXPECT_FALSE(exists(root, StandInClassKey));
    }
}

}  // namespace
