#include "testing/probe/documents_folder.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/probe/scratch.h"
#include "testing/probe/throwaway_machine.h"

namespace probe {
namespace {

const wchar_t* const UserShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const wchar_t* const ShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const wchar_t* const Keys[] = {UserShellFolders, ShellFolders};
const wchar_t* const ValueName = L"Personal";

// The saved copy, in the user's own part of the registry: each key's value under the key's
// name, absent where the user had none, and last the scratch folder the redirect points into,
// so that a copy without it was never complete and nothing was redirected.
const wchar_t* const TestsKey = L"Software\\Vantrel Tests";
const wchar_t* const BackupKey = L"Software\\Vantrel Tests\\Documents folder";
const wchar_t* const BackupNames[] = {L"User Shell Folders", L"Shell Folders"};
const wchar_t* const RedirectedInto = L"Redirected into";

const wchar_t* const MutexName = L"Local\\Vantrel.Tests.DocumentsFolder";
constexpr DWORD MutexWaitMs = 15 * 60 * 1000;

// One value as it was: whether it was there, its type and its bytes.
struct Value {
    bool present = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};
using Values = std::vector<Value>;  // one per key, in the order of Keys

Value readValue(const wchar_t* key, const wchar_t* name) {
    Value value;
    DWORD size = 0;
    const DWORD flags = RRF_RT_ANY | RRF_NOEXPAND;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, flags, &value.type, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    value.bytes.resize(size);
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, flags, &value.type, value.bytes.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    value.bytes.resize(size);
    value.present = true;
    return value;
}

void writeValue(const wchar_t* key, const wchar_t* name, const Value& value) {
    LONG status = ERROR_SUCCESS;
    if (!value.present) {
        status = RegDeleteKeyValueW(HKEY_CURRENT_USER, key, name);
        if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
    } else {
        status = RegSetKeyValueW(HKEY_CURRENT_USER,
                                 key,
                                 name,
                                 value.type,
                                 value.bytes.data(),
                                 static_cast<DWORD>(value.bytes.size()));
    }
    if (status != ERROR_SUCCESS)
        throw platform::Error("Cannot write " + win32::narrow(name) + " under " +
                              win32::narrow(key) + " (error " + std::to_string(status) + ")");
}

Values readValues() {
    Values values;
    for (const wchar_t* key : Keys) values.push_back(readValue(key, ValueName));
    return values;
}

void writeValues(const Values& values) {
    for (std::size_t i = 0; i < values.size(); ++i) writeValue(Keys[i], ValueName, values[i]);
}

Value pathValue(const std::filesystem::path& folder) {
    const std::wstring text = folder.wstring();
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {true, REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t))};
}

// A REG_SZ or REG_EXPAND_SZ value's text, its variables expanded.
std::filesystem::path pathOf(const Value& value) {
    if (!value.present || value.bytes.size() < sizeof(wchar_t)) return {};
    const std::wstring text(reinterpret_cast<const wchar_t*>(value.bytes.data()),
                            value.bytes.size() / sizeof(wchar_t) - 1);
    if (value.type != REG_EXPAND_SZ) return text.c_str();
    std::wstring expanded(32768, L'\0');
    const DWORD length = ExpandEnvironmentStringsW(
        text.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
    return length ? std::filesystem::path(expanded.c_str()) : std::filesystem::path();
}

void removeBackup() {
    const LONG status = RegDeleteTreeW(HKEY_CURRENT_USER, BackupKey);
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        throw platform::Error("Cannot remove HKCU\\" + win32::narrow(BackupKey) + " (error " +
                              std::to_string(status) + ")");
    RegDeleteKeyW(HKEY_CURRENT_USER, TestsKey);  // only if nothing else of the tests is there
}

void saveBackup(const Values& values, const std::filesystem::path& redirectedInto) {
    removeBackup();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].present) writeValue(BackupKey, BackupNames[i], values[i]);
    writeValue(BackupKey, RedirectedInto, pathValue(std::filesystem::absolute(redirectedInto)));
}

// False when there is no complete copy.
bool loadBackup(Values& values, std::filesystem::path& redirectedInto) {
    redirectedInto = pathOf(readValue(BackupKey, RedirectedInto));
    if (redirectedInto.empty()) return false;
    values.clear();
    for (const wchar_t* name : BackupNames) values.push_back(readValue(BackupKey, name));
    return true;
}

int overrides = 0;  // living in this process

}  // namespace

struct DocumentsFolderOverride::Saved {
    win32::KernelHandle mutex;  // the first override only, which also keeps the saved copy
    Values previous;
};

DocumentsFolderOverride::DocumentsFolderOverride(const std::filesystem::path& folder)
    : saved_(std::make_unique<Saved>()) {
    if (!throwawayMachine()) throw platform::Error(notThrowawayReason());
    requireInsideScratch(folder);
    if (overrides == 0) {
        saved_->mutex.reset(CreateMutexW(nullptr, FALSE, MutexName));
        if (!saved_->mutex) throw platform::Error("Cannot make the Documents folder's mutex");
        const DWORD waited = WaitForSingleObject(saved_->mutex.get(), MutexWaitMs);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED)
            throw platform::Error("Another test run kept the Documents folder too long");
        // A run killed while it pointed the folder elsewhere left the user's values saved.
        restoreDocumentsFolder();
        saved_->previous = readValues();
        saveBackup(saved_->previous, scratchFolder());
    } else {
        saved_->previous = readValues();
    }
    std::filesystem::create_directories(folder);
    writeValues(Values(std::size(Keys), pathValue(std::filesystem::absolute(folder))));
    ++overrides;
}

DocumentsFolderOverride::~DocumentsFolderOverride() {
    --overrides;
    try {
        writeValues(saved_->previous);
        if (saved_->mutex) removeBackup();
    } catch (const std::exception&) {
        // The saved copy stays for the cleanup, or the next run, to put back.
    }
    if (saved_->mutex) ReleaseMutex(saved_->mutex.get());
}

bool DocumentsFolderOverride::active() { return overrides > 0; }

bool restoreDocumentsFolder() {
    Values values;
    std::filesystem::path redirectedInto;
    if (!loadBackup(values, redirectedInto)) {
        removeBackup();  // begun and never finished: nothing was redirected
        return false;
    }
    // Each value by itself: one that leads elsewhere now was chosen since, by the user or by
    // the system following the user's choice, and stays.
    bool putBack = false;
    for (std::size_t i = 0; i < std::size(Keys); ++i) {
        if (!insideFolder(pathOf(readValue(Keys[i], ValueName)), redirectedInto)) continue;
        writeValue(Keys[i], ValueName, values[i]);
        putBack = true;
    }
    removeBackup();
    return putBack;
}

}  // namespace probe
