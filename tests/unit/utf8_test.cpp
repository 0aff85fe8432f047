// UTF-8 to code points and back, with the malformed sequences a system text could hold.
#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace {

TEST(Utf8, CodePointsOfEachLengthComeBackAsTheyWent) {
    const char32_t points[] = {U'n', U'\u0144', U'\u20AC', U'\U0001F600', U'\u007F', U'\u0080'};
    for (const char32_t c : points) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(platform::codePoints(platform::utf8(c)), std::u32string(1, c));
    }
    EXPECT_EQ(platform::codePoints("a\xC5\x84"
                                   "b"),
              U"a\u0144b");
}

TEST(Utf8, AMalformedByteIsOneReplacementCharacterAndTheRestIsRead) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"\x80x", U"\uFFFDx"},                              // a continuation byte alone
        {"\xC0\x80", U"\uFFFD\uFFFD"},                      // an overlong NUL
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},            // an overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xC5", U"\uFFFD"},                                // cut short
        {"\xE2\x82n", U"\uFFFD\uFFFDn"},                    // cut short by an ASCII letter
        {"\xFF", U"\uFFFD"},
    };
    for (const auto& [bytes, points] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(platform::codePoints(bytes), points);
    }
}

}  // namespace
