#pragma once
#include <string>

namespace platform {

// Automation names, profile keys and Windows paths compare case-insensitively; the names the
// program uses are ASCII, so ASCII folding is enough.
inline std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

inline bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && lowerAscii(a) == lowerAscii(b);
}

}  // namespace platform
