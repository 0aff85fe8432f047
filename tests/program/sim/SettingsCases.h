#pragma once
#include <ostream>
#include <vector>

#include "platform/hotkey_field.h"

// Settings files and what start-up reads from them, whichever profile functions read them: plain
// ANSI files, checked on the simulated platform and on Wine's functions (not yet on Windows').
struct ReadCase {
    const char* name;
    const char* file;
    const char* width;
    const char* height;
    platform::Shortcut hotkey1;
};

inline void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

constexpr platform::Shortcut CtrlAltN{49230};

inline const std::vector<ReadCase>& readCases() {
    static const std::vector<ReadCase> cases = {
        ReadCase{"hex", "[PowerPoint]\r\nwidth=0x500\r\nheight=0X2D0\r\n", "1280", "720", CtrlAltN},
        ReadCase{"hex_upper_prefix", "[PowerPoint]\r\nwidth=0X500\r\n", "1280", "720", CtrlAltN},
        ReadCase{
            "hex_one_digit", "[PowerPoint]\r\nwidth=0x5\r\nheight=0XA\r\n", "5", "10", CtrlAltN},
        ReadCase{
            "not_a_number", "[PowerPoint]\r\nwidth=abc\r\nheight=12x\r\n", "1188", "720", CtrlAltN},
        ReadCase{"empty_values", "[PowerPoint]\r\nwidth=\r\nheight=\r\n", "1188", "720", CtrlAltN},
        ReadCase{"bare_0x", "[PowerPoint]\r\nwidth=0x\r\n", "1188", "720", CtrlAltN},
        ReadCase{"negative", "[PowerPoint]\r\nwidth=-5\r\n", "-5", "720", CtrlAltN},
        ReadCase{"past_32_bits",
                 "[PowerPoint]\r\nwidth=4294967296\r\nheight=0x100000000\r\n",
                 "1188",
                 "720",
                 CtrlAltN},
        ReadCase{"other_order_and_case",
                 "[Other]\r\nwidth=1\r\n[POWERPOINT]\r\nHEIGHT=600\r\nMODIFIERS1=2\r\nKEY1="
                 "75\r\nWidth=800\r\n",
                 "800",
                 "600",
                 platform::Shortcut{0x4000 | 75}},
        ReadCase{"key_keeps_low_16_bits",
                 "[PowerPoint]\r\nkey1=65614\r\nModifiers1=0\r\n",
                 "1188",
                 "720",
                 platform::Shortcut{78}},
        ReadCase{
            "blanks_around_value", "[PowerPoint]\r\nwidth = 1024 \r\n", "1024", "720", CtrlAltN},
        ReadCase{"lf_only_no_final_newline",
                 "[PowerPoint]\nwidth=999\nheight=555",
                 "999",
                 "555",
                 CtrlAltN},
        ReadCase{"first_duplicate_counts",
                 "[PowerPoint]\r\nwidth=111\r\nwidth=222\r\n",
                 "111",
                 "720",
                 CtrlAltN},
    };
    return cases;
}
