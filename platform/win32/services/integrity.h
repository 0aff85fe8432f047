#pragma once
#include <windows.h>

#include "platform/window_system.h"

namespace win32 {

// The integrity level of the window's process against this one's, from the processes' tokens
// (PROCESS_QUERY_LIMITED_INFORMATION, which a process of lower integrity is given too); Same
// where it cannot be told. The window is sent nothing.
platform::Integrity integrityOf(HWND window);

}  // namespace win32
