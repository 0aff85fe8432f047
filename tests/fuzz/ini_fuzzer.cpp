// Fuzzes the INI reader and writer of the simulated profile. Whatever the bytes, reading and
// writing return; a file's stored form comes back byte for byte; and a write of a well-formed
// section, key and value reads back, changes no other line and no other key, and changes
// nothing when repeated.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sim/ini_encoding.h"
#include "platform/sim/ini_format.h"
#include "platform/ascii_case.h"

namespace {

void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Strict UTF-8: what the program passes to the profile functions.
bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || i + length > s.size()) return false;
        std::uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = c << 6 | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// One line of a file, as the profile functions see it: no line end inside, no blanks around.
bool isOneWord(const std::string& s) {
    if (s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return false;
    return isUtf8(s) && (s.empty() || (!isBlank(s.front()) && !isBlank(s.back())));
}

bool wellFormedSection(const std::string& s) { return !s.empty() && isOneWord(s); }
bool wellFormedKey(const std::string& k) {
    return !k.empty() && isOneWord(k) && k.find('=') == std::string::npos && k.front() != '[';
}
bool wellFormedValue(const std::string& v) { return v.size() <= 2047 && isOneWord(v); }

struct Line {
    std::string text;
    std::string end;
};

std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string::npos) {
            lines.push_back({text.substr(start), ""});
            break;
        }
        const bool crlf = newline > start && text[newline - 1] == '\r';
        lines.push_back({text.substr(start, newline - start - crlf), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

// `after` is `before` with line `at` replaced, or with lines inserted at `at`: every other line
// has its text, and its line end unless it had none and now ends the line before the new one.
bool othersKept(const std::vector<Line>& before, const std::vector<Line>& after, std::size_t at,
                std::size_t inserted, bool replaced) {
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (replaced && i == at) continue;
        const Line& now = after[i < at ? i : i + inserted];
        if (now.text != before[i].text) return false;
        const bool gainedEnd = before[i].end.empty() && now.end == "\r\n" && i + 1 == at;
        if (now.end != before[i].end && !gainedEnd) return false;
    }
    return true;
}

bool isKeyLine(const std::string& text, const std::string& key, const std::string& value) {
    const std::size_t equals = text.find('=');
    return equals != std::string::npos &&
           platform::equalsIgnoringCase(text.substr(0, equals), key) &&
           text.substr(equals + 1) == value;
}

void checkWrite(const std::string& content, const std::string& section, const std::string& key,
                const std::string& value, const std::string& written) {
    require(sim::iniRead(written, section, key) == value, "a written value reads back");
    require(sim::iniWrite(written, section, key, value) == written,
            "writing the same value again changes nothing");

    const sim::IniFileText before = sim::decodeIniFile(content),
                           after = sim::decodeIniFile(written);
    require(after.form == before.form && after.oddByte == before.oddByte,
            "the file keeps its form");

    const std::vector<Line> was = linesOf(before.text), is = linesOf(after.text);
    bool kept = false;
    if (is.size() == was.size()) {
        std::size_t changed = 0;
        while (changed < was.size() && was[changed].text == is[changed].text) ++changed;
        kept = changed == was.size() ? written == content
                                     : isKeyLine(is[changed].text, key, value) &&
                                           othersKept(was, is, changed, 0, true);
    } else if (is.size() == was.size() + 1) {
        std::size_t at = 0;
        while (at < was.size() && was[at].text == is[at].text) ++at;
        kept = is[at].text == key + "=" + value && othersKept(was, is, at, 1, false);
    } else if (is.size() == was.size() + 2) {
        const std::size_t at = was.size();
        kept = is[at].text == "[" + section + "]" && is[at + 1].text == key + "=" + value &&
               othersKept(was, is, at, 2, false);
    }
    require(kept, "every other line is kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(3000);
    const std::string otherSection = input.ConsumeRandomLengthString(64);
    const std::string otherKey = input.ConsumeRandomLengthString(64);
    const std::string content = input.ConsumeRemainingBytesAsString();

    require(sim::encodeIniFile(sim::decodeIniFile(content)) == content,
            "a file decodes and encodes to itself");

    const auto otherBefore = sim::iniRead(content, otherSection, otherKey);
    const std::string written = sim::iniWrite(content, section, key, value);
    if (wellFormedSection(section) && wellFormedKey(key) && wellFormedValue(value)) {
        checkWrite(content, section, key, value, written);
        const bool same = platform::equalsIgnoringCase(section, otherSection) &&
                          platform::equalsIgnoringCase(key, otherKey);
        require(same || sim::iniRead(written, otherSection, otherKey) == otherBefore,
                "other keys read as before");
    }
    return 0;
}
