#pragma once

namespace win32 {

// The screen's DPI (96 at 100 % scaling): what a window without a DPI of its own is shown at;
// 96 when the system does not tell. The header names no Windows type, so tests can use it.
int screenDpi();

}  // namespace win32
