#pragma once
#include <string>

namespace platform {

// One Unicode code point as UTF-8.
std::string utf8(char32_t codePoint);

}  // namespace platform
