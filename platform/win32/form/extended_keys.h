#pragma once
#include <cstdint>

namespace win32 {

// Whether the keyboard sends this virtual key with the extended-key prefix: the arrows, Insert,
// Delete, Home, End, Page Up and Page Down beside the number pad, and the other keys that have a
// twin elsewhere or none on the first keyboards. Without the flag a hotkey-entry control names
// the number pad's twin ("Num 4" for Left).
bool isExtendedKey(std::uint16_t virtualKey);

}  // namespace win32
