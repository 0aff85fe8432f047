#include "testing/win32/documents_folder.h"

#include <windows.h>

#include <cwctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/win32/scratch.h"

namespace probe {
namespace {

const wchar_t* const UserShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const wchar_t* const ShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const wchar_t* const Keys[] = {UserShellFolders, ShellFolders};
const wchar_t* const ValueName = L"Personal";
const wchar_t* const BackupName = L"documents-folder.backup";
const wchar_t* const MutexName = L"Local\\Vantrel.Tests.DocumentsFolder";
constexpr DWORD MutexWaitMs = 15 * 60 * 1000;

// One value of a key as it was: whether it was there, its type and its bytes.
struct Value {
    bool present = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};
using Values = std::vector<Value>;  // one per key, in the order of Keys

Value readValue(const wchar_t* key) {
    Value value;
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER,
                     key,
                     ValueName,
                     RRF_RT_ANY | RRF_NOEXPAND,
                     &value.type,
                     nullptr,
                     &size) != ERROR_SUCCESS)
        return {};
    value.bytes.resize(size);
    if (RegGetValueW(HKEY_CURRENT_USER,
                     key,
                     ValueName,
                     RRF_RT_ANY | RRF_NOEXPAND,
                     &value.type,
                     value.bytes.data(),
                     &size) != ERROR_SUCCESS)
        return {};
    value.bytes.resize(size);
    value.present = true;
    return value;
}

void writeValue(const wchar_t* key, const Value& value) {
    LONG status = ERROR_SUCCESS;
    if (!value.present) {
        status = RegDeleteKeyValueW(HKEY_CURRENT_USER, key, ValueName);
        if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
    } else {
        status = RegSetKeyValueW(HKEY_CURRENT_USER,
                                 key,
                                 ValueName,
                                 value.type,
                                 value.bytes.data(),
                                 static_cast<DWORD>(value.bytes.size()));
    }
    if (status != ERROR_SUCCESS)
        throw platform::Error("Cannot write Personal under " + win32::narrow(key) + " (error " +
                              std::to_string(status) + ")");
}

Values readValues() {
    Values values;
    for (const wchar_t* key : Keys) values.push_back(readValue(key));
    return values;
}

void writeValues(const Values& values) {
    for (std::size_t i = 0; i < values.size(); ++i) writeValue(Keys[i], values[i]);
}

Value pathValue(const std::filesystem::path& folder) {
    const std::wstring text = folder.wstring();
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {true, REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t))};
}

// The Documents folder the system names now, its variables expanded.
std::filesystem::path currentDocuments() {
    const Value value = readValue(UserShellFolders);
    if (!value.present || value.bytes.size() < sizeof(wchar_t)) return {};
    const std::wstring text(reinterpret_cast<const wchar_t*>(value.bytes.data()),
                            value.bytes.size() / sizeof(wchar_t) - 1);
    if (value.type != REG_EXPAND_SZ) return text.c_str();
    std::wstring expanded(32768, L'\0');
    const DWORD length = ExpandEnvironmentStringsW(
        text.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
    return length ? std::filesystem::path(expanded.c_str()) : std::filesystem::path();
}

// The saved copy: a line per key, "present type x" and the bytes in hexadecimal.
void saveBackup(const std::filesystem::path& file, const Values& values) {
    std::ostringstream text;
    for (const Value& value : values) {
        text << value.present << ' ' << value.type << " x";
        static const char digits[] = "0123456789abcdef";
        for (BYTE b : value.bytes) text << digits[b >> 4] << digits[b & 15];
        text << '\n';
    }
    const std::filesystem::path partial = file.wstring() + L".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text.str();
        if (!out.flush()) throw platform::Error("Cannot write " + partial.u8string());
    }
    std::filesystem::rename(partial, file);
}

bool loadBackup(const std::filesystem::path& file, Values& values) {
    std::ifstream in(file, std::ios::binary);
    Values loaded;
    std::string line;
    while (loaded.size() < std::size(Keys) && std::getline(in, line)) {
        std::istringstream fields(line);
        Value value;
        std::string hex;
        fields >> value.present >> value.type >> hex;
        if (fields.fail() || hex.empty() || hex[0] != 'x') return false;
        for (std::size_t i = 1; i + 1 < hex.size(); i += 2)
            value.bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        loaded.push_back(std::move(value));
    }
    if (loaded.size() != std::size(Keys)) return false;
    values = std::move(loaded);
    return true;
}

// The saved copy of a scratch folder that holds the folder: found by going up from it.
std::filesystem::path backupHolding(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(at / BackupName, error)) return at / BackupName;
        if (at == at.root_path()) break;
    }
    return {};
}

std::wstring folded(const std::filesystem::path& path) {
    std::wstring text = std::filesystem::absolute(path).lexically_normal().wstring();
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

bool inside(const std::filesystem::path& folder, const std::filesystem::path& root) {
    const std::wstring a = folded(folder), b = folded(root);
    return a.size() > b.size() && a.compare(0, b.size(), b) == 0 &&
           (a[b.size()] == L'\\' || a[b.size()] == L'/');
}

int overrides = 0;  // living in this process

}  // namespace

struct DocumentsFolderOverride::Saved {
    win32::KernelHandle mutex;  // the first override only
    std::filesystem::path backup;
    Values previous;
};

DocumentsFolderOverride::DocumentsFolderOverride(const std::filesystem::path& folder)
    : saved_(std::make_unique<Saved>()) {
    if (!inside(folder, scratchFolder()))
        throw platform::Error("The Documents folder of a test must be inside " +
                              scratchFolder().u8string() + ", not " + folder.u8string());
    if (overrides == 0) {
        saved_->mutex.reset(CreateMutexW(nullptr, FALSE, MutexName));
        if (!saved_->mutex) throw platform::Error("Cannot make the Documents folder's mutex");
        const DWORD waited = WaitForSingleObject(saved_->mutex.get(), MutexWaitMs);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED)
            throw platform::Error("Another test run kept the Documents folder too long");
        // A run killed while it pointed the folder elsewhere left the user's values beside it.
        restoreDocumentsFolder();
        saved_->backup = scratchFolder() / BackupName;
    }
    saved_->previous = readValues();
    if (!saved_->backup.empty()) saveBackup(saved_->backup, saved_->previous);
    std::filesystem::create_directories(folder);
    const Value value = pathValue(std::filesystem::absolute(folder));
    writeValues(Values(std::size(Keys), value));
    ++overrides;
}

DocumentsFolderOverride::~DocumentsFolderOverride() {
    --overrides;
    try {
        writeValues(saved_->previous);
        if (!saved_->backup.empty()) std::filesystem::remove(saved_->backup);
    } catch (const std::exception&) {
        // The saved copy stays for the cleanup to put back.
    }
    if (saved_->mutex) ReleaseMutex(saved_->mutex.get());
}

bool restoreDocumentsFolder() {
    const std::filesystem::path backup = backupHolding(currentDocuments());
    Values values;
    if (backup.empty() || !loadBackup(backup, values)) return false;
    writeValues(values);
    std::filesystem::remove(backup);
    return true;
}

}  // namespace probe
