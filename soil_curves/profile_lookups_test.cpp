#include "soil_curves/profile_lookups.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile_stop.h"
#include "include/soil_layers.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

// A strength curve of the given points (depth, C, PHI, E50, KPY).
void strength(std::initializer_list<StrengthPoint> points) {
    STRENGTH_CURVE = StrengthCurve{};
    int j = 0;
    for (const StrengthPoint& p : points) STRENGTH_CURVE.POINT[++j] = p;
    STRENGTH_CURVE.NSTR = j;
    PY_LAYERS = PyLayers{};
}

// Two layers meeting at 100: C 10 -> 20 and 30 -> 50; PHI 0.5 -> 0.5 and 0 -> 0; E50 0.01 and
// 0.02 at the boundary; KPY 0 above, 60 below.
void two_layers() {
    strength({{0.0, 10.0, 0.5, 0.01, 0.0},
              {100.0, 20.0, 0.5, 0.01, 0.0},
              {100.0, 30.0, 0.0, 0.02, 60.0},
              {200.0, 50.0, 0.0, 0.02, 60.0}});
}

TEST(StrengthLookups, InterpolateWithinALayer) {
    two_layers();
    EXPECT_EQ(CINTP(50.0), 15.0);
    EXPECT_EQ(CINTP(150.0), 40.0);
    EXPECT_EQ(CINTP(200.0), 50.0);  // the last point
    EXPECT_EQ(CINTP(0.0), 10.0);
    EXPECT_EQ(CINTP(-10.0), 9.0);  // above the first point the first segment is extended
    EXPECT_EQ(E50INT(50.0), 0.01);
    EXPECT_EQ(KPYINT(150.0), 60.0);
}

// At a layer boundary: CINTP takes the lower layer's top value unless it is below 1.0E-20; the
// others take the one value given, or the mean of both.
TEST(StrengthLookups, RepeatedDepthRules) {
    two_layers();
    EXPECT_EQ(CINTP(100.0), 30.0);
    EXPECT_EQ(PHIINT(100.0), 0.5);   // the lower value is 0
    EXPECT_EQ(KPYINT(100.0), 60.0);  // the upper value is 0
    EXPECT_EQ(E50INT(100.0), 0.015);
    strength({{0.0, 10.0, 0.5, 0.01, 0.0},
              {100.0, 20.0, 0.6, 0.01, 0.0},
              {100.0, 0.0, 0.8, 0.0, 0.0},
              {200.0, 0.0, 0.8, 0.0, 0.0}});
    EXPECT_EQ(CINTP(100.0), 20.0);  // the lower value is 0
    EXPECT_EQ(PHIINT(100.0), 0.7);
    EXPECT_EQ(E50INT(100.0), 0.01);
    EXPECT_EQ(strength_value(&StrengthPoint::PHI, 100.0), 0.7);
}

// Beyond the strength curve the lookups note the end of the process (the first depth only) and
// return the last point's value; E50INT makes no test.
TEST(StrengthLookups, BeyondTheCurveNotesTheEnd) {
    two_layers();
    PROFILE_STOP = ProfileStop{};
    EXPECT_EQ(E50INT(250.0), 0.02);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::None);
    EXPECT_EQ(CINTP(250.0), 50.0);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::BeyondStrength);
    EXPECT_EQ(PROFILE_STOP.Z, 250.0);
    EXPECT_EQ(PHIINT(300.0), 0.0);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::BeyondStrength);  // the first one stands
    EXPECT_EQ(PROFILE_STOP.Z, 250.0);
    for (double (*lookup)(const double&) : {PHIINT, KPYINT}) {
        PROFILE_STOP = ProfileStop{};
        lookup(260.0);
        EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::BeyondPhi);
    }
    PROFILE_STOP = ProfileStop{};
}

