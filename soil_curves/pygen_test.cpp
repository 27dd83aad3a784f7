#include "soil_curves/pygen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "soil_curves/soft_clay_test_support.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// A wall of 40 increments of 12 in (English units) with a free height of 10 ft, in soft clay
// from the top of the wall: input layer 1 from 0 to 240 (c = 3 psi), layer 2 from 240 to 480
// (c = 5 psi), gamma' = 0.025 lb/in^3 and E50 = 0.01 throughout, no water table, static loading.
// The p-y layers run from 0 to 120 and from 120 to 360 below the excavation level (the
// generation limit 480 + 24 - 120 = 384 lies below them).
class Pygen : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        CONTROL.IOPT_PY = 2;
        WALL = Wall{};
        WALL.NINCR = 40;
        WALL.HINCR = 12.0;
        WALL.XEXC = 0.0;
        WALL.WALL_LENGTH = 480.0;
        testing_soil::soft_clay_block(120.0, {{240.0, 3.0}, {240.0, 5.0}});
        PMULT_TABLE = PmultTable{};
        PY_GENERATION = PyGeneration{};
        RUN_STATE.NCURVES = 0;
        files.emplace(std::initializer_list<int>{CH_REPORT, CH_PLOT});
        RUN_FILES.PY_CURVE_FILE = files->file({});
    }
    StepEnd run() {
        ::testing::internal::CaptureStderr();
        const StepEnd e = PYGEN();
        errors = ::testing::internal::GetCapturedStderr();
        return e;
    }
    Lines curve_file() {
        std::ifstream f(std::string(RUN_FILES.PY_CURVE_FILE.trimmed()), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        return testing_files::split_records(text);
    }
    std::optional<ChannelFiles> files;
    std::string errors;
};

TEST_F(Pygen, SoilDataSection) {
    ASSERT_EQ(run(), StepEnd::Go);
    EXPECT_EQ(errors, " READ SOIL DATA....\r\n");
    EXPECT_EQ(WALL.XEXC, 120.0);  // the excavation depth is the free height from here on
    const Lines rep = files->report();
    const std::string stars = "      " + std::string(50, '*');
    const Lines head = {
        "",
        "",
        stars,
        "      *        SOIL LAYERS AND STRENGTH DATA           *",
        stars,
        "",
        "",
        "         X AT THE SURFACE OF EXCAVATION SIDE     =      10.00 FT",
        "",
        "         2 LAYER(S) OF SOIL",
        "",
        "         LAYER  1",
        "         THE SOIL IS A SOFT CLAY",
        "",
        "         LAYER  2",
        "         THE SOIL IS A SOFT CLAY",
        "",
        "",
        "         DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH",
        "                            4 POINTS",
        "",
        "                X,FT   WEIGHT,LBS/IN**3",
        "             10.0000     2.5000E-02",
        "             20.0000     2.5000E-02",
        "             20.0000     2.5000E-02",
        "             40.0000     2.5000E-02",
        "",
        "",
        "         DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH",
        "                            4 POINTS",
        "",
        "                X,FT     C,LBS/IN**2      PHI,DEGREE       E50      KPY,LBS/IN**3",
        "               10.00     3.0000E+00          0.000     1.0000E-02     0.0000E+00",
        "               20.00     3.0000E+00          0.000     1.0000E-02     0.0000E+00",
        "               20.00     5.0000E+00          0.000     1.0000E-02     0.0000E+00",
        "               40.00     5.0000E+00          0.000     1.0000E-02     0.0000E+00",
        "",
        "",
        "        P-Y CURVES DATA",
        "",
        "",
        "",
        "         AT THE EXCAVATION SIDE",
    };
    ASSERT_GE(rep.size(), head.size());
    EXPECT_EQ(Lines(rep.begin(), rep.begin() + static_cast<long>(head.size())), head);
}

