/*
 * Checks scan_integer and scan_real against small tables of texts whose results are worked out by
 * hand. For each function one test takes texts that must read, comparing status and value, and
 * another takes texts that must fail, comparing the error number and checking that the item keeps
 * its old value. Each case presets the item to -99, which no table expects as a result, so a read
 * that reports success without storing anything fails too.
 */
#include "engine/records/value_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/records/text_records.h"

namespace korvan {
namespace {

TEST(ScanIntegerTest, SignAndDigits) {
    struct Case {
        const char* text;
        int value;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so the
    // minus sign would be applied to a wider type and the result narrowed in the braces.
    const Case cases[] = {{"12", 12},
                          {"+12", 12},
                          {"-12", -12},
                          {"0", 0},
                          {"007", 7},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1}};
    for (const Case& c : cases) {
        int v = -99;
        EXPECT_EQ(scan_integer(c.text, v), 0) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(ScanIntegerTest, MalformedAndUnconvertibleValues) {
    struct Case {
        const char* text;
        int error;
    };
    // The split is between texts that are no number at all and numbers an int cannot hold. "12a"
    // has a stray letter, while "3." is a well-formed real and so a conversion error even though
    // its value is whole. 2147483648 and -2147483649 lie one step outside the range at either end,
    // and the long row of nines overflows 64 bits as well, so a wider accumulator alone does not
    // catch it.
    const Case cases[] = {
        {"abc", ERR_SYNTAX},
        {"1.2.3", ERR_SYNTAX},
        {"--2", ERR_SYNTAX},
        {"", ERR_SYNTAX},
        {"+", ERR_SYNTAX},
        {"12a", ERR_SYNTAX},
        {"3.0", ERR_CONVERSION},
        {"3.", ERR_CONVERSION},
        {"1E3", ERR_CONVERSION},
        {"INF", ERR_CONVERSION},
        {"2147483648", ERR_CONVERSION},
        {"-2147483649", ERR_CONVERSION},
        {"99999999999999999999999", ERR_CONVERSION},
        {"1E999", ERR_CONVERSION},  // a real beyond double precision is still a real
    };
    for (const Case& c : cases) {
        int v = -99;
        EXPECT_EQ(scan_integer(c.text, v), c.error) << c.text;
        EXPECT_EQ(v, -99) << c.text;
    }
}

TEST(ScanRealTest, NumbersExponentsAndWords) {
    struct Case {
        const char* text;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // In "1.5-3" the sign alone opens the exponent, giving 1.5 times 10**-3 = 0.0015. "4.9e-324"
    // and the literal 5e-324 both round to the smallest subnormal, 2**-1074.
    const Case cases[] = {
        {"1.5E3", 1500.0},
        {"1.5e3", 1500.0},
        {"1.5D3", 1500.0},
        {"1.5d3", 1500.0},
        {"1.5Q3", 1500.0},
        {"1.5+3", 1500.0},
        {"1.5-3", 0.0015},
        {"1.5E-3", 0.0015},
        {"1.5E+03", 1500.0},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"+7", 7.0},
        {"12", 12.0},
        {"0.1", 0.1},
        {"2.675", 2.675},
        {"4.9e-324", 5e-324},
        {"INF", inf},
        {"inf", inf},
        {"Infinity", inf},
        {"-INFINITY", -inf},
        {"1e-400", 0.0},
        {"1.7976931348623157E308", 1.7976931348623157e308},
        // About the largest exact power of ten and the largest exact mantissa, where one
        // multiplication or division no longer rounds correctly on its own.
        {"1e22", 1e22},
        {"1e23", 1e23},
        {"3.0e-22", 3.0e-22},
        {"3.0e-23", 3.0e-23},
        {"9007199254740993", 9007199254740992.0},  // a tie: to the even mantissa
        {"123456789.123456789", 123456789.123456789},
        {"0.3", 0.3},
        {"-2.7D0", -2.7},
    };
    for (const Case& c : cases) {
        double v = -99.0;
        EXPECT_EQ(scan_real(c.text, v), 0) << c.text;
        EXPECT_EQ(v, c.value) << c.text;  // exact: correctly rounded
    }
    // NaN compares unequal even to itself, so it cannot stand in the table above. The negative
    // zeros need signbit, since -0.0 == 0.0 holds and EXPECT_EQ would miss a lost sign.
    double v = 0.0;
    EXPECT_EQ(scan_real("NaN", v), 0);
    EXPECT_TRUE(std::isnan(v));
    EXPECT_EQ(scan_real("-1e-400", v), 0);
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(std::signbit(v));
    EXPECT_EQ(scan_real("-0.00", v), 0);
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(std::signbit(v));
}

TEST(ScanRealTest, MalformedAndUnconvertibleValues) {
    struct Case {
        const char* text;
        int error;
    };
    // "INFIN" shows that a word must match in full, and "1.5E3.0" that an exponent takes no point.
    // -1.8E308 is just past the largest double, about 1.798E308.
    const Case cases[] = {
        {"1.2.3", ERR_SYNTAX},     {"abc", ERR_SYNTAX},
        {"1.5E", ERR_SYNTAX},      {"1.5E+", ERR_SYNTAX},
        {"E5", ERR_SYNTAX},        {".", ERR_SYNTAX},
        {"1.5x", ERR_SYNTAX},      {"INFIN", ERR_SYNTAX},
        {"1.5E3.0", ERR_SYNTAX},   {"", ERR_SYNTAX},
        {"-", ERR_SYNTAX},         {"1.5++3", ERR_SYNTAX},
        {"1e400", ERR_CONVERSION}, {"-1.8E308", ERR_CONVERSION},
    };
    for (const Case& c : cases) {
        double v = -99.0;
        EXPECT_EQ(scan_real(c.text, v), c.error) << c.text;
        EXPECT_EQ(v, -99.0) << c.text;
    }
}

}  // namespace
}  // namespace korvan
