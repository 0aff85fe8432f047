#include "platform/sim/ini_encoding.h"

#include <cstddef>

#include "platform/utf8.h"

namespace sim {
namespace {

const std::string Utf8Mark = "\xEF\xBB\xBF";
const std::string Utf16LeMark = "\xFF\xFE";

bool startsWith(const std::string& bytes, const std::string& prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}

char32_t unitAt(const std::string& bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]) |
           static_cast<char32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
}

bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void appendUnit(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

// One UTF-8 sequence at i; surrogates pass, as decoding a UTF-16 file may have produced them.
// Returns the code point and moves i past it, or U+FFFD and one byte on.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t c = 0, least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, least = 0x10000;
    }
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = c << 6 | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return c;
}

std::string fromUtf16Le(const std::string& bytes, std::size_t begin, std::size_t end) {
    std::string text;
    for (std::size_t i = begin; i + 1 < end; i += 2) {
        const char32_t unit = unitAt(bytes, i);
        if (isHighSurrogate(unit) && i + 3 < end && isLowSurrogate(unitAt(bytes, i + 2))) {
            text +=
                platform::utf8(0x10000 + ((unit - 0xD800) << 10) + (unitAt(bytes, i + 2) - 0xDC00));
            i += 2;
        } else {
            text += platform::utf8(unit);
        }
    }
    return text;
}

std::string toUtf16Le(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (c < 0x10000) {
            appendUnit(bytes, c);
        } else {
            appendUnit(bytes, 0xD800 + ((c - 0x10000) >> 10));
            appendUnit(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

}  // namespace

IniFileText decodeIniFile(const std::string& bytes) {
    IniFileText file;
    if (startsWith(bytes, Utf16LeMark)) {
        file.form = IniFileText::Form::Utf16Le;
        const std::size_t end = bytes.size() - (bytes.size() - Utf16LeMark.size()) % 2;
        file.text = fromUtf16Le(bytes, Utf16LeMark.size(), end);
        file.oddByte = bytes.substr(end);
    } else if (startsWith(bytes, Utf8Mark)) {
        file.form = IniFileText::Form::Utf8WithMark;
        file.text = bytes.substr(Utf8Mark.size());
    } else {
        file.text = bytes;
    }
    return file;
}

std::string encodeIniFile(const IniFileText& file) {
    switch (file.form) {
        case IniFileText::Form::Utf16Le: return Utf16LeMark + toUtf16Le(file.text) + file.oddByte;
        case IniFileText::Form::Utf8WithMark: return Utf8Mark + file.text;
        case IniFileText::Form::Bytes: break;
    }
    return file.text;
}

}  // namespace sim
