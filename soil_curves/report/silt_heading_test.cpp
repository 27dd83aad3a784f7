#include "soil_curves/report/silt_heading.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/py_generation.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// The station heading of silt in English units, with the Greek phi of code page 437 (byte 0xED)
// closing the title line; phi in degrees with the exact pi of the silt model.
TEST(SiltHeading, TitlesUnitsAndValues) {
    CONTROL = Control{};
    CONTROL.IUNITS = 1;
    SETUNITS(1);
    PY_GENERATION = PyGeneration{};
    PY_GENERATION.PY_PI = std::numbers::pi;
    ChannelFiles files;
    StationValues v;
    v.depth = 60.0;
    v.b = 12.0;
    v.phi = 32.0 * static_cast<double>(3.1416f) / 180.0;
    v.gamma = 0.05;
    v.kpy = 590.0;
    v.a_factor = 0.88;
    v.b_factor = 0.5;
    v.pc = 696.0;
    v.ps = 516.748;
    write_silt_heading(CH_REPORT, v, CurveSide::Excavation);
    const Lines expected = {
        "",
        "",
        "     DEPTH      DIAM      PHI  GAMMA AVG    KPY            A         B     Puc       "
        "Pu\xED",
        "       FT        IN            LBS/IN**3  LBS/IN**3                       LBS/IN    "
        "LBS/IN",
        "      5.00     12.00      32.0 5.000E-02  5.900E+02      0.88      0.50 6.960E+02 "
        "5.167E+02",
        "",
        "                                     Y                   P",
        "                                     IN                LBS/IN",
    };
    EXPECT_EQ(files.report(), expected);
}

}  // namespace
}  // namespace korvan
