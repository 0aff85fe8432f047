#pragma once
#include "platform/win32/handles.h"

namespace probe {

// A named mutex whose security grants no access to anyone (an empty DACL), held while the owner
// lives: the lock of a copy run as administrator as a start that is not elevated finds it, where
// the system checks access (CreateMutexW on the name fails with ERROR_ACCESS_DENIED). Raises
// platform::Error when it cannot be made.
win32::KernelHandle closedMutex(const wchar_t* name);

}  // namespace probe
