#pragma once
#include <string>

namespace platform {

// One Unicode code point as UTF-8.
std::string utf8(char32_t codePoint);

// The code points of a UTF-8 text; a byte that begins no well-formed sequence is U+FFFD.
std::u32string codePoints(const std::string& utf8Text);

}  // namespace platform
