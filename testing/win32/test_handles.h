#pragma once
#include <memory>
#include <type_traits>

#include <windows.h>

#include "platform/win32/handles.h"

// Owners of handles that only the test world opens: files it fakes faults on, keys of the
// registry it reads and writes, windows it shows as another program would. The product's owners
// are in platform/win32/handles.h.
namespace testsupport {

// CreateFile fails with INVALID_HANDLE_VALUE rather than null; that becomes the empty owner.
inline win32::KernelHandle ownFile(HANDLE file) {
    return win32::KernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// A key opened or created under a root; the predefined roots (HKEY_CURRENT_USER...) are
// never put in one.
struct RegistryKeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, RegistryKeyCloser>;

// A window of the test's own thread, destroyed on that thread.
struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

}  // namespace testsupport
