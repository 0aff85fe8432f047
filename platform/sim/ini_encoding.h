#pragma once
#include <string>

namespace sim {

// The text of a profile file as it is stored, by the rules of Wine's profile functions: they skip
// a UTF-8 byte-order mark, read UTF-16 LE text after its mark, and write a file back in the form
// it had; a file without a mark is taken byte for byte. Windows' functions know ANSI files and
// UTF-16 LE ones with the mark; a UTF-8 mark is not among their forms.
struct IniFileText {
    enum class Form { Bytes, Utf8WithMark, Utf16Le };
    Form form = Form::Bytes;
    // Without the mark; UTF-8 for a UTF-16 file, where an unpaired surrogate is kept as its
    // three-byte sequence so that the file comes back as it was.
    std::string text;
    // The odd last byte of a UTF-16 file.
    std::string oddByte;
};

IniFileText decodeIniFile(const std::string& bytes);
// Back to the stored bytes: encodeIniFile(decodeIniFile(b)) == b for any b. In a UTF-16 file a
// byte that begins no UTF-8 sequence is written as U+FFFD.
std::string encodeIniFile(const IniFileText& file);

}  // namespace sim
