#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include <windows.h>
#include <objbase.h>

// Owners of the system's handles, each freed the one way the system wants for its kind. An
// owner holding null owns nothing, so a failed call that returns null gives an empty owner.
namespace win32 {

// A kernel object: process, thread, job, mutex, file...
struct KernelHandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using KernelHandle = std::unique_ptr<void, KernelHandleCloser>;

// A file from CreateFile, which fails with INVALID_HANDLE_VALUE rather than null: that becomes
// the empty owner.
inline KernelHandle ownFile(HANDLE file) {
    return KernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// A key of the registry opened or created under a root; the predefined roots
// (HKEY_CURRENT_USER...) are never put in one.
struct RegistryKeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, RegistryKeyCloser>;

// A window that no parent destroys, such as a top-level window of its own, destroyed on the
// thread that made it.
struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

// A module loaded with LoadLibrary(Ex).
struct ModuleFreer {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFreer>;

// A hook of this thread's, from SetWindowsHookEx.
struct HookRemover {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};
using Hook = std::unique_ptr<std::remove_pointer_t<HHOOK>, HookRemover>;

// A menu that no window holds, such as a popup made for one TrackPopupMenu.
struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

// A font, brush, bitmap or other GDI object; it must not be selected into a DC when it goes.
struct GdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// An icon loaded at a size or copied; not one of the shared icons LoadIcon gives.
struct IconDestroyer {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

// The screen's device context from GetDC(nullptr).
struct ScreenDcReleaser {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenDcReleaser>;
inline ScreenDc screenDc() { return ScreenDc(GetDC(nullptr)); }

// A device context made with CreateCompatibleDC.
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

// Memory the system allocated with CoTaskMemAlloc for the caller (SHGetKnownFolderPath...).
struct CoTaskMemFreer {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};
template <class T>
using CoTaskMem = std::unique_ptr<T, CoTaskMemFreer>;

// Memory the system allocated with LocalAlloc for the caller (FormatMessage,
// CommandLineToArgvW...).
struct LocalMemoryFreer {
    void operator()(void* memory) const { LocalFree(memory); }
};
template <class T>
using LocalMemory = std::unique_ptr<T, LocalMemoryFreer>;

// The device context of one WM_PAINT, from BeginPaint to EndPaint.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintDc() { EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A window class of this program, registered while the owner lives; null when the registration
// failed. Every window of the class must be gone before the owner is.
class WindowClass {
public:
    WindowClass() = default;
    explicit WindowClass(const WNDCLASSEXW& description)
        : instance_(description.hInstance), atom_(RegisterClassExW(&description)) {}
    ~WindowClass() {
        if (atom_) UnregisterClassW(MAKEINTATOM(atom_), instance_);
    }
    WindowClass(WindowClass&& other) noexcept
        : instance_(other.instance_), atom_(std::exchange(other.atom_, ATOM{0})) {}
    WindowClass& operator=(WindowClass&& other) noexcept {
        std::swap(instance_, other.instance_);
        std::swap(atom_, other.atom_);
        return *this;
    }

    explicit operator bool() const { return atom_ != 0; }

private:
    HINSTANCE instance_ = nullptr;
    ATOM atom_ = 0;
};

// Selects a GDI object into a device context for one scope and then the previous one back,
// so the object can be deleted and the DC released as they were found.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (previous_) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace win32
