#include "soil_curves/pygen_models.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/records/test_channel_files.h"
#include "include/soil_types.h"
#include "include/unit_labels.h"
#include "soil_curves/pygen_frame.h"
#include "soil_curves/soil_model_test_support.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

// The curves of the first station (0.1 below the excavation level, nothing retained) of a rock
// layer from the top of the wall to 800 in, as the generator writes them to the report and the
// curve file: the rows and records of the rock models, which print no multiplier line.
class RockRows : public testing_soil::SoilModelTest {
  protected:
    void rock_layer(int type, const LayerValues& values, double spacing) {
        start(36.0);
        SETUNITS(1);
        SOIL_LAYERS.WA = spacing * 36.0;
        layer(1, type, 0.0, 800.0, values);
        build();
        PY_LAYERS.PY_LAYER_LAST[1] = 1;
        files.emplace(std::initializer_list<int>{CH_REPORT, CH_PYFILE});
        ASSERT_EQ(write_layer_curves(1, soil_model_row(type)), StepEnd::Go);
    }
    // A report row: 21 blanks, then y' and p' in 20 columns each.
    static std::string row(const char* y, const char* p) {
        const std::string ys = y;
        const std::string ps = p;
        return blanks(21) + blanks(20 - ys.size()) + ys + blanks(20 - ps.size()) + ps;
    }
    std::optional<ChannelFiles> files;
};

// Rock of C = 2000 psi (su = 1000) and gamma' = 0.09 lb/in^3 behind shafts 36 in wide at twice
// their width: the p-multiplier 0.64 x 2^0.34 = 0.8100842 (single-precision factors) scales the
// straight parts, which the model applies itself, and not the residual. Ki = 2.0E6, yA = 0.0004
// x 36 = 0.0144 (0.0004 single precision), pA = 28800, yB = 7200 / 100000 + 0.0144 = 0.0864, step
// yB / 15 = 0.00576. Point 2: 2.0E6 x 0.00576 x 0.8100842 = 9332.17; point 15 at 0.08064:
// (28800 + 100000 x 0.06624) x 0.8100842 = 28696.42; point 17 at 0.09216 beyond yB: the
// residual 0.5 x 0.09 x 36 x 0.1 = 0.162. The rows print D20.3, the records j, p', y' with no
// blank between the two numbers; no side line before the heading and no multiplier line after
// row 17, so that the backfill side's heading follows at once.
TEST_F(RockRows, RockRowsAndRecords) {
    rock_layer(ROCK, {0.09, 2000.0, 0.0, 0.0, 0.0, 0.0}, 2.0);
    const Lines rep = files->report();
    ASSERT_EQ(rep.size(), 48u);
    EXPECT_EQ(rep[2], blanks(17) + "DEPTH-EXCAVATION SIDE     DIAM        C");
    EXPECT_EQ(rep[7], row("0.000D+00", "0.000D+00"));
    EXPECT_EQ(rep[8], row("0.576D-02", "0.933D+04"));
    EXPECT_EQ(rep[21], row("0.806D-01", "0.287D+05"));
    EXPECT_EQ(rep[23], row("0.922D-01", "0.162D+00"));
    EXPECT_EQ(rep[24], "");
    EXPECT_EQ(rep[25], "");
    EXPECT_EQ(rep[26], blanks(17) + "DEPTH-BACKFILL SIDE       DIAM        C");

    const Lines file = files->records(CH_PYFILE);
    ASSERT_EQ(file.size(), 35u);
    EXPECT_EQ(file[1], "    1  0.000E+00 0.000E+00");
    EXPECT_EQ(file[2], "    2  9.332E+03 5.760E-03");
    EXPECT_EQ(file[15], "   15  2.870E+04 8.064E-02");
    EXPECT_EQ(file[17], "   17  1.620E-01 9.216E-02");
}

// Weak rock of qu = 1000 psi, krm = 0.0005, Er = 50000 psi, RQD = 30 % and gamma' = 0.08
// lb/in^3 under shafts 36 in wide at four widths (multipliers 1). At 0.1 below its top: alpha_r =
// 1 - 0.006666667 x 30 = 0.8, xr = 0.1 (shallow), pur = 0.8 x 1000 (36 + 1.4 x 0.1) = 28912, Kir =
// 50000 (100 + 400 x 0.1 / 108) = 5018518.5, yrm = 0.018, ya = (14456 / (0.018^(1/4) x Kir))^(4/3)
// = 0.0015639. Point 1 at 0.0005 yrm = 9.0E-6: Kir y = 45.17; point 10 at 0.1 yrm = 0.0018,
// beyond ya: 14456 x 0.1^(1/4) = 8129.21; point 17 at 12 yrm = 0.216: 14456 x 12^(1/4) =
// 26905.65. The rows print E20.3, the records two blanks before each number in 0.ddd form; the
// frame's side line comes first and no multiplier line follows row 17.
TEST_F(RockRows, WeakRockRowsAndRecords) {
    rock_layer(WEAK_ROCK, {0.08, 1000.0, 0.0, 0.0005, 50000.0, 30.0}, 4.0);
    const Lines rep = files->report();
    ASSERT_EQ(rep.size(), 54u);
    EXPECT_EQ(rep[2], "         AT THE EXCAVATION SIDE");
    EXPECT_EQ(rep[10], row("0.900E-05", "0.452E+02"));
    EXPECT_EQ(rep[19], row("0.180E-02", "0.813E+04"));
    EXPECT_EQ(rep[26], row("0.216E+00", "0.269E+05"));
    EXPECT_EQ(rep[27], "");
    EXPECT_EQ(rep[28], "");
    EXPECT_EQ(rep[29], "         AT THE BACKFILL SIDE");

    const Lines file = files->records(CH_PYFILE);
    ASSERT_EQ(file.size(), 35u);
    EXPECT_EQ(file[1], "    1   0.452E+02   0.900E-05");
    EXPECT_EQ(file[10], "   10   0.813E+04   0.180E-02");
    EXPECT_EQ(file[17], "   17   0.269E+05   0.216E+00");
}

}  // namespace
}  // namespace korvan
