#include "soil_curves/report/stiff_clay_heading.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// A station 60 in (5 ft) below the ground surface of a pile 12 in wide in clay of c = 10 psi,
// ca = 10.75 psi, gamma' = 0.03 lb/in^3 and E50 = 0.005; in SI units the same numbers stand as
// metres and kilonewtons and the depth is not converted.
TEST(StiffClayHeading, EnglishAndSiUnits) {
    StationValues v;
    v.depth = 60.0;
    v.b = 12.0;
    v.c = 10.0;
    v.ca = 10.75;
    v.gamma = 0.03;
    v.e50 = 0.005;
    const Lines titles = {
        "",
        "",
        "          DEPTH BELOW GS     DIAM        C       CAVG    GAMMA AVG     E50",
    };
    const Lines tail = {
        "",
        "                                      Y                   P",
    };
    struct Case {
        int units;
        const char* unit_line;
        const char* value_line;
        const char* last_line;
    } cases[] = {
        {1, "                FT            IN     LBS/IN**2 LBS/IN**2 LBS/IN**3",
         "                5.00         12.000  1.00E+01  1.08E+01  3.00E-02  5.0000E-03",
         "                                      IN               LBS/IN"},
        {2, "                 M             M      KN/ M**2  KN/ M**2  KN/ M**3",
         "               60.00         12.000  1.00E+01  1.08E+01  3.00E-02  5.0000E-03",
         "                                       M                KN/ M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        CONTROL.IUNITS = c.units;
        SETUNITS(c.units == 1 ? 1 : -1);
        ChannelFiles files;
        write_stiff_clay_heading(CH_REPORT, v, CurveSide::Backfill);
        Lines expected = titles;
        expected.push_back(c.unit_line);
        expected.push_back(c.value_line);
        expected.insert(expected.end(), tail.begin(), tail.end());
        expected.push_back(c.last_line);
        EXPECT_EQ(files.report(), expected);
    }
}

}  // namespace
}  // namespace korvan
