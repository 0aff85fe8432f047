#pragma once
#include <stdexcept>
#include <string>

#include <windows.h>

#include "platform/win32/handles.h"

namespace bench {

// Another process opened with the rights asked for; raises if it cannot be opened.
inline win32::KernelHandle openProcess(unsigned long id, DWORD rights) {
    win32::KernelHandle process(OpenProcess(rights, FALSE, id));
    if (!process) throw std::runtime_error("cannot open process " + std::to_string(id));
    return process;
}

}  // namespace bench
