// The number grammar: numeric entries, values of texts, display of values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/numbers.h"

namespace {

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
    for (const auto& c : cases) EXPECT_EQ(core::isNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

// A double holds 15 significant digits exactly: a figure with more is not numeric,
// however long (one of 310 digits would otherwise read as 0).
TEST(NumberRules, AFigureOfMoreThanFifteenSignificantDigitsIsNotNumeric) {
    struct Case {
        std::string text;
        bool numeric;
    };
    const Case cases[] = {
        {"999999999999999", true},       {"1000000000000000", false},     {"-123456789012345", true},
        {"999,999,999,999,999", true},   {"9,999,999,999,999,999", false}, {"000000000000000000001", true},
        {"0.000000000000000000001", true}, {"1.50000000000000000000", true}, {"12345678.9012345", true},
        {"12345678.90123456", false},    {std::string(30, '9'), false},   {"1" + std::string(309, '0'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(core::isNumeric(c.text), c.numeric) << '"' << c.text << '"';
    // Read as a leading value it is as large as a double goes, not 0.
    EXPECT_EQ(core::valueOf("1" + std::string(309, '0')), HUGE_VAL);
    EXPECT_EQ(core::valueOf("-1" + std::string(309, '0') + " copies"), -HUGE_VAL);
    EXPECT_EQ(core::valueOf("0." + std::string(400, '0') + "1"), 0);
}

TEST(NumberRules, ValueIsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12", 12},      {"  -12.5", -12.5}, {"+7", 7},        {"1,234", 1},   {"12abc", 12},   {"abc", 0},
        {"", 0},         {"-", 0},           {".5", 0.5},      {"5.", 5},      {"1.2.3", 1.2},  {"- 5", 0},
        {"007", 7},      {"3 4", 3},         {"-0", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(core::valueOf(c.text), c.value) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(core::numericValue("12abc"), 0) << "a text that is not numeric has no value";
    EXPECT_DOUBLE_EQ(core::numericValue("1,234"), 1) << "a comma ends the number";
}

TEST(NumberRules, DisplayRoundsHalvesAwayFromZeroAndGroups) {
    struct Case {
        double value;
        const char* shown;
    };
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
    const double average = 3982477064914376581594480640.0;
    EXPECT_EQ(core::plainNumber(average), "3982477064914380000000000000");
    EXPECT_EQ(core::plainNumber(-average), "-3982477064914380000000000000");
    EXPECT_EQ(core::displayValue(average), "3,982,477,064,914,380,000,000,000,000");
    EXPECT_EQ(core::displayValue(-average), "(3,982,477,064,914,380,000,000,000,000)");
    EXPECT_EQ(core::plainNumber(1e29), "100000000000000000000000000000");
    EXPECT_EQ(core::displayValue(1e29), "100,000,000,000,000,000,000,000,000,000");
    EXPECT_EQ(core::displayValue(9007199254740993.0 * 3), "27,021,597,764,223,000");
}

TEST(NumberRules, PlainNumberHasNoSeparatorsOrTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},       {12, "12"},         {-3, "-3"},   {1.5, "1.5"},          {0.1 + 0.2, "0.3"},
        {1234567, "1234567"}, {-0.25, "-0.25"}, {1e20, "100000000000000000000"}, {-0.0, "0"},
        {9007199254740991.0, "9007199254740991"}, {-9007199254740992.0, "-9007199254740992"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::plainNumber(c.value), c.text) << c.value;
}

}  // namespace
