#include "engine/report/line_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

struct WrnumCase {
    int w;
    int d;
    double x;
    const char* layout;
    const char* printed;
};

// The choice between fixed and exponent form by magnitude, with w = 10 and d = 3 unless stated.
TEST(WrnumTest, ChoosesTheFormByMagnitude) {
    const WrnumCase cases[] = {
        {10, 3, 5.0, "(   1F10.03,$)", "     5.000"},
        {10, 3, 50.0, "(   1F10.02,$)", "     50.00"},
        {10, 3, 500.0, "(   1F10.01,$)", "     500.0"},
        {10, 3, 999.0, "(   1F10.01,$)", "     999.0"},
        {10, 3, 1000.0, "(1P,1E10.03,$)", " 1.000E+03"},
        {10, 3, 5000.0, "(1P,1E10.03,$)", " 5.000E+03"},
        {10, 3, 0.5, "(   1F10.03,$)", "     0.500"},
        {10, 3, 0.05, "(   1F10.05,$)", "   0.05000"},
        {10, 3, 0.005, "(1P,1E10.03,$)", " 5.000E-03"},
        {10, 3, -2.5, "(   1F10.03,$)", "    -2.500"},
        {10, 3, 0.0, "(   1F10.03,$)", "     0.000"},
        {10, 3, 1.0E-60, "(   1F10.03,$)", "     0.000"},
        {10, 3, -1.0E-60, "(   1F10.03,$)", "     0.000"},
        {14, 5, 1.0E12, "(1P,1E14.05,$)", "   1.00000E+12"},
        {14, 5, 36.0, "(   1F14.04,$)", "       36.0000"},
    };
    for (const WrnumCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(wrnum_layout(c.w, c.d, c.x), c.layout);
        const double v = (c.x > -1.0E-50 && c.x < 1.0E-50) ? 0.0 : c.x;
        EXPECT_EQ(format_records(std::string(c.layout), {v}), c.printed);
    }
}

// At an exact power of ten the truncated logarithm is one lower than just above it: 0.01 takes
// the exponent form through the digit count (3 + 3 decimals are more than 3 + 2), 0.1 keeps five
// decimals, 1.0 three.
TEST(WrnumTest, ExactPowersOfTen) {
    EXPECT_EQ(wrnum_layout(10, 3, 0.01), "(1P,1E10.03,$)");
    EXPECT_EQ(wrnum_layout(10, 3, 0.011), "(   1F10.05,$)");
    EXPECT_EQ(wrnum_layout(10, 3, 0.1), "(   1F10.05,$)");
    EXPECT_EQ(wrnum_layout(10, 3, 1.0), "(   1F10.03,$)");
    EXPECT_EQ(wrnum_layout(10, 3, 10.0), "(   1F10.02,$)");
}

TEST(WrnumTest, ValuesThatAreNotFiniteTakeTheExponentLayout) {
    EXPECT_EQ(wrnum_layout(14, 5, std::numeric_limits<double>::quiet_NaN()), "(1P,1E14.05,$)");
    EXPECT_EQ(wrnum_layout(14, 5, -std::numeric_limits<double>::infinity()), "(1P,1E14.05,$)");
}

// A line built piece by piece: each helper appends to the open record, ENDLN adds one blank and
// ends it; WRBLNK of 0 appends nothing.
TEST(LineHelpersTest, BuildOneLine) {
    testing_files::ScratchOutput out(CH_REPORT);
    WRBLNK(CH_REPORT, 5);
    WRINT(CH_REPORT, 5, 12);
    WRBLNK(CH_REPORT, 0);
    WRBLNK(CH_REPORT, -3);
    WRCHR(CH_REPORT, "IN");
    WRCHR(CH_REPORT, "-");
    WRCHR(CH_REPORT, "LBS");
    WRNUM(CH_REPORT, 14, 5, 36.0);
    ENDLN(CH_REPORT);
    WRBLNK(CH_REPORT, 0);
    ENDLN(CH_REPORT);
    EXPECT_EQ(out.written(), "        12IN-LBS       36.0000 \r\n \r\n");
}

}  // namespace
}  // namespace korvan
