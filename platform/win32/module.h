#pragma once
#include <memory>
#include <type_traits>

#include <windows.h>

namespace win32 {

// A module loaded with LoadLibrary(Ex), freed when it goes.
struct ModuleDeleter {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleDeleter>;

}  // namespace win32