// Two p-y layers and one user curve of 3 points: NTOT = 1 + 10, and the file holds the count,
// the user curve's record and its 3 points, and 10 station blocks of 35 records: 355 records.
TEST_F(Pygen, CurveFileOfUserAndGeneratedCurves) {
    CONTROL.NPY = 1;
    PyUserCurves& u = PY_USER_CURVES;
    u.KU[1] = 5;
    u.NU[1] = 3;
    const double ym[] = {0.0, -1.0, 0.0, 1.0};
    const double pm[] = {0.0, 50.0, 0.0, -50.0};
    for (int j = 1; j <= 3; ++j) {
        u.YM[1][j] = ym[j];
        u.PM[1][j] = pm[j];
    }
    ASSERT_EQ(run(), StepEnd::Go);
    const Lines file = curve_file();
    ASSERT_EQ(file.size(), 355u);
    EXPECT_EQ(file[0], list_record({11}));
    EXPECT_EQ(file[1], list_record({5, 3}));
    EXPECT_EQ(file[2], list_record({1, 50.0, -1.0}));
    // The first station lies 0.1 below the excavation level: 120.1 below the top of the wall.
    EXPECT_EQ(file[5], list_record({120.0 + static_cast<double>(0.1f), 34}));
    EXPECT_EQ(file[6], "    1  0.000E+00  0.000E+00");
    // The last station of layer 2 lies 0.1 above its bottom, 480 - 0.1 below the top.
    EXPECT_EQ(file[5 + 9 * 35], list_record({480.0 - static_cast<double>(0.1f), 34}));
}

// No layer reaches below the free height: no layer, both distributions of no points, the file
// holds the user curves alone and no model runs.
TEST_F(Pygen, NoLayerBelowTheFreeHeight) {
    SOIL_LAYERS.HFREE = 480.0;
    ASSERT_EQ(run(), StepEnd::Go);
    const Lines rep = files->report();
    ASSERT_EQ(rep.size(), 26u);
    EXPECT_EQ(rep[9], "         0 LAYER(S) OF SOIL");
    EXPECT_EQ(rep[13], "                            0 POINTS");
    EXPECT_EQ(rep[19], "                            0 POINTS");
    EXPECT_EQ(rep.back(), "");
    EXPECT_EQ(rep[rep.size() - 2], "        P-Y CURVES DATA");
    EXPECT_EQ(curve_file(), (Lines{list_record({0})}));
}

// Loading and layer codes: a code 0 with cyclic loading prints its LAYER line and then the
// cyclic line, a code 8 its LAYER line alone; both get soft-clay curves. Cyclic loading without
// a number of cycles takes 100.
TEST_F(Pygen, LayerCodesAndCyclicLoading) {
    SOIL_LAYERS.ISTATIC = 0;
    SOIL_LAYERS.LTYPE[1] = 0;
    SOIL_LAYERS.LTYPE[2] = 8;
    ASSERT_EQ(run(), StepEnd::Go);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 100.0);
    const Lines rep = files->report();
    EXPECT_EQ(Lines(rep.begin() + 10, rep.begin() + 16),
              (Lines{"", "         LAYER  1", "                       CYCLIC MODEL", "",
                     "         LAYER  2", ""}));
    EXPECT_NE(std::find(rep.begin(), rep.end(), "         AT THE BACKFILL SIDE"), rep.end());
    EXPECT_EQ(curve_file().size(), 1u + 10u * 35u);

    // Another loading code: no cyclic line, no default number of cycles.
    files->restart(CH_REPORT);
    SOIL_LAYERS.ISTATIC = 2;
    SOIL_LAYERS.NCYC = 0.0;
    SOIL_LAYERS.LTYPE[1] = 1;
    ASSERT_EQ(run(), StepEnd::Go);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 0.0);
    const Lines again = files->report();
    EXPECT_EQ(std::find(again.begin(), again.end(), "                       CYCLIC MODEL"),
              again.end());
}

// A unit code other than 1 and 2 gets the English labels, and depths are shown as stored.
TEST_F(Pygen, OtherUnitCodeShowsDepthsAsStored) {
    CONTROL.IUNITS = 3;
    ASSERT_EQ(run(), StepEnd::Go);
    const Lines rep = files->report();
    EXPECT_EQ(rep[7], "         X AT THE SURFACE OF EXCAVATION SIDE     =     120.00 FT");
    EXPECT_EQ(rep[22], "            120.0000     2.5000E-02");
}