// Unit weights of 0.07 from 0 to 100 and 0.03 from 100 to 200.
void unit_weights() {
    GAMMA_CURVE = GammaCurve{};
    GammaCurve& g = GAMMA_CURVE;
    g.NGAM = 4;
    const double x[] = {0.0, 0.0, 100.0, 100.0, 200.0};
    const double w[] = {0.0, 0.07, 0.07, 0.03, 0.03};
    for (int j = 1; j <= 4; ++j) {
        g.X[j] = x[j];
        g.GAM[j] = w[j];
    }
    PY_LAYERS = PyLayers{};
    PY_GENERATION.DZMIN = 1.0e-6;
}

TEST(UnitWeightAverage, TrapezoidalAverageFromTheSurface) {
    unit_weights();
    EXPECT_EQ(GAMAVG(-1.0), 0.0);            // above the surface
    EXPECT_EQ(GAMAVG(5.0e-7), 0.07);         // at the surface: the first positive unit weight
    EXPECT_NEAR(GAMAVG(50.0), 0.07, 1e-15);  // within a uniform layer
    // (0.07 100 + 0.03 50) / 150 = 8.5 / 150
    EXPECT_NEAR(GAMAVG(150.0), 8.5 / 150.0, 1e-15);
    EXPECT_NEAR(GAMAVG(200.0), 0.05, 1e-15);  // the last point
}

TEST(UnitWeightAverage, BeyondTheCurveNotesTheEnd) {
    unit_weights();
    PROFILE_STOP = ProfileStop{};
    GAMAVG(200.5);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::BeyondUnitWeight);
    PROFILE_STOP = ProfileStop{};
}

// Vertical effective stress from the soil layers, measured from the top of layer 1.
class OverburdenStress : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        SOIL_LAYERS = SoilLayers{};
    }
    void layer(int u, int type, double thick, double gam) {
        SoilLayers& s = SOIL_LAYERS;
        s.NLAYER = u;
        s.LTYPE[u] = type;
        s.THICK[u] = thick;
        s.TOP[u].GAM = gam;
    }
};

// A sand layer from 0 to 200 of 0.07 with the water table at 100: at 150,
// 0.07 x 150 - 0.036 x 50 = 8.7, with 0.036 as its single-precision value.
TEST_F(OverburdenStress, SandBelowTheWaterTable) {
    layer(1, 4, 200.0, 0.07);
    SOIL_LAYERS.ZWB = 100.0;
    EXPECT_EQ(SIGVZ(150.0), 0.07 * 150.0 - 0.035999998450279236 * 50.0);
    EXPECT_NEAR(SIGVZ(150.0), 8.7, 1e-6);
    SOIL_LAYERS.QU = 2.0;
    EXPECT_NEAR(SIGVZ(50.0), 2.0 + 3.5, 1e-12);
}

// Only sand loses its buoyancy; the first sand layer below the water table takes the water from
// the table down, whatever lies between, and every later one its own thickness. Clay 0..100 of
// 0.06 and sand 100..200 of 0.07 with the table at 50, and sand 200..300 of 0.08: at 250,
// 6 + 7 + 4 - 0.036 (150 + 50).
TEST_F(OverburdenStress, WaterOfTheSandLayersOnly) {
    layer(1, 1, 100.0, 0.06);
    layer(2, 4, 100.0, 0.07);
    layer(3, 4, 100.0, 0.08);
    SOIL_LAYERS.ZWB = 50.0;
    EXPECT_NEAR(SIGVZ(250.0), 17.0 - 0.035999998450279236 * 200.0, 1e-12);
    EXPECT_NEAR(SIGVZ(80.0), 4.8, 1e-12);  // within the clay: no water
}

// A code outside 1 to 7 is not sand and keeps its full weight below the water table: a layer of
// 0.07 from 0 to 200 with the table at 100 gives 0.07 x 150 = 10.5 at 150.
TEST_F(OverburdenStress, NoWaterForCodesOutsideTheTypes) {
    for (int type : {0, -2, 8, 9}) {
        layer(1, type, 200.0, 0.07);
        SOIL_LAYERS.ZWB = 100.0;
        EXPECT_NEAR(SIGVZ(150.0), 10.5, 1e-12) << type;
    }
}

