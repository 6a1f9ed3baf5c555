#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp1252, EncodesEveryCharacterItHoldsAndQuestionMarksTheRest) {
    struct Case {
        const char* utf8;
        const char* bytes;
    } const cases[] = {
        {"plain ASCII, 123", "plain ASCII, 123"},
        {"é", "\xE9"},
        {"Grüße", "Gr\xFC\xDF" "e"},
        {"€", "\x80"},
        {"“quoted” – ™", "\x93quoted\x94 \x96 \x99"},
        {"Ÿÿ", "\x9F\xFF"},
        {"\xC2\x81", "\x81"},  // U+0081 stands for the unassigned byte 0x81
        {"ā", "?"},            // Latin Extended-A, not in the code page
        {"中文", "??"},
        {"😀x", "?x"},         // four-byte sequence
        {"e\xCC\x81", "e?"},   // a combining accent is a character of its own
        // malformed UTF-8: one "?" per maximal bad run, the rest kept
        {"caf\xC3", "caf?"},
        {"\xE2\x82|", "?|"},
        {"\xFF\xFE", "??"},
        {"\xC0\xAF", "??"},          // overlong "/"
        {"\xED\xA0\x80", "???"},     // a surrogate
        {"a\xF4\x90\x80\x80" "b", "a????b"},  // above U+10FFFF
        {"\x80" "a", "?a"},          // stray continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(toCp1252(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp1252, DecodesBytesToUtf8) {
    EXPECT_EQ(fromCp1252("caf\xE9 \x80 \x85"), "café € …");
    EXPECT_EQ(fromCp1252("\x8D"), "\xC2\x8D");
    EXPECT_EQ(fromCp1252(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);

    const std::string text = "Zeitung für Straße – “Ausgabe” № 5";  // "№" is outside
    EXPECT_EQ(fromCp1252(toCp1252(text)), "Zeitung für Straße – “Ausgabe” ? 5");
}

}  // namespace
}  // namespace platform
