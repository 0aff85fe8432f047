#include "platform/sim/ini_format.h"

#include <cstddef>
#include <vector>

#include "platform/profile_file.h"
#include "platform/sim/ini_encoding.h"
#include "platform/ascii_case.h"

namespace sim {
namespace {

struct Line {
    std::string text;        // without its line end
    std::string terminator;  // "\r\n", "\n" or "" for a last line without one
};

std::vector<Line> splitLines(const std::string& content) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(Line{content.substr(start), ""});
            break;
        }
        const bool crlf = end > start && content[end - 1] == '\r';
        lines.push_back(
            Line{content.substr(start, end - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
        start = end + 1;
    }
    return lines;
}

std::string join(const std::vector<Line>& lines) {
    std::string content;
    for (const Line& line : lines) content += line.text + line.terminator;
    return content;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string> sectionName(const std::string& text) {
    const std::string t = trimmed(text);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const std::size_t close = t.rfind(']');
    if (close == 0 || close == std::string::npos) return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

struct KeyLine {
    std::string name;
    std::string value;
};

std::optional<KeyLine> keyLine(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return KeyLine{trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
}

// What the profile functions hand out: a C string, so up to the first NUL, of at most
// maxValueLength code points.
std::string limited(std::string text) {
    text = text.substr(0, text.find('\0'));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == platform::ProfileFile::maxValueLength) return text.substr(0, i);
    }
    return text;
}

struct Found {
    std::optional<std::size_t> header;
    std::optional<std::size_t> key;
    std::size_t lastNonBlank = 0;  // in the section: the header when it has no lines
};

Found locate(const std::vector<Line>& lines, const std::string& section, const std::string& key) {
    Found found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!found.header) {
            if (name && platform::equalsIgnoringCase(*name, section))
                found.header = found.lastNonBlank = i;
            continue;
        }
        if (name) break;
        if (!trimmed(lines[i].text).empty()) found.lastNonBlank = i;
        const auto entry = keyLine(lines[i].text);
        if (entry && platform::equalsIgnoringCase(entry->name, key)) {
            found.key = i;
            break;
        }
    }
    return found;
}

}  // namespace

std::optional<std::string> iniRead(const std::string& content, const std::string& section,
                                   const std::string& key) {
    const std::vector<Line> lines = splitLines(decodeIniFile(content).text);
    const Found found = locate(lines, section, key);
    if (!found.key) return std::nullopt;
    return limited(keyLine(lines[*found.key].text)->value);
}

std::string iniWrite(const std::string& content, const std::string& section, const std::string& key,
                     const std::string& value) {
    IniFileText file = decodeIniFile(content);
    std::vector<Line> lines = splitLines(file.text);
    const Found found = locate(lines, section, key);
    if (found.key) {
        Line& line = lines[*found.key];
        const KeyLine existing = *keyLine(line.text);
        // Writing the value a key already has leaves the file alone.
        if (existing.value == value) return content;
        // The key keeps the spelling it has in the file.
        line = Line{existing.name + "=" + value, "\r\n"};
        file.text = join(lines);
        return encodeIniFile(file);
    }
    // The line the new one follows must end first.
    if (found.header) {
        Line& before = lines[found.lastNonBlank];
        if (before.terminator.empty()) before.terminator = "\r\n";
    } else if (!lines.empty() && lines.back().terminator.empty()) {
        lines.back().terminator = "\r\n";
    }
    if (found.header) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(found.lastNonBlank + 1),
                     Line{key + "=" + value, "\r\n"});
    } else {
        lines.push_back(Line{"[" + section + "]", "\r\n"});
        lines.push_back(Line{key + "=" + value, "\r\n"});
    }
    file.text = join(lines);
    return encodeIniFile(file);
}

}  // namespace sim