// The echo of the reduction factors, rows as entered; a negative row count prints the heading.
TEST_F(Pygen, MultiplierEcho) {
    PmultTable& t = PMULT_TABLE;
    t.NPMULT_ECHO = 2;
    t.NPMULT_LOOKUP = 2;
    t.PMX[1] = 0.0;
    t.PMF[1] = 0.5;
    t.YMF[1] = 1.0;
    t.PMX[2] = 480.0;
    t.PMF[2] = 1.0;
    t.YMF[2] = 1.25;
    const Lines echo = {"", "         REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS",
                        std::string(40, ' '),
                        "             DEPTH     P-FACTOR     Y-FACTOR        ", ""};
    auto after_strength = [](const Lines& rep) {
        auto at = std::find(rep.begin(), rep.end(),
                            "               40.00     5.0000E+00"
                            "          0.000     1.0000E-02     "
                            "0.0000E+00");
        return at == rep.end() ? rep.end() : at + 1;
    };
    ASSERT_EQ(run(), StepEnd::Go);
    Lines rep = files->report();
    auto at = after_strength(rep);
    ASSERT_NE(at, rep.end());
    Lines expected = echo;
    expected.push_back("               0.00      0.50        1.00");
    expected.push_back("             480.00      1.00        1.25");
    expected.push_back("");
    expected.push_back("");
    expected.push_back("        P-Y CURVES DATA");
    EXPECT_EQ(Lines(at, at + static_cast<long>(expected.size())), expected);

    files->restart(CH_REPORT);
    t.NPMULT_ECHO = -1;
    ASSERT_EQ(run(), StepEnd::Go);
    rep = files->report();
    at = after_strength(rep);
    ASSERT_NE(at, rep.end());
    expected = echo;
    expected.push_back("");
    expected.push_back("");
    expected.push_back("        P-Y CURVES DATA");
    EXPECT_EQ(Lines(at, at + static_cast<long>(expected.size())), expected);
}

// Room: more input layers below the free height than the curves hold end the generation with a
// message; the tables take ten, whose layer count prints as an asterisk.
TEST_F(Pygen, LayersBeyondTheRoomOfTheTables) {
    SoilLayers& s = SOIL_LAYERS;
    s.HFREE = 0.0;
    s.NLAYER = 11;
    for (int u = 1; u <= 11; ++u) {
        s.LTYPE[u] = 1;
        s.THICK[u] = 40.0;
        s.TOP[u] = s.BOTTOM[u] = s.TOP[1];
    }
    EXPECT_EQ(run(), StepEnd::EndAnalysis);
    EXPECT_EQ(files->report(),
              (Lines{"", "",
                     "     ERROR STOP -- NUMBER OF SOIL LAYERS BELOW THE FREE HEIGHT  11 "
                     "ABOVE 10"}));
    EXPECT_FALSE(channel_open(CH_PYFILE));

    files->restart(CH_REPORT);
    s.NLAYER = 10;
    ASSERT_EQ(run(), StepEnd::Go);
    EXPECT_EQ(files->report()[9], "         * LAYER(S) OF SOIL");
}

// A layer with no station of its own (no thickness) offers the layers below it no resistance,
// whatever an earlier generation left for it. Soft clay of c = 3 psi from 0 to 100, none from
// 100 to 100, and from 100 to 200, with nothing retained: layer 1 sums pu = 36 (3 + 0.025 z / 3
// + z / 24) = 108 + 1.8 z over its stations 0.1, 25, 50, 75, 99.9:
// 153 x 24.9 + 198 x 25 + 243 x 25 + 287.82 x 24.9 = 22001.418, so that the top of layer 3 lies
// at the equivalent depth (sqrt(108^2 + 4 x 0.9 x 22001.418) - 108) / (2 x 0.9) = 107.4695.
TEST_F(Pygen, LayerWithoutStationsAddsNoResistanceBelow) {
    testing_soil::soft_clay_block(0.0, {{100.0, 3.0}, {0.0, 3.0}, {100.0, 3.0}});
    EquivalentDepths& e = EQUIVALENT_DEPTHS;
    e = EquivalentDepths{};
    e.PU_INTEGRAL[2] = 1.0e6;  // left by an earlier generation
    ASSERT_EQ(run(), StepEnd::Go);
    ASSERT_EQ(PY_LAYERS.PY_LAYER_FIRST[2], 0);
    EXPECT_NEAR(e.PU_INTEGRAL[1], 22001.418, 1e-3);
    EXPECT_EQ(e.PU_INTEGRAL[2], 0.0);
    EXPECT_NEAR(e.EQ_DEPTH[3], 107.4695, 1e-4);
}

// A wall of no width for soil resistance gets no curves: the generation ends after the soil data.
TEST_F(Pygen, WidthForSoilResistanceNotAboveZeroEndsTheRun) {
    SOIL_LAYERS.WP = 0.0;
    EXPECT_EQ(run(), StepEnd::EndAnalysis);
    const Lines rep = files->report();
    EXPECT_EQ(Lines(rep.end() - 3, rep.end()),
              (Lines{"", "",
                     "     ERROR STOP -- WIDTH OF WALL FOR SOIL RESISTANCE  0.000E+00 IS NOT ABOVE "
                     "0"}));
    EXPECT_EQ(curve_file(), (Lines{list_record({10})}));
}

}  // namespace
}  // namespace korvan
