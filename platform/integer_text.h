#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Integers in text, as the settings file and the size fields hold them.
namespace platform {

// Decimal text with an optional sign, within the 32-bit signed range.
std::optional<std::int32_t> parseDecimal(const std::string& text);
// 1 to 8 hexadecimal digits; values above 0x7FFFFFFF wrap to negative, as a 32-bit register
// holds them.
std::optional<std::int32_t> parseHexadecimal(const std::string& text);

// Raises ConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace platform
