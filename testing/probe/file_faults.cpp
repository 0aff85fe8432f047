#include "testing/probe/file_faults.h"

#include <windows.h>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace probe {

void setReadOnly(const std::string& path, bool readOnly) {
    const std::wstring wide = win32::widen(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) throw platform::Error("no file " + path);
    const DWORD wanted = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                  : attributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
    if (!SetFileAttributesW(wide.c_str(), wanted))
        throw platform::Error("cannot change the attributes of " + path);
}

bool canOpenForWriting(const std::string& path) {
    const win32::KernelHandle file = win32::ownFile(CreateFileW(win32::widen(path).c_str(),
                                                                GENERIC_WRITE,
                                                                FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                                nullptr,
                                                                OPEN_EXISTING,
                                                                FILE_ATTRIBUTE_NORMAL,
                                                                nullptr));
    return file != nullptr;
}

struct ExclusiveFileHold::File {
    win32::KernelHandle handle;
};

ExclusiveFileHold::ExclusiveFileHold(const std::string& path) : file_(std::make_unique<File>()) {
    file_->handle = win32::ownFile(CreateFileW(win32::widen(path).c_str(),
                                               GENERIC_READ | GENERIC_WRITE,
                                               0,
                                               nullptr,
                                               OPEN_ALWAYS,
                                               FILE_ATTRIBUTE_NORMAL,
                                               nullptr));
    if (!file_->handle) throw platform::Error("cannot hold " + path);
}

ExclusiveFileHold::~ExclusiveFileHold() = default;

}  // namespace probe
