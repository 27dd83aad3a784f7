#include "soil_curves/report/stiff_clay_free_water_heading.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// A station 30 in (2.5 ft) below the ground surface of a pile 12 in wide in clay of c = 10 psi,
// ca = 10 psi, gamma' = 0.03 lb/in^3, E50 = 0.005 and kpy = 1000 lb/in^3.
TEST(StiffClayFreeWaterHeading, EnglishUnits) {
    CONTROL.IUNITS = 1;
    SETUNITS(1);
    StationValues v;
    v.depth = 30.0;
    v.b = 12.0;
    v.c = 10.0;
    v.ca = 10.0;
    v.gamma = 0.03;
    v.e50 = 0.005;
    v.kpy = 1000.0;
    ChannelFiles files;
    write_stiff_clay_free_water_heading(CH_REPORT, v, CurveSide::Excavation);
    EXPECT_EQ(files.report(),
              (Lines{
                  "",
                  "",
                  "         DEPTH BELOW GS      DIAM        C         CAVG    GAMMA AVG      E50  "
                  "       KPY",
                  "               FT             IN     LBS/IN**2  LBS/IN**2  LBS/IN**3          "
                  "    LBS/IN**3",
                  "               2.50         12.000   1.00E+01   1.00E+01   3.00E-02  5.0000E-03 "
                  "1.00000E+03",
                  "",
                  "                                      Y                   P",
                  "                                      IN               LBS/IN",
              }));
}

}  // namespace
}  // namespace korvan
