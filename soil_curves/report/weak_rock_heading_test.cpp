#include "soil_curves/report/weak_rock_heading.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// A station 108 in (9 ft) deep in weak rock of qu = 1000 psi, Er = 50000 psi, gamma' = 0.08
// lb/in^3, krm = 0.0005 and RQD = 30 % under a shaft 36 in wide.
TEST(WeakRockHeading, EnglishUnits) {
    CONTROL.IUNITS = 1;
    SETUNITS(1);
    StationValues v;
    v.depth = 108.0;
    v.b = 36.0;
    v.c = 1000.0;
    v.kpy = 50000.0;
    v.gamma = 0.08;
    v.e50 = 0.0005;
    v.rqd = 30.0;
    ChannelFiles files;
    write_weak_rock_heading(CH_REPORT, v, CurveSide::Excavation);
    EXPECT_EQ(
        files.report(),
        (Lines{
            "",
            "",
            "              DEPTH     DIAM       Qu        Eu    GAMMA AVG      E50       RQD",
            "                FT       IN    LBS/IN**2 LBS/IN**2 LBS/IN**3                 %",
            "                9.00    36.000  1.00E+03  5.00E+04  8.00E-02   5.000E-04   30.000",
            "                                     Y                   P",
            "                                     IN                LBS/IN",
        }));
}

}  // namespace
}  // namespace korvan
