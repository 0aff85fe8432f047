#pragma once
#include <optional>
#include <string>

namespace sim {

// The profile (INI) format on file contents, without file access, as Wine's profile functions
// read and write it (tests/unit/win32 compares the two under Wine). Windows' own functions edit
// the file in place and may differ in the details of a write.
//   [Section]
//   key=value
// Sections and keys are found without regard to case; the first of each counts. The content
// may begin with a UTF-8 or a UTF-16 LE byte-order mark (ini_encoding.h); a write keeps its form.

// The trimmed value (up to a NUL, at most 2047 characters), or nothing when the section or key
// is missing.
std::optional<std::string> iniRead(const std::string& content, const std::string& section,
                                   const std::string& key);

// The content with key=value written: the key's line is replaced where it is, or the line is
// added after the last non-blank line of the section, or the section is added at the end.
// Every other line is kept byte for byte; the lines written end with CRLF. Writing the value
// the key already has changes nothing.
std::string iniWrite(const std::string& content, const std::string& section, const std::string& key,
                     const std::string& value);

}  // namespace sim