TEST_F(OverburdenStress, BeyondTheLastLayerNotesTheEnd) {
    layer(1, 1, 100.0, 0.06);
    PROFILE_STOP = ProfileStop{};
    EXPECT_NEAR(SIGVZ(100.0), 6.0, 1e-12);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::None);
    SIGVZ(120.0);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::BeyondSoilLayers);
    EXPECT_EQ(PROFILE_STOP.Z, 120.0);
    PROFILE_STOP = ProfileStop{};
}

class PressureLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        WALL = Wall{};
        WALL.HINCR = 12.0;
    }
    void TearDown() override { WORK_ARRAYS = WorkArrays{}; }
};

TEST_F(PressureLookup, NoWorkArraysGiveNothing) {
    WORK_ARRAYS = WorkArrays{};
    WORK_ARRAYS.NAP = 5;
    EXPECT_EQ(PAINT(100.0), 0.0);
}

// Rows (0, 12), (120, 24), (120, 48), (240, 72): per unit of the increment 12.
TEST_F(PressureLookup, InterpolatesTheRowsPerIncrement) {
    WorkArrays& w = WORK_ARRAYS;
    w.W01.assign(2001, 0.0);
    w.W03.assign(2001, 0.0);
    const double x[] = {0.0, 0.0, 120.0, 120.0, 240.0};
    const double p[] = {0.0, 12.0, 24.0, 48.0, 72.0};
    for (int i = 1; i <= 4; ++i) {
        w.W03[i] = x[i];
        w.W01[i] = p[i];
    }
    w.NAP = 4;
    EXPECT_EQ(PAINT(-5.0), 1.0);
    EXPECT_EQ(PAINT(60.0), 1.5);
    EXPECT_EQ(PAINT(120.0), 2.0);  // the first row of that depth
    EXPECT_EQ(PAINT(180.0), 5.0);
    EXPECT_EQ(PAINT(300.0), 6.0);
    w.NAP = 0;
    EXPECT_EQ(PAINT(60.0), 0.0);
}

// The mean strength of layer 2 (C 30 at 100 to 50 at 200) from its top down.
TEST(StrengthAverage, MeanOfTheLayerFromItsTop) {
    two_layers();
    PY_GENERATION.DZMIN = 1.0e-6;
    EXPECT_EQ(CAVGIN(150.0, 2), 35.0);                    // (30 + 40) / 2
    EXPECT_EQ(CAVGIN(100.000005, 2), CINTP(100.000005));  // within 1.0E-5 of the top
    EXPECT_EQ(CAVGIN(200.0, 2), 0.0);                     // at the bottom point, within the curve
    EXPECT_EQ(CAVGIN(-1.0, 2), 0.0);                      // above the surface
    EXPECT_EQ(CAVGIN(50.0, 1), 12.5);
}

TEST(StrengthAverage, BeyondTheCurveNotesAWarningAndGoesOn) {
    two_layers();
    PY_GENERATION.DZMIN = 1.0e-6;
    PROFILE_STOP = ProfileStop{};
    // On the layer's line extended C(300) = 30 + 20 x 200 / 100 = 70: (30 + 70) / 2.
    EXPECT_EQ(CAVGIN(300.0, 2), 50.0);
    EXPECT_TRUE(PROFILE_STOP.AVERAGE_BEYOND);
    EXPECT_EQ(PROFILE_STOP.AVERAGE_Z, 300.0);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::None);
    PROFILE_STOP = ProfileStop{};
}

TEST(WidthLookup, IsTheWidthOfTheElement) {
    PY_GENERATION.PY_WIDTH = 18.0;
    EXPECT_EQ(WIDTHZ(1, 250.0), 18.0);
}

}  // namespace
}  // namespace korvan
