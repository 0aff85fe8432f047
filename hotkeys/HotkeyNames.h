#pragma once
#include <cstdint>
#include <string>

#include "platform/hotkey_registrar.h"

// A registration's key code and modifier flags as the user reads them, e.g. "Ctrl+Alt+N".
std::string hotkeyName(std::uint16_t key, platform::RegistrationModifiers modifiers);

// A character's code point as Unicode writes it, e.g. "U+0144".
std::string codePointName(char32_t codePoint);
