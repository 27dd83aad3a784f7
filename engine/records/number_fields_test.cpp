#include "engine/records/number_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace korvan {
namespace {

const double INF = std::numeric_limits<double>::infinity();
const double NAN_ = std::numeric_limits<double>::quiet_NaN();

struct FixedCase {
    double x;
    int w;
    int d;
    const char* field;
};

TEST(FixedFieldTest, RoundsOnTheBinaryValueAndLaysOutTheField) {
    const FixedCase cases[] = {
        {0.125, 5, 2, " 0.12"},       // exact tie: to the even digit
        {0.375, 5, 2, " 0.38"},       // exact tie: to the even digit, upwards
        {2.5, 3, 0, " 2."},           // exact tie at the units
        {3.5, 3, 0, " 4."},           //
        {2.675, 6, 2, "  2.67"},      // binary value 2.67499999...
        {99.995, 6, 2, "100.00"},     // binary value 99.99500000000000454...
        {123.456, 8, 2, "  123.46"},  //
        {-1.0, 6, 2, " -1.00"},       //
        {0.0, 6, 2, "  0.00"},        //
        {-0.0, 6, 2, "  0.00"},       // no minus sign on printed zeros
        {-0.0004, 10, 3, "     0.000"},
        {-0.0005, 10, 3, "    -0.001"},  // binary value just above the tie
        {0.5, 5, 3, "0.500"},            // exactly room for the zero
        {0.5, 4, 3, ".500"},             // one short: the zero is left out
        {-0.5, 5, 3, "-.500"},           //
        {0.5, 3, 3, "***"},              //
        {12345.0, 5, 1, "*****"},        // does not fit
        {12345.0, 7, 1, "12345.0"},      // fits exactly
        {-12345.0, 7, 1, "*******"},     // the minus sign does not fit
        {1.0e300, 10, 3, "**********"},  //
        {0.4, 3, 0, " 0."},              // no decimals
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "F" << c.w << "." << c.d << " of " << c.x);
        std::string out;
        put_fixed_field(out, c.x, c.w, c.d);
        EXPECT_EQ(out, c.field);
    }
}

struct ExponentCase {
    double x;
    int w;
    int d;
    int k;
    char letter;
    const char* field;
};

TEST(ExponentFieldTest, MantissaScaleAndExponent) {
    const ExponentCase cases[] = {
        {12345.0, 10, 3, 0, 'E', " 0.123E+05"},
        {12345.0, 10, 3, 1, 'E', " 1.234E+04"},  // exact tie at the fourth digit: even
        {12355.0, 10, 3, 1, 'E', " 1.236E+04"},  // exact tie: even, upwards
        {12345.0, 10, 3, 1, 'D', " 1.234D+04"},
        {-12345.0, 10, 3, 1, 'E', "-1.234E+04"},
        {-12345.0, 9, 3, 0, 'E', "-.123E+05"},  // the zero before the point left out
        {-12345.0, 8, 3, 0, 'E', "********"},
        {-12345.0, 9, 3, 1, 'E', "*********"},
        {0.0, 10, 3, 0, 'E', " 0.000E+00"},
        {0.0, 10, 3, 1, 'E', " 0.000E+00"},
        {-0.0, 10, 3, 1, 'E', " 0.000E+00"},
        {9.9996, 10, 3, 1, 'E', " 1.000E+01"},  // rounding carries into the exponent
        {0.99996, 10, 3, 0, 'E', " 0.100E+01"},
        {0.5, 10, 3, 1, 'E', " 5.000E-01"},
        {1.0e99, 12, 3, 1, 'E', "   1.000E+99"},
        {1.0e100, 12, 3, 1, 'E', "   1.000+100"},   // three exponent digits, no letter
        {1.0e-100, 12, 3, 1, 'E', "   1.000-100"},  //
        {-2.5e200, 12, 3, 1, 'E', "  -2.500+200"},  //
        {1.0e99, 12, 3, 0, 'E', "   0.100+100"},    // 0.1 times 10**100
        {1.0e-99, 12, 3, 0, 'E', "   0.100E-98"},   //
        {5e-324, 12, 3, 1, 'E', "   4.941-324"},    // smallest subnormal
        {12345.0, 10, 3, 2, 'E', " 12.34E+03"},     // 2P: two digits before the point
        {12345.0, 10, 3, -1, 'E', " 0.012E+06"},    // -1P: one zero after the point
        {12345.0, 10, 3, 5, 'E', "**********"},     // scale outside the field's digits
        {12345.0, 10, 0, 1, 'E', "    1.E+04"},     // no decimals after the point
        // The binary value of 1.0635 is 1.06349999999999988987...: below the tie that its
        // shortest decimal form shows, so the fourth digit stays odd.
        {1.0635, 10, 3, 1, 'E', " 1.063E+00"},
        {1000.0, 10, 3, 1, 'E', " 1.000E+03"},   // 2**9 <= 1000: one decade above 512
        {999.95, 10, 3, 1, 'E', " 1.000E+03"},   // 999.950000000000045...: carries
        {-8.5e-5, 10, 3, 1, 'E', "-8.500E-05"},  //
        {1.0e-30, 10, 3, 1, 'E', " 1.000E-30"},  // 10**33 times it needs more than 128 bits
        {1.0e30, 10, 3, 1, 'E', " 1.000E+30"},   //
    };
    for (const ExponentCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.k << "P," << c.letter << c.w << "." << c.d << " of " << c.x);
        std::string out;
        put_exponent_field(out, c.x, c.w, c.d, c.k, c.letter);
        EXPECT_EQ(out, c.field);
    }
}

