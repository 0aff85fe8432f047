#pragma once
#include <cstdio>
#include <string>

// A file's bytes for failure messages: printable ASCII as it is, other bytes as \xHH, and a
// run of more than eight equal bytes as one byte and {count}, so a megabyte line prints short.
inline std::string byteText(const std::string& bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t run = 1;
        while (i + run < bytes.size() && bytes[i + run] == bytes[i]) ++run;
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        char escaped[8];
        if (c == '\r')
            std::snprintf(escaped, sizeof escaped, "\\r");
        else if (c == '\n')
            std::snprintf(escaped, sizeof escaped, "\\n");
        else if (c < 0x20 || c >= 0x7F || c == '\\')
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        else
            std::snprintf(escaped, sizeof escaped, "%c", c);
        if (run > 8) {
            out += std::string(escaped) + "{" + std::to_string(run) + "}";
            i += run;
        } else {
            out += escaped;
            ++i;
        }
    }
    return out;
}
