#include "soil_curves/report/rock_heading.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// The heading names the side in its first line and shows the depth in inches: 60 below the
// excavation and 180 below the backfill surface of a shaft 36 in wide in rock of su = 1000 psi.
TEST(RockHeading, NamesItsSide) {
    CONTROL.IUNITS = 1;
    SETUNITS(1);
    StationValues v;
    v.b = 36.0;
    v.c = 1000.0;
    struct Case {
        CurveSide side;
        double depth;
        const char* title;
        const char* values;
    } cases[] = {
        {CurveSide::Excavation, 60.0, "                 DEPTH-EXCAVATION SIDE     DIAM        C",
         "                             60.00         36.000   1.0E+03"},
        {CurveSide::Backfill, 180.0, "                 DEPTH-BACKFILL SIDE       DIAM        C",
         "                            180.00         36.000   1.0E+03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        v.depth = c.depth;
        ChannelFiles files;
        write_rock_heading(CH_REPORT, v, c.side);
        EXPECT_EQ(files.report(),
                  (Lines{
                      "",
                      "",
                      c.title,
                      "                              IN            IN     LBS/IN**2",
                      c.values,
                      "                                      Y                   P",
                      "                                      IN               LBS/IN",
                  }));
    }
}

}  // namespace
}  // namespace korvan
