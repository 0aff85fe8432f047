#pragma once
#include <cstdint>

// Registration modifier flags, as the system's hotkey registration and the settings file take them.
constexpr std::int32_t ModAlt = 1;
constexpr std::int32_t ModCtrl = 2;
constexpr std::int32_t ModShift = 4;

// A hotkey field's shortcut value to the key code and modifier flags of the registration.
void ShortCutToHotKey(std::uint16_t HotKey, std::uint16_t& Key, std::int32_t& Modifiers);

// Registration modifier flags to a hotkey field's modifier set.
std::uint8_t fieldModifiersOf(std::int32_t modifiers);
