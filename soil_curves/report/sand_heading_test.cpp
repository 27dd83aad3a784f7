/*
 * Compares the sand heading with its expected text, column by column, for both forms of station.
 * One StationValues is written twice to the same report, first with continuous at its default and
 * then with it set, so the captured lines hold the pile heading followed by the wall heading. The
 * heading reads its units and pi from globals, which is why these are set before the first write.
 */
#include "soil_curves/report/sand_heading.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/py_generation.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// The station headings of a station 60 in below the surface in English units: the wedge and flow
// values of a pile, ps of a continuous wall; phi in degrees with the sand model's pi.
TEST(SandHeading, PileAndContinuousWall) {
    CONTROL = Control{};
    CONTROL.IUNITS = 1;
    SETUNITS(1);
    PY_GENERATION = PyGeneration{};
    // The same widened single-precision value builds v.phi below, so the two conversions cancel
    // and the angle prints as 30.00.
    PY_GENERATION.PY_PI = static_cast<double>(3.1416f);
    ChannelFiles files;
    StationValues v;
    v.depth = 60.0;
    v.b = 12.0;
    v.phi = 30.0 * static_cast<double>(3.1416f) / 180.0;
    v.gamma = 0.06;
    v.kpy = 47.694;
    v.a_factor = 0.88;
    v.b_factor = 0.5;
    // The three resistances differ, so a form that printed the wrong one would not match.
    v.pst = 528.13;
    v.psd = 1241.85;
    v.ps = 430.0;
    write_sand_heading(CH_REPORT, v, CurveSide::Excavation);
    v.continuous = true;
    write_sand_heading(CH_REPORT, v, CurveSide::Excavation);
    // 60 in becomes 5.00 ft, while the width stays in inches.
    const Lines pile = {
        "",
        "",
        "           DEPTH BELOW GS  DIAM   PHI  GAMMA AVG    KPY        A     B     PCT      PCD",
        "                 FT         IN         LBS/IN**3 LBS/IN**3               LB /IN   LB /IN",
        "                5.00      12.00  30.00  6.00E-02  4.77E+01   0.88  0.50 5.28E+02 1.24E+03",
        "",
        "                                      Y                   P",
        "                                      IN               LBS/IN",
    };
    const Lines wall = {
        "",
        "",
        "           DEPTH BELOW GS  DIAM   PHI  GAMMA AVG    KPY        A     B     PC ",
        "                 FT         IN         LBS/IN**3 LBS/IN**3               LB /IN",
        "                5.00      12.00  30.00  6.00E-02  4.77E+01   0.88  0.50 4.30E+02",
        "",
        "                                      Y                   P",
        "                                      IN               LBS/IN",
    };
    // Both forms are compared in one go, so an extra line between the two headings would also show
    // up.
    Lines expected = pile;
    expected.insert(expected.end(), wall.begin(), wall.end());
    EXPECT_EQ(files.report(), expected);
}

}  // namespace
}  // namespace korvan
