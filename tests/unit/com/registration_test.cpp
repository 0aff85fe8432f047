// The stand-in never touches another program's registration, and what it registers itself is
// gone once it has ended, however it ended. The refusal is tried on a made-up identifier that no
// real program uses; the tests that need "PowerPoint.Application" itself leave it alone where
// another program holds it.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>

#include "platform/errors.h"
#include "platform/win32/text.h"
#include "testing/standin_server/registration.h"
#include "testing/standin_server/standin_process.h"
#include "testing/probe/child_process.h"
#include "testing/probe/host.h"
#include "testing/probe/skip_reasons.h"
#include "platform/win32/handles.h"

namespace {

using namespace std::chrono_literals;

const wchar_t* const TakenProgId = L"Vantrel.Tests.TakenIdentifier";
const wchar_t* const FreeProgId = L"Vantrel.Tests.FreeIdentifier";
// A class of nobody's, for the other program that holds the made-up identifier.
const wchar_t* const OtherClass = L"{6F1C2D7A-93B4-4C0E-8E55-2A7D4B9C1F03}";
const wchar_t* const StandInClassKey =
    L"Software\\Classes\\CLSID\\{BA3ABBE3-2BCE-4E51-A5FA-933D8E1A283F}";
const HKEY Roots[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};

std::wstring classesKey(const std::wstring& name) { return L"Software\\Classes\\" + name; }

// False where the key cannot be written (the machine's classes need an administrator).
bool setText(HKEY root, const std::wstring& path, const std::wstring& value) {
    HKEY raw = nullptr;
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &raw, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const win32::RegistryKey key(raw);
    return RegSetValueExW(key.get(),
                          nullptr,
                          0,
                          REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
           ERROR_SUCCESS;
}

bool exists(HKEY root, const std::wstring& path) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return false;
    RegCloseKey(raw);
    return true;
}

// The default text of a key; empty when it has none.
std::wstring defaultText(HKEY root, const std::wstring& path) {
    HKEY raw = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return {};
    const win32::RegistryKey key(raw);
    wchar_t data[256] = {};
    DWORD bytes = sizeof data - sizeof(wchar_t);
    if (RegQueryValueExW(
            key.get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &bytes) !=
        ERROR_SUCCESS)
        return {};
    return data;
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

// What is registered, for the user and the machine, under an identifier, the class it names
// and the stand-in's class.
std::map<std::wstring, std::wstring> registrationOf(const std::wstring& progId) {
    std::map<std::wstring, std::wstring> all;
    for (HKEY root : Roots) {
        const std::wstring prefix = root == HKEY_CURRENT_USER ? L"HKCU\\" : L"HKLM\\";
        std::map<std::wstring, std::wstring> under;
        collect(root, classesKey(progId), under);
        const std::wstring named = defaultText(root, classesKey(progId) + L"\\CLSID");
        if (!named.empty()) collect(root, classesKey(L"CLSID\\" + named), under);
        collect(root, StandInClassKey, under);
        for (const auto& [path, value] : under) all[prefix + path] = value;
    }
    return all;
}

int runStandIn(const std::vector<std::string>& args) {
    probe::ChildProcess standIn(testsupport::standInPath(), args);
    EXPECT_TRUE(standIn.waitForExit(10s));
    return static_cast<int>(standIn.exitCode());
}

// Where the stand-in writes: the user's classes on Windows; the machine's under Wine and for an
// elevated process, whose COM reads no other.
HKEY expectedRoot() {
    return testsupport::underWine() || testsupport::elevated() ? HKEY_LOCAL_MACHINE
                                                               : HKEY_CURRENT_USER;
}

// Another program holds the made-up identifier, for the user and, where this process may write
// there, for the machine, as an office suite registers itself.
class RegistrationOnATakenName : public testing::Test {
protected:
    void SetUp() override {
        for (HKEY root : Roots) {
            if (!setText(root, classesKey(TakenProgId), L"Another program")) continue;
            setText(root, classesKey(TakenProgId) + L"\\CLSID", OtherClass);
            setText(
                root, classesKey(TakenProgId) + L"\\CurVer", std::wstring(TakenProgId) + L".16");
            setText(root,
                    classesKey(std::wstring(L"CLSID\\") + OtherClass) + L"\\LocalServer32",
                    L"C:\\Another\\program.exe /automation");
        }
        ASSERT_TRUE(exists(HKEY_CURRENT_USER, classesKey(TakenProgId)));
        before = registrationOf(TakenProgId);
    }
    void TearDown() override {
        for (HKEY root : Roots) {
            RegDeleteTreeW(root, classesKey(TakenProgId).c_str());
            RegDeleteTreeW(root, classesKey(std::wstring(L"CLSID\\") + OtherClass).c_str());
        }
    }

    std::map<std::wstring, std::wstring> before;
};

TEST_F(RegistrationOnATakenName, IsRefusedAndWritesNothing) {
    try {
        standin::registerStandIn(TakenProgId, L"C:\\Vantrel\\PowerPointStandIn.exe");
        ADD_FAILURE() << "the stand-in registered over another program";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Another program is registered as " +
                                             win32::narrow(TakenProgId)),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(registrationOf(TakenProgId), before);
}

TEST_F(RegistrationOnATakenName, StaysThroughARefusedStartAndAnUnregister) {
    const std::string progId = win32::narrow(TakenProgId);
    EXPECT_EQ(runStandIn({"--prog-id", progId}), standin::refusedRegistrationExitCode);
    EXPECT_EQ(registrationOf(TakenProgId), before);

    EXPECT_EQ(runStandIn({"--prog-id", progId, "--unregister"}), 0);
    EXPECT_EQ(registrationOf(TakenProgId), before);
}

TEST(RegistrationOnAFreeName, GoesWhereCOMReadsAndLeavesNothingBehind) {
    standin::registerStandIn(FreeProgId, L"C:\\Vantrel\\PowerPointStandIn.exe");
    const HKEY written = expectedRoot();
    const HKEY other = written == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    EXPECT_EQ(defaultText(written, classesKey(FreeProgId) + L"\\CLSID"),
              L"{BA3ABBE3-2BCE-4E51-A5FA-933D8E1A283F}");
    EXPECT_EQ(defaultText(written, std::wstring(StandInClassKey) + L"\\LocalServer32"),
              L"\"C:\\Vantrel\\PowerPointStandIn.exe\"");
    EXPECT_FALSE(exists(other, classesKey(FreeProgId)));

    EXPECT_EQ(runStandIn({"--prog-id", win32::narrow(FreeProgId), "--unregister"}), 0);
    EXPECT_EQ(registrationOf(FreeProgId), (std::map<std::wstring, std::wstring>{}));
}

// On a machine with PowerPoint: the stand-in refuses its identifier and leaves everything as it
// was. Elsewhere there is nothing to refuse.
TEST(RegistrationOfPowerPoint, HeldByAnotherStaysThroughARefusedStartAKillAndAnUnregister) {
    if (!standin::registeredToAnother(standin::powerPointProgId))
        GTEST_SKIP() << probe::skip::OtherPowerPoint
                     << "no other program is registered as PowerPoint.Application here";
    const auto before = registrationOf(standin::powerPointProgId);
    try {
        testsupport::StandInProcess ppt;
        ADD_FAILURE() << "the stand-in started over another PowerPoint";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("another program is registered"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(registrationOf(standin::powerPointProgId), before);

    {
        probe::ChildProcess started(testsupport::standInPath(), {});
        started.kill();
    }
    EXPECT_EQ(registrationOf(standin::powerPointProgId), before);

    EXPECT_EQ(runStandIn({"--unregister"}), 0);
    EXPECT_EQ(registrationOf(standin::powerPointProgId), before);
}

// A killed stand-in leaves its registration to its launcher, which removes exactly it.
TEST(RegistrationOfPowerPoint, AKilledStandInLeavesNothingBehind) {
    if (standin::registeredToAnother(standin::powerPointProgId))
        GTEST_SKIP() << "another program is registered as PowerPoint.Application here (PowerPoint "
                        "itself?); the stand-in does not register over it";
    const std::wstring progIdKey = classesKey(standin::powerPointProgId);
    const HKEY written = expectedRoot();
    const HKEY other = written == HKEY_CURRENT_USER ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    {
        testsupport::StandInProcess ppt;
        EXPECT_TRUE(exists(written, progIdKey));
        EXPECT_TRUE(exists(written, StandInClassKey));
        EXPECT_FALSE(exists(other, progIdKey));
        ppt.kill();
        EXPECT_TRUE(exists(written, progIdKey));  // nobody removed it yet
    }
    for (HKEY root : Roots) {
        EXPECT_FALSE(exists(root, progIdKey));
        EXPECT_FALSE(exists(root, StandInClassKey));
    }
}

}  // namespace
