// The files the organisation ships read as their writer meant them.
#include "platform/shipped_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/shipped_variants.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ShippedText, EveryEncodingAndLineEndGivesTheSameLines) {
    // The accented letter, the euro sign and the curly quotes all exist in Windows-1252 as well as
    // in Unicode, so the text can be written in either. The blank line must survive as an empty
    // string, while the final line end must not add a fifth line.
    const std::string text = "CertNo,PubName\n1002,Cin\u00E9 Kaleidoscope\n\n1003,\u20ACuro \u201Cdaily\u201D\n";
    const Lines expected{"CertNo,PubName", "1002,Cin\u00E9 Kaleidoscope", "", "1003,\u20ACuro \u201Cdaily\u201D"};
    for (const auto& variant : vlmtest::shippedVariants()) {
        SCOPED_TRACE(variant.name);
        EXPECT_EQ(platform::decodeShippedText(variant.bytes(text)), expected);
    }
}

TEST(ShippedText, EachLineIsUtf8WhereOnlyUtf8AndAMarkIsNoPartOfIt) {
    const struct {
        const char* what;
        // The UTF-16 cases give their length because a plain literal would end at its first zero
        // byte. In the one outside the first plane, the bytes 3D D8 00 DE after the mark are the
        // pair D83D DE00, which makes U+1F600. A surrogate without its partner becomes U+FFFD, and
        // the "a" after it is kept.
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"an empty file", "", {}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"an empty last line", "a\r\n\r\n", {"a", ""}},
        {"mixed line ends", "a\rb\nc\r\nd\r\r\ne", {"a", "b", "c", "d", "", "e"}},
        {"a Windows-1252 line beside a UTF-8 one", "Jos\xE9\r\nJos\xC3\xA9\r\n", {"Jos\u00E9", "Jos\u00E9"}},
        {"bytes that could be read either way are UTF-8", "\xC3\xA9\r\n", {"\u00E9"}},
        {"a snippet appended with its own mark", "CertNo\r\n\xEF\xBB\xBF" "1001\r\n", {"CertNo", "1001"}},
        {"UTF-16 without its mark", std::string("C\0e\0r\0t\0\r\0\n\0" "1\0", 14), {"Cert", "1"}},
        {"a Devanagari name in UTF-8", "\xE0\xA4\xA8\xE0\xA4\xAF\xE0\xA4\xBE\r\n", {"\u0928\u092F\u093E"}},
        {"a name outside the first plane in UTF-16", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {"\U0001F600"}},
        {"a lone surrogate in UTF-16", std::string("\xFF\xFE\x00\xD8" "a\0", 6), {"\uFFFDa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::decodeShippedText(c.bytes), c.lines);
    }
}

// White space here takes in the no-break space and the byte order mark as well as blanks and tabs;
// inside a field it stays.
TEST(ShippedText, AFieldIsTakenWithoutTheWhiteSpaceAtItsEnds) {
    const struct {
        std::string field, value;
    } cases[] = {
        {"Monthly", "Monthly"},           {" Monthly ", "Monthly"},          {"\tMonthly\t", "Monthly"},
        {"\u00A0Monthly\u00A0", "Monthly"}, {"\uFEFFMonthly", "Monthly"},      {"Green Acre", "Green Acre"},
        {" \t\u00A0", ""},                 {"", ""},                          {"a\u00A0b", "a\u00A0b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::trimField(c.field), c.value) << c.field;
        // Both functions must agree on what white space is: a field is blank exactly when trimming
        // leaves nothing of it.
        EXPECT_EQ(platform::isBlankText(c.field), c.value.empty()) << c.field;
    }
}

}  // namespace
