#pragma once
// Names of the cases of a parameterised test, taken from the `name` of each table row.
#include <cctype>
#include <string>

// "key past the section's end" -> "key_past_the_section_s_end": a test name holds letters,
// digits and underscores only.
inline std::string testNameOf(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over rows that have a `name`.
inline constexpr auto caseName = [](const auto& info) { return testNameOf(info.param.name); };
