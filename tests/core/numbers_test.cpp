// The number grammar: numeric entries, values of texts, display of values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numbers.h"

namespace {

// Blanks are allowed around a figure but not inside it, so "  12  " passes while "1 2" and "- 5"
// fail. At least one digit is needed, on either side of the point: ".5" and "5." pass, "." does
// not. Commas may split the whole part into groups of any size, as in "1,2,3", but may not come
// first, last, doubled or after the point.
TEST(NumberRules, WhatIsNumeric) {
    struct Case {
        const char* text;
        bool numeric;
    };
    const Case cases[] = {
        {"0", true},          {"12", true},        {"  12  ", true},     {"-5", true},        {"+5", true},
        {"1.5", true},        {".5", true},        {"5.", true},         {"1,234", true},     {"1,2,3", true},
        {"12,345.67", true},  {"-1,234", true},    {"", false},          {"   ", false},      {"-", false},
        {".", false},         {"+.", false},       {"1.2.3", false},     {",123", false},     {"123,", false},
        {"1,,2", false},      {"1.2,3", false},    {"abc", false},       {"12a", false},      {"1 2", false},
        {"- 5", false},       {"1e5", false},      {"$5", false},        {"NIL", false},      {"--5", false},
    };
    // The quotes in the failure message tell the empty text from the one made of blanks.
    for (const auto& c : cases) EXPECT_EQ(core::isNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

// A double holds 15 significant digits exactly: a figure with more is not numeric,
// however long (one of 310 digits would otherwise read as 0).
TEST(NumberRules, AFigureOfMoreThanFifteenSignificantDigitsIsNotNumeric) {
    struct Case {
        std::string text;
        bool numeric;
    };
    // What counts as significant: leading zeros do not, nor do zeros that end a fraction, so the
    // 21 digits of 1.50000000000000000000 pass. Zeros that end a whole number do count, so 1
    // followed by 15 zeros has 16 digits and fails. Digits on both sides of the point add up: 8 +
    // 7 pass, 8 + 8 fail.
    const Case cases[] = {
        {"999999999999999", true},       {"1000000000000000", false},     {"-123456789012345", true},
        {"999,999,999,999,999", true},   {"9,999,999,999,999,999", false}, {"000000000000000000001", true},
        {"0.000000000000000000001", true}, {"1.50000000000000000000", true}, {"12345678.9012345", true},
        {"12345678.90123456", false},    {std::string(30, '9'), false},   {"1" + std::string(309, '0'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(core::isNumeric(c.text), c.numeric) << '"' << c.text << '"';
    // Read as a leading value it is as large as a double goes, not 0.
    EXPECT_EQ(core::valueOf("1" + std::string(309, '0')), HUGE_VAL);
    // The sign survives the overflow, and the words after the number are ignored as for any
    // leading value.
    EXPECT_EQ(core::valueOf("-1" + std::string(309, '0') + " copies"), -HUGE_VAL);
    // Too small for a double is the opposite case: 1e-401 must come back as 0, not as the huge
    // value an overflow gives.
    EXPECT_EQ(core::valueOf("0." + std::string(400, '0') + "1"), 0);
}

TEST(NumberRules, ValueIsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number, so "1,234" gives 1
    // although it is numeric as a whole. With no digit to read, the value is 0.
    const Case cases[] = {
        {"12", 12},      {"  -12.5", -12.5}, {"+7", 7},        {"1,234", 1},   {"12abc", 12},   {"abc", 0},
        {"", 0},         {"-", 0},           {".5", 0.5},      {"5.", 5},      {"1.2.3", 1.2},  {"- 5", 0},
        {"007", 7},      {"3 4", 3},         {"-0", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(core::valueOf(c.text), c.value) << '"' << c.text << '"';
    // numericValue checks the whole text first, whereas valueOf gives 12 for the same text.
    EXPECT_DOUBLE_EQ(core::numericValue("12abc"), 0) << "a text that is not numeric has no value";
    EXPECT_DOUBLE_EQ(core::numericValue("1,234"), 1) << "a comma ends the number";
}

TEST(NumberRules, DisplayRoundsHalvesAwayFromZeroAndGroups) {
    struct Case {
        double value;
        const char* shown;
    };
    // The sign is settled after rounding: -0.4 becomes a plain "0", never "(0)", while -0.5 rounds
    // to -1 and is shown in brackets. 2.5 gives 3, which rounding to even would not.
    const Case cases[] = {
        {0, "0"},         {0.4, "0"},          {-0.4, "0"},          {0.5, "1"},           {-0.5, "(1)"},
        {2.5, "3"},       {999, "999"},        {1000, "1,000"},      {1234, "1,234"},      {-1234.5, "(1,235)"},
        {123456, "123,456"}, {1234567.49, "1,234,567"}, {-1000000, "(1,000,000)"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::displayValue(c.value), c.shown) << c.value;
    EXPECT_EQ(core::displayText(""), "0");
    EXPECT_EQ(core::displayText("letters"), "0");
    EXPECT_EQ(core::displayText(" 1234 "), "1,234");
}

// Beyond the whole numbers a double holds exactly, a value shows its 15
// significant digits and zeros, never the binary expansion's digits.
TEST(NumberRules, LargeValuesShowNoDigitsBeyondTheirPrecision) {
    // The first 15 digits are 398247706491437 and the next is 6, so they round up to
    // 398247706491438, and 13 zeros fill the remaining places.
    const double average = 3982477064914376581594480640.0;
    EXPECT_EQ(core::plainNumber(average), "3982477064914380000000000000");
    EXPECT_EQ(core::plainNumber(-average), "-3982477064914380000000000000");
    EXPECT_EQ(core::displayValue(average), "3,982,477,064,914,380,000,000,000,000");
    EXPECT_EQ(core::displayValue(-average), "(3,982,477,064,914,380,000,000,000,000)");
    EXPECT_EQ(core::plainNumber(1e29), "100000000000000000000000000000");
    EXPECT_EQ(core::displayValue(1e29), "100,000,000,000,000,000,000,000,000,000");
    // The literal is odd and above 2^53, so the double holds 9007199254740992. Three times that is
    // 27021597764222976, which rounds at the 15th digit to 27021597764223000.
    EXPECT_EQ(core::displayValue(9007199254740993.0 * 3), "27,021,597,764,223,000");
}

TEST(NumberRules, PlainNumberHasNoSeparatorsOrTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    // Fractions are cut to the digits a double can vouch for: 0.1 + 0.2 is stored slightly above
    // 0.3 and still prints "0.3". Whole numbers up to 2^53, that limit included, keep all 16
    // digits. Minus zero loses its sign, and 1e20 is written out without an exponent.
    const Case cases[] = {
        {0, "0"},       {12, "12"},         {-3, "-3"},   {1.5, "1.5"},          {0.1 + 0.2, "0.3"},
        {1234567, "1234567"}, {-0.25, "-0.25"}, {1e20, "100000000000000000000"}, {-0.0, "0"},
        {9007199254740991.0, "9007199254740991"}, {-9007199254740992.0, "-9007199254740992"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::plainNumber(c.value), c.text) << c.value;
}

}  // namespace

namespace {

// Totals keep every digit: sums and differences of figures at the limit of a
// box (15 significant digits) and beyond, read back from their own text.
TEST(NumberRules, ADecimalIsExactHoweverManyDigits) {
    using core::Decimal;
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;
    };
    // 9007199254740993 is the first whole number a double cannot hold, so that row fails if any
    // step passes through one. The row ending in 0.000000000000001 needs 30 digits at once.
    // Results drop needless zeros (99999999999999.9 + 0.1 has no point left), and zero never
    // carries a sign.
    const Case cases[] = {
        {"999999999999999", "999999999999999", "1999999999999998", "0"},
        {"1999999999999998", "999999999999999", "2999999999999997", "999999999999999"},
        {"3999999999999996", "999999999999999", "4999999999999995", "2999999999999997"},
        {"9007199254740993", "1", "9007199254740994", "9007199254740992"},
        {"99999999999999999999999999999", "1", "100000000000000000000000000000", "99999999999999999999999999998"},
        {"999999999999999", "0.000000000000001", "999999999999999.000000000000001", "999999999999998.999999999999999"},
        {"99999999999999.9", "0.1", "100000000000000", "99999999999999.8"},
        {"0.1", "0.2", "0.3", "-0.1"},
        {"-5", "3", "-2", "-8"},
        {"5", "-12.5", "-7.5", "17.5"},
        {"0", "0", "0", "0"},
        {"-0", "0.0", "0", "0"},
        {"007.50", "2.50", "10", "5"},
        {"12abc", " 3 copies", "15", "9"},
    };
    for (const auto& c : cases) {
        const Decimal a = Decimal::of(c.a), b = Decimal::of(c.b);
        EXPECT_EQ((a + b).plain(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ((a - b).plain(), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(Decimal::of((a + b).plain()), a + b) << "its text reads back as the same figure";
    }
    // A total summed one figure at a time stays exact at any length.
    Decimal total;
    // As a double the running total would pass 2^53 at the tenth figure and lose its halves from
    // there on.
    for (int i = 0; i < 1000; ++i) total += Decimal::of("999999999999999.5");
    EXPECT_EQ(total.plain(), "999999999999999500");
    EXPECT_EQ(total.display(), "999,999,999,999,999,500");
}

TEST(NumberRules, ADecimalReadsComparesAndRoundsAsTheNumberRulesSay) {
    using core::Decimal;
    // A numeric text however long; anything else is 0.
    EXPECT_EQ(Decimal::numeric("3999999999999996").plain(), "3999999999999996");
    EXPECT_EQ(Decimal::numeric(" 1,234 ").plain(), "1");
    // Decimal::of would read 12 here; numeric takes the text whole or not at all.
    EXPECT_EQ(Decimal::numeric("12abc").plain(), "0");
    EXPECT_EQ(Decimal::numeric("").plain(), "0");
    EXPECT_EQ(Decimal::of("-").plain(), "0");
    EXPECT_EQ(Decimal(-42).plain(), "-42");
    EXPECT_EQ(Decimal(0), Decimal());

    // The two differ only in their 30th digit, and as doubles they would be equal.
    EXPECT_LT(Decimal::of("999999999999999"), Decimal::of("999999999999999.000000000000001"));
    EXPECT_LT(Decimal::of("-2"), Decimal::of("-1.5"));
    EXPECT_GT(Decimal::of("0.5"), Decimal::of("-3"));
    // Equality goes by value: zeros at either end of the text make no difference.
    EXPECT_EQ(Decimal::of("1.50"), Decimal::of("01.5"));

    struct Case {
        const char* value;
        const char* halfAway;
        const char* halfEven;
        const char* shown;
    };
    // The two roundings part only on an exact half beside an even number: 1200.5 gives 1201 or
    // 1200, but 1201.5 gives 1202 both ways. 2.5000000000000001 lies just above the half, so both
    // give 3; a double would read it as 2.5. In 999999999999999.5 the carry adds a digit.
    const Case cases[] = {
        {"0.5", "1", "0", "1"},         {"1.5", "2", "2", "2"},          {"2.5", "3", "2", "3"},
        {"-2.5", "-3", "-2", "(3)"},    {"0.4", "0", "0", "0"},          {"2.5000000000000001", "3", "3", "3"},
        {"1200.5", "1201", "1200", "1,201"}, {"1201.5", "1202", "1202", "1,202"},
        {"999999999999999.5", "1000000000000000", "1000000000000000", "1,000,000,000,000,000"},
        {"3999999999999996", "3999999999999996", "3999999999999996", "3,999,999,999,999,996"},
        {"-1234.49", "-1234", "-1234", "(1,234)"},
    };
    for (const auto& c : cases) {
        const Decimal d = Decimal::of(c.value);
        EXPECT_EQ(d.rounded().plain(), c.halfAway) << c.value;
        EXPECT_EQ(d.roundedToEven().plain(), c.halfEven) << c.value;
        // The display follows rounded(), not roundedToEven(): 2.5 is shown as 3.
        EXPECT_EQ(d.display(), c.shown) << c.value;
        // Several of these texts have more than 15 digits, so isNumeric refuses them, yet
        // displayText must show them in full rather than as 0.
        EXPECT_EQ(core::displayText(c.value), c.shown) << c.value;
    }
    EXPECT_DOUBLE_EQ(Decimal::of("1999999999999998").toDouble(), 1999999999999998.0);
    EXPECT_DOUBLE_EQ(Decimal::of("-0.25").toDouble(), -0.25);
    // A figure past the range of a double converts to infinity, as valueOf does.
    EXPECT_EQ(Decimal::of("1" + std::string(400, '0')).toDouble(), HUGE_VAL);
}

}  // namespace
