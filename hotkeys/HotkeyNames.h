#pragma once
#include <cstdint>
#include <string>

// A registration's key code and modifier flags as the user reads them, e.g. "Ctrl+Alt+N".
std::string hotkeyName(std::uint16_t key, std::int32_t modifiers);