// A field of more digits than any report prints still gives the exact digits: 0.5 in E200.170
// is 24 blanks, "0.", a 5 and 169 zeros, then "E+00" (0.5 = 0.5 * 10**0), 200 columns in all.
TEST(ExponentFieldTest, VeryManyDigits) {
    std::string out;
    put_exponent_field(out, 0.5, 200, 170, 0, 'E');
    EXPECT_EQ(out, std::string(24, ' ') + "0.5" + std::string(169, '0') + "E+00");
}

TEST(RealFieldTest, InfinityAndNaN) {
    struct Case {
        double x;
        int w;
        const char* fixed;
    };
    const Case cases[] = {
        {INF, 10, "  Infinity"},  {-INF, 10, " -Infinity"}, {INF, 5, "  Inf"},
        {-INF, 8, "    -Inf"},    {-INF, 3, "***"},         {INF, 2, "**"},
        {NAN_, 10, "       NaN"}, {NAN_, 2, "**"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " in " << c.w);
        std::string f;
        put_fixed_field(f, c.x, c.w, 3);
        EXPECT_EQ(f, c.fixed);
        std::string e;
        put_exponent_field(e, c.x, c.w, 3, 1, 'E');
        EXPECT_EQ(e, c.fixed);
    }
}

TEST(IntegerFieldTest, WidthMinimumDigitsAndOverflow) {
    struct Case {
        int v;
        int w;
        int m;
        const char* field;
    };
    const Case cases[] = {
        {42, 5, -1, "   42"},
        {-42, 5, -1, "  -42"},
        {-1234, 5, -1, "-1234"},
        {-12345, 5, -1, "*****"},
        {123456, 5, -1, "*****"},
        {7, 2, 2, "07"},
        {0, 2, 2, "00"},
        {-5, 4, 3, "-005"},
        {0, 3, 0, "   "},
        {5, 3, 4, "***"},
        {INT_MIN, 11, -1, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "I" << c.w << "." << c.m << " of " << c.v);
        std::string out;
        put_integer_field(out, c.v, c.w, c.m);
        EXPECT_EQ(out, c.field);
    }
}

TEST(TextFieldTest, ShorterTextsRightJustifiedLongerOnesCut) {
    struct Case {
        const char* text;
        int w;
        const char* field;
    };
    const Case cases[] = {
        {"AB", 4, "  AB"},    {"ABCDEF", 3, "ABC"}, {"ABC", 3, "ABC"},
        {"A B ", -1, "A B "}, {"", 2, "  "},
    };
    for (const Case& c : cases) {
        std::string out;
        put_text_field(out, c.text, c.w);
        EXPECT_EQ(out, c.field) << c.text << " in A" << c.w;
    }
    std::string t;
    put_logical_field(t, true, 3);
    put_logical_field(t, false, 1);
    EXPECT_EQ(t, "  TF");
}

TEST(ListFieldTest, IntegersInTwelveColumns) {
    std::string out;
    put_list_integer(out, 5);
    put_list_integer(out, INT_MIN);
    EXPECT_EQ(out, "           5 -2147483648");
}

TEST(ListFieldTest, DoublesInTwentyFourColumns) {
    struct Case {
        double x;
        const char* field;
    };
    const Case cases[] = {
        // Fixed form: 15 significant digits in 19 columns, then 5 blanks.
        {0.1, "  0.100000000000000     "},
        {1.0, "   1.00000000000000     "},
        {-1.0, "  -1.00000000000000     "},
        {1.0 / 3.0, "  0.333333333333333     "},
        {-2.0 / 3.0, " -0.666666666666667     "},
        {123456789012345.0, "   123456789012345.     "},
        {-252.0, "  -252.000000000000     "},  // three digits before the point
        // The double next below 0.1 rounds to 0.100000000000000: fixed form.
        {0.09999999999999999, "  0.100000000000000     "},
        // Exponent form: one digit, the point, 15 digits, E and three exponent digits.
        {0.09, "  9.000000000000000E-002"},
        {1.0e15, "  1.000000000000000E+015"},
        // 999999999999999.875 rounds to 10**15 in 15 digits, so it takes the exponent form,
        // where its 16 digits are 9.999999999999998|75.
        {999999999999999.9, "  9.999999999999999E+014"},
        {-1.5e-300, " -1.500000000000000E-300"},
        {5e-324, "  4.940656458412465E-324"},
        // 0.7408655322280855 is 0.74086553222808548824...: below the tie at the 16th digit.
        {0.7408655322280855, "  0.740865532228085     "},
        // 123456789012345678 is held as 123456789012345680.
        {123456789012345678.0, "  1.234567890123457E+017"},
        {1.0e23, "  9.999999999999999E+022"},  // 99999999999999991611392
        {0.0625, "  6.250000000000000E-002"},  // 2**-4: the form decided by the digits
        // Exact ties at the 16th digit: to the even 15th.
        {100000000000000.5, "   100000000000000.     "},
        {100000000000001.5, "   100000000000002.     "},
        {0.0, "  0.000000000000000E+000"},
        {-0.0, "  0.000000000000000E+000"},
        {INF, "                Infinity"},
        {-INF, "               -Infinity"},
        {NAN_, "                     NaN"},
    };
    for (const Case& c : cases) {
        std::string out;
        put_list_real(out, c.x);
        EXPECT_EQ(out, c.field) << c.x;
        EXPECT_EQ(out.size(), 24u);
    }
}

}  // namespace
}  // namespace korvan
