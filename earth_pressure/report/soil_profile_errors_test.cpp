#include "earth_pressure/report/soil_profile_errors.h"

#include <gtest/gtest.h>

#include <limits>

#include "earth_pressure/report/report_test_support.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::Lines;
using testing_report::written;

// In English units the depths are shown in feet: soil layers ending at 80 in under a wall of
// 240 in; in SI in metres. The water table named is the first that is not a finite depth.
TEST(SoilProfileErrors, Messages) {
    EXPECT_EQ(written(1, [] { write_profile_above_wall_tip(CH_REPORT, 80.0, 240.0); }),
              (Lines{"", "",
                     "     ERROR STOP -- THE SOIL LAYERS END AT DEPTH 6.667E+00 FT ABOVE THE WALL "
                     "TIP AT 2.000E+01 FT"}));
    EXPECT_EQ(written(2, [] { write_profile_above_wall_tip(CH_REPORT, 8.0, 12.0); }),
              (Lines{"", "",
                     "     ERROR STOP -- THE SOIL LAYERS END AT DEPTH 8.000E+00  M ABOVE THE WALL "
                     "TIP AT 1.200E+01  M"}));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(written(2, [inf] { write_water_table_not_finite(CH_REPORT, 3.0, -inf); }),
              (Lines{"", "",
                     "     ERROR STOP -- DEPTH TO THE WATER TABLE AT EXCAVATION IS NOT A FINITE "
                     "NUMBER:   -Infinity"}));
}

}  // namespace
}  // namespace korvan
