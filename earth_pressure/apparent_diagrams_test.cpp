#include "earth_pressure/apparent_diagrams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "earth_pressure/pressure_grid.h"
#include "earth_pressure/pressure_rows.h"
#include "earth_pressure/station_rows.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/test_support.h"
#include "include/epcom.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

using testing_soil::StackedLayer;

double relative(double expected) {
    return 1.0e-5 * std::fabs(expected) + 1.0e-9;
}

// The area of a diagram from 0 to h, by the trapezoidal rule on 100000 steps.
double area(const DiagramShape& s, double p, double h) {
    const int n = 100000;
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        const double z0 = h * k / n;
        const double z1 = h * (k + 1) / n;
        sum += (diagram_value(s, p, z0) + diagram_value(s, p, z1)) / 2.0 * (z1 - z0);
    }
    return sum;
}

SupportLevels supports(int count, double top, double low) {
    SupportLevels s;
    s.SUP_COUNT = count;
    s.SUP_TOP = top;
    s.SUP_LOW = low;
    return s;
}

// One support at 0.3 H (H = 10): ramp to 2 H / 3 of its depth = 2, constant to 2 + 10 / 3 =
// 5.333, bottom ramp 2 (0.7 H) / 3 = 4.667 ending at H; p = 1.95 PATOT / H. The area is
// p (2 / 2 + 3.333 + 4.667 / 2) = p * 6.667 = 1.3 PATOT.
TEST(ApparentDiagrams, FhwaOneSupport) {
    const ApparentDiagram d = fhwa_diagram(supports(1, 3.0, 3.0), 10.0, 100.0, 80.0);
    EXPECT_DOUBLE_EQ(d.shape.r1, 2.0);
    EXPECT_DOUBLE_EQ(d.shape.e, 2.0 + 10.0 / 3.0);
    EXPECT_DOUBLE_EQ(d.shape.r3, 14.0 / 3.0);
    EXPECT_NEAR(d.p2, 19.5, relative(19.5));
    EXPECT_NEAR(d.p11, 15.6, relative(15.6));
    EXPECT_NEAR(diagram_value(d.shape, d.p2, 1.0), 9.75, relative(9.75));
    EXPECT_EQ(diagram_value(d.shape, d.p2, 2.0), d.p2);
    EXPECT_EQ(diagram_value(d.shape, d.p2, 5.0), d.p2);
    // 19.5 (1 - (7 - 5.333) / 4.667) = 19.5 * 3 / 4.667 = 12.536.
    EXPECT_NEAR(diagram_value(d.shape, d.p2, 7.0), 19.5 * 3.0 / (14.0 / 3.0), relative(12.5));
    EXPECT_NEAR(diagram_value(d.shape, d.p2, 10.0), 0.0, 1e-12);
    EXPECT_NEAR(area(d.shape, d.p2, 10.0), 130.0, relative(130.0));
    EXPECT_NEAR(area(d.shape, d.p11, 10.0), 104.0, relative(104.0));
}

// Supports at 0.2 H and 0.8 H: ramps of 2 H / 3 * 0.2 = 1.333 at the top and at the bottom, the
// constant part from 1.333 to 8.667; p = 1.3 PATOT / (H - 0.4 H / 3) and the area again
// 1.3 PATOT. Two supports at one depth give the diagram of one support.
TEST(ApparentDiagrams, FhwaSeveralSupports) {
    const ApparentDiagram d = fhwa_diagram(supports(2, 2.0, 8.0), 10.0, 100.0, 100.0);
    EXPECT_DOUBLE_EQ(d.shape.r1, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(d.shape.r3, 4.0 / 3.0);
    EXPECT_NEAR(d.shape.e, 26.0 / 3.0, 1e-12);
    EXPECT_NEAR(d.p2, 130.0 / (10.0 - 4.0 / 3.0), relative(15.0));
    EXPECT_NEAR(area(d.shape, d.p2, 10.0), 130.0, relative(130.0));

    const ApparentDiagram one = fhwa_diagram(supports(1, 3.0, 3.0), 10.0, 100.0, 100.0);
    const ApparentDiagram same = fhwa_diagram(supports(3, 3.0, 3.0), 10.0, 100.0, 100.0);
    EXPECT_DOUBLE_EQ(same.shape.r1, one.shape.r1);
    EXPECT_DOUBLE_EQ(same.shape.e, one.shape.e);
    EXPECT_DOUBLE_EQ(same.shape.r3, one.shape.r3);
    EXPECT_NEAR(same.p2, one.p2, relative(one.p2));

    // No support: a diagram of zero height.
    const ApparentDiagram none = fhwa_diagram(supports(0, 3.0, 8.0), 10.0, 100.0, 100.0);
    EXPECT_EQ(none.p2, 0.0);
    EXPECT_EQ(none.p11, 0.0);
}

// Option 5 under supports at 2 and 8 m of H = 10: a first layer other than soft clay takes the
// shape of option 3 (ramps of 4/3 at the top and the bottom, constant from 4/3 to 26/3) and
// p2 = 1.3 PATOT / (H - ((2 - 8) + 10) / 3) = 130 / (10 - 4/3) = 15; a soft-clay first layer
// takes the quarter ramp and no bottom ramp but the same p2; no support gives p2 = 0.
TEST(ApparentDiagrams, UniformClayMagnitudeUnderSeveralSupports) {
    Epcom ep;
    ep.H = 10.0;
    ep.SUPPORT_LEVELS = supports(2, 2.0, 8.0);
    const ApparentDiagram stiff = uniform_clay_diagram(ep, STIFF_CLAY_NO_FREE_WATER, 100.0);
    EXPECT_DOUBLE_EQ(stiff.shape.r1, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(stiff.shape.r3, 4.0 / 3.0);
    EXPECT_NEAR(stiff.shape.e, 26.0 / 3.0, 1e-12);
    EXPECT_NEAR(stiff.p2, 15.0, relative(15.0));
    const ApparentDiagram soft = uniform_clay_diagram(ep, SOFT_CLAY, 100.0);
    EXPECT_DOUBLE_EQ(soft.shape.r1, 2.5);
    EXPECT_DOUBLE_EQ(soft.shape.e, 10.0);
    EXPECT_EQ(soft.shape.r3, 0.0);
    EXPECT_NEAR(soft.p2, 15.0, relative(15.0));
    ep.SUPPORT_LEVELS = supports(0, 2.0, 8.0);
    EXPECT_EQ(uniform_clay_diagram(ep, SOFT_CLAY, 100.0).p2, 0.0);
}

// Only soft clay (code 1) takes the quarter ramp: a first layer of a code outside 1 to 7, though
// soft clay for the p-y curves, takes the shape of the supports as above (ramps of 4/3 at the top
// and the bottom, constant from 4/3 to 26/3).
TEST(ApparentDiagrams, UniformClayFirstLayerOfACodeOutsideTheTypes) {
    Epcom ep;
    ep.H = 10.0;
    ep.SUPPORT_LEVELS = supports(2, 2.0, 8.0);
    for (int type : {0, -2, 8}) {
        SCOPED_TRACE(type);
        const ApparentDiagram d = uniform_clay_diagram(ep, type, 100.0);
        EXPECT_DOUBLE_EQ(d.shape.r1, 4.0 / 3.0);
        EXPECT_DOUBLE_EQ(d.shape.r3, 4.0 / 3.0);
        EXPECT_NEAR(d.shape.e, 26.0 / 3.0, 1e-12);
        EXPECT_NEAR(d.p2, 15.0, relative(15.0));
    }
}

// SI profiles from depth 0 (or from `top`) under a wall of 20 m on 200 increments of 0.1 m, their
// rows passed and the diagram of the option applied, as the pressure table builder does, with the
// rows that load the stations.
class DiagramRows : public ::testing::Test {
  protected:
    void TearDown() override { testing_soil::free_work_arrays(); }

    void build(std::initializer_list<StackedLayer> layers, double h, int iopt, SupportLevels sup,
               double qu = 0.0, double zwb = 100.0, double top = 0.0) {
        const SoilLayers s = testing_soil::soil_block(layers, h, zwb, 100.0, qu, top);
        ASSERT_EQ(testing_soil::take_pressure_profile_and_arrays(ep_, s, 2, iopt, 20.0, sup), 0);
        rows_ = pass_rows(ep_, SurchTable{}, 2, WORK_ARRAYS);
        const int taken = pressure_row_count(ep_, 2);
        loaded_ = loaded_rows(WORK_ARRAYS.W20, taken < rows_.rows ? taken : rows_.rows, 0.1, 200);
        finite_ = apply_apparent_diagram(ep_, rows_, WORK_ARRAYS, loaded_);
    }
    static PressureRow row(int r) { return stored_row(WORK_ARRAYS, r); }
    // The force of a column over rows 1..rH by the trapezoidal rule.
    double force(int column) const {
        double sum = 0.0;
        for (int r = 2; r <= rows_.rH; ++r) {
            const PressureRow a = row(r - 1);
            const PressureRow b = row(r);
            sum += (a.COL[column] + b.COL[column]) / 2.0 * (b.COL[COL_DEPTH] - a.COL[COL_DEPTH]);
        }
        return sum;
    }

    Epcom ep_;
    PressureRows rows_;
    std::vector<bool> loaded_;
    bool finite_ = false;
};

const StackedLayer kSand = {20.0, SAND, 18.0, 0.0, 30.0};

// Dry sand of unit weight 18 excavated to 10 m: PATOT is the closed form
// 0.5 Ka gamma H^2 = 0.5 * (1/3) * 18 * 100 = 300, and the FHWA diagram stands for
// 1.3 * 300 = 390 = 0.65 Ka gamma H^2, with one support at 3 m and with supports at 2 and 8 m.
TEST_F(DiagramRows, FhwaTrapezoidsCarryTheirThrust) {
    for (const SupportLevels& sup : {supports(1, 3.0, 3.0), supports(2, 2.0, 8.0)}) {
        SCOPED_TRACE(sup.SUP_COUNT);
        build({kSand}, 10.0, 3, sup);
        EXPECT_EQ(rows_.rH, 201);
        EXPECT_NEAR(rows_.sums.PATOT, 300.0, relative(300.0));
        // The rows every 0.05 m cut the corners of the trapezoid by at most 0.01 each.
        EXPECT_NEAR(force(COL_TOTAL), 390.0, 0.05);
        EXPECT_NEAR(force(COL_EFFECTIVE), 390.0, 0.05);
        EXPECT_NEAR(force(COL_LOAD), 390.0, 0.05);
        // Row 1 keeps its values; the rows below the excavation keep the layer's pressure with
        // the stress of the excavation level: at 15 m, Ka * 180 = 60.
        EXPECT_EQ(row(1).COL[COL_TOTAL], 0.0);
        EXPECT_NEAR(row(301).COL[COL_LOAD], 60.0, relative(60.0));
        EXPECT_EQ(row(301).COL[COL_EFFECTIVE], 0.0);
    }
    // One support: the bottom ramp ends at the excavation level, whose row takes 0.
    build({kSand}, 10.0, 3, supports(1, 3.0, 3.0));
    EXPECT_NEAR(row(201).COL[COL_TOTAL], 0.0, 1e-9);
    EXPECT_NEAR(row(81).COL[COL_TOTAL], 1.95 * 300.0 / 10.0, relative(58.5));
}

// Supports listed from the bottom up can leave a diagram no height to spread the active force
// over. Under 3 m of sand with the top support (the first of the list) at 7 m and the lowest (the
// last) at 1 m, option 3 divides 1.3 PATOT by 3 - ((3 - 1) + 7) / 3 = 0 and option 5 by
// 3 - ((7 - 1) + 3) / 3 = 0: the diagram has no finite value, and the step says so. Supports at
// 1 and 2 m give option 3 the height 3 - ((3 - 2) + 1) / 3 = 2.333 and a finite diagram.
TEST_F(DiagramRows, SupportsThatLeaveTheDiagramNoHeight) {
    for (int opt : {3, 5}) {
        SCOPED_TRACE(opt);
        build({kSand}, 3.0, opt, supports(2, 7.0, 1.0));
        EXPECT_EQ(rows_.rH, 61);
        EXPECT_FALSE(finite_);
    }
    build({kSand}, 3.0, 3, supports(2, 1.0, 2.0));
    EXPECT_TRUE(finite_);
    // PATOT = 0.5 Ka gamma H^2 = 27: at 1.5 m, in the constant part, 1.3 * 27 / 2.333 = 15.043.
    EXPECT_NEAR(row(31).COL[COL_TOTAL], 1.3 * 27.0 / (7.0 / 3.0), relative(15.0));
    // Without rows above the excavation level there is no diagram to fail.
    build({kSand}, 0.0, 3, supports(2, 7.0, 1.0));
    EXPECT_EQ(rows_.rH, 1);
    EXPECT_TRUE(finite_);
}

// A backfill standing 0.5 m above the top of the wall: the diagram stands on the wall, from its
// top down to the excavation level, and the rows above the top take none of it; none of them
// loads a station, and the diagram has a value wherever one does. Sand from -0.5 m, excavated to
// 6 m, 130 rows of 0.05 m down to it (row 11 at the top of the wall):
//  - option 6: the rectangle 0.65 gamma H Ka from the top of the wall; gamma H = G = 18 * 6.5 =
//    117, the weight of all the soil above the excavation level, and the mean angle of that soil
//    30 degrees (not 6.5 * 30 / 6 = 32.5 over the wall's height alone), Ka = 1/3:
//    0.65 * 117 / 3 = 25.35;
//  - option 3 with its top support at the top of the wall (a top ramp of no length) and the
//    lowest at 4.5 m: PATOT = 0.5 Ka gamma 6.5^2 = 0.5 * (1/3) * 18 * 42.25 = 126.75, and
//    1.3 * 126.75 / (6 - (1.5 + 0) / 3) = 29.959 from the top of the wall down to 5 m;
//  - option 6 with the excavation level at the top of the wall: no rows on the wall, none of the
//    diagram (whose magnitude divides by a free height of 0).
TEST_F(DiagramRows, BackfillAboveTheTopOfTheWall) {
    struct Case {
        int iopt;
        double h;
        SupportLevels sup;
        double on_wall;  // the diagram at the top of the wall and at 1 m
    } cases[] = {
        {6, 6.0, supports(1, 2.0, 2.0), 25.35},
        {3, 6.0, supports(2, 0.0, 4.5), 29.959},
        {6, 0.0, supports(1, 2.0, 2.0), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iopt);
        build({kSand}, c.h, c.iopt, c.sup, 0.0, 100.0, -0.5);
        EXPECT_TRUE(finite_);
        ASSERT_EQ(row(11).COL[COL_DEPTH], 0.0);
        for (int r = 2; r <= 10; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(row(r).COL[COL_TOTAL], 0.0);
            EXPECT_EQ(row(r).COL[COL_EFFECTIVE], 0.0);
            EXPECT_EQ(row(r).COL[COL_LOAD], 0.0);
        }
        for (int r = 1; r <= 11; ++r) EXPECT_FALSE(loaded_[r]) << r;
        if (c.h == 0.0) {
            EXPECT_EQ(rows_.rH, 11);
            EXPECT_EQ(row(11).COL[COL_EFFECTIVE], 0.0);
            continue;
        }
        for (int r : {11, 31}) {
            EXPECT_NEAR(row(r).COL[COL_EFFECTIVE], c.on_wall, relative(c.on_wall)) << r;
            EXPECT_NEAR(row(r).COL[COL_LOAD], c.on_wall, relative(c.on_wall)) << r;
        }
    }
}

// Terzaghi and Peck in sand: a rectangle 0.65 Ka gamma H from the top to the excavation level,
// gamma and phi the means over the height. Sand of 4 m (17, 30 degrees) over 6 m (19, 36):
// gamma = 18.2, phi = 33.6, Ka = tan^2(45 - 16.8) = 0.287505, 0.65 * 18.2 * 10 * Ka = 34.0119;
// column 2 the rectangle 1.95 PATOT / H. One layer of 18 and 30 degrees: 0.65 * (1/3) * 18 * 10 =
// 39 and a thrust of 390.
TEST_F(DiagramRows, TerzaghiPeckSandRectangle) {
    build({{4.0, SAND, 17.0, 0.0, 30.0}, {16.0, SAND, 19.0, 0.0, 36.0}}, 10.0, 6,
          supports(2, 2.0, 8.0));
    for (int r : {2, 81, 201}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(row(r).COL[COL_EFFECTIVE], 34.0119, relative(34.0119));
        EXPECT_NEAR(row(r).COL[COL_TOTAL], 1.95 * rows_.sums.PATOT / 10.0, relative(50.0));
        EXPECT_EQ(row(r).COL[COL_WATER], 0.0);
        EXPECT_EQ(row(r).COL[COL_SURFACE], 0.0);
        EXPECT_EQ(row(r).COL[COL_EARTH], row(r).COL[COL_EFFECTIVE]);
        EXPECT_EQ(row(r).COL[COL_LOAD], row(r).COL[COL_EFFECTIVE]);
    }
    build({kSand}, 10.0, 6, supports(2, 2.0, 8.0));
    EXPECT_NEAR(row(100).COL[COL_EFFECTIVE], 39.0, relative(39.0));
    EXPECT_NEAR(force(COL_EFFECTIVE), 390.0 - 39.0 * 0.05 / 2.0, 0.01);  // row 1 keeps 0
}

// Terzaghi and Peck in clay (unit weight 18, excavated to 6 m, gamma H = 108). With c = 18 the
// stability number 108 / 18 is exactly 6: a ramp over the top quarter (1.5 m), then the constant
// 108 - 2 * 18 = 72 to the excavation level, a thrust of 72 * (0.75 + 4.5) = 378 = 0.875 p H.
// With c = 19 (N = 5.68) ramps over the top and bottom quarters: 108 - 38 = 70 and a thrust of
// 70 * (0.75 + 3 + 0.75) = 315 = 0.75 p H.
TEST_F(DiagramRows, TerzaghiPeckClay) {
    build({{20.0, STIFF_CLAY_NO_FREE_WATER, 18.0, 18.0, 0.0}}, 6.0, 6, supports(1, 2.0, 2.0));
    EXPECT_NEAR(row(16).COL[COL_EFFECTIVE], 72.0 * 0.75 / 1.5, relative(36.0));
    EXPECT_NEAR(row(31).COL[COL_EFFECTIVE], 72.0, relative(72.0));
    EXPECT_NEAR(row(121).COL[COL_EFFECTIVE], 72.0, relative(72.0));
    EXPECT_NEAR(force(COL_EFFECTIVE), 378.0, 0.01);

    build({{20.0, STIFF_CLAY_NO_FREE_WATER, 18.0, 19.0, 0.0}}, 6.0, 6, supports(1, 2.0, 2.0));
    EXPECT_NEAR(row(61).COL[COL_EFFECTIVE], 70.0, relative(70.0));
    EXPECT_NEAR(row(106).COL[COL_EFFECTIVE], 35.0, relative(35.0));  // half way down the ramp
    EXPECT_NEAR(force(COL_EFFECTIVE), 315.0, 0.01);

    // The wall standing 1 m above the ground, excavated to 7 m below its top: the 6 m of clay
    // weigh G = 108 and have the mean strength 18 (not 108 / 7 over the wall's height), N = 6
    // again, and 108 - 2 * 18 = 72 below the ramp over the top quarter (1.75 m) of the wall;
    // rows from the ground, 1 m below the top, so row 61 at 4 m.
    build({{20.0, STIFF_CLAY_NO_FREE_WATER, 18.0, 18.0, 0.0}}, 7.0, 6, supports(1, 2.0, 2.0), 0.0,
          100.0, 1.0);
    ASSERT_EQ(row(61).COL[COL_DEPTH], 4.0);
    EXPECT_NEAR(row(61).COL[COL_EFFECTIVE], 72.0, relative(72.0));
}

// Terzaghi and Peck over mixed layers, excavated to 10 m. Clay of 6 m (18, c = 30) over sand
// (20, 30 degrees): gamma = (108 + 80) / 10 = 18.8, sand fraction 0.4, so a clay trapezoid with
// c = (30 * 6 + 4 * 188 * tan 30) / 10 = 61.4167 (the sand's strength from the overburden of all
// above it and itself), N = 188 / 61.4167 = 3.06 < 6: ramps over the top and bottom 2.5 m and
// 188 - 2 * 61.4167 = 65.1666 between. Sand of 6 m (18, 30 degrees) over clay (20, c = 40):
// sand fraction 0.6, a rectangle with the mean angle over the height, the clay counting with the
// angle whose tangent is its cohesion over the total stress at its bottom, atan(40 / 188) =
// 12.0115 degrees: (6 * 30 + 4 * 12.0115) / 10 = 22.8046 degrees, Ka = tan^2(45 - 11.4023) =
// 0.441348, 0.65 * 18.8 * 10 * Ka = 53.9327.
TEST_F(DiagramRows, TerzaghiPeckMixedLayers) {
    build({{6.0, SOFT_CLAY, 18.0, 30.0, 0.0}, {14.0, SAND, 20.0, 0.0, 30.0}}, 10.0, 6,
          supports(1, 2.0, 2.0));
    EXPECT_NEAR(row(101).COL[COL_EFFECTIVE], 65.1666, relative(65.1666));
    EXPECT_NEAR(row(176).COL[COL_EFFECTIVE], 65.1666 / 2.0, relative(32.6));  // 8.75 m
    EXPECT_NEAR(row(26).COL[COL_EFFECTIVE], 65.1666 / 2.0, relative(32.6));   // 1.25 m

    build({{6.0, SAND, 18.0, 0.0, 30.0}, {14.0, SOFT_CLAY, 20.0, 40.0, 0.0}}, 10.0, 6,
          supports(1, 2.0, 2.0));
    for (int r : {2, 101, 201}) EXPECT_NEAR(row(r).COL[COL_EFFECTIVE], 53.9327, relative(53.9));
}

// Option 5 with a soft-clay first layer, optional coefficient 0.4, unit weight 18, under a
// surface pressure of 10, excavated to 6 m: p11 = 0.4 (10 + 108) = 47.2, a ramp over the top
// 1.5 m and constant to the excavation level whatever the supports; the surface share
// 0.4 * 10 = 4 of it stands in column 9 and the rest in column 7. Column 2 takes its magnitude
// from PATOT, the force 0.4 (10 * 6 + 0.5 * 18 * 36) = 153.6 less the half step 0.05 / 2 of the
// top row's 4, which the sum takes as 0: 153.5, and 1.95 * 153.5 / 6 = 49.8875.
TEST_F(DiagramRows, UniformClayWithSoftClayOnTop) {
    build({{20.0, SOFT_CLAY, 18.0, 20.0, 0.0, 0.4}}, 6.0, 5, supports(1, 2.0, 2.0), 10.0);
    EXPECT_NEAR(rows_.sums.PATOT, 153.5, relative(153.5));
    const PressureRow ramp = row(16);  // 0.75 m
    EXPECT_NEAR(ramp.COL[COL_EFFECTIVE], 23.6, relative(23.6));
    EXPECT_NEAR(ramp.COL[COL_SURFACE], 2.0, relative(2.0));
    EXPECT_NEAR(ramp.COL[COL_EARTH], 21.6, relative(21.6));
    const PressureRow flat = row(81);  // 4 m
    EXPECT_NEAR(flat.COL[COL_EFFECTIVE], 47.2, relative(47.2));
    EXPECT_NEAR(flat.COL[COL_SURFACE], 4.0, relative(4.0));
    EXPECT_NEAR(flat.COL[COL_EARTH], 43.2, relative(43.2));
    EXPECT_NEAR(flat.COL[COL_TOTAL], 49.8875, relative(49.8875));
    EXPECT_EQ(flat.COL[COL_WATER], 0.0);
    EXPECT_EQ(flat.COL[COL_LOAD], flat.COL[COL_EFFECTIVE]);
    // Row 1 is never rewritten; under option 5 it has no surface part in its load.
    EXPECT_EQ(row(1).COL[COL_LOAD], 0.0);
}

// Option 5: the excavation level within the tolerance above a layer boundary (at 6 m) is not a
// cut; the stress is interpolated there between the sub-layer tops at 0 and 6 m and taken with
// the coefficient of the lower sub-layer, 0.5: p11 = 108 * (6 - 5E-6) / 6 * 0.5.
TEST_F(DiagramRows, UniformClayInterpolatesAtTheExcavationLevel) {
    build({{6.0, STIFF_CLAY_NO_FREE_WATER, 18.0, 20.0, 0.0, 0.3},
           {14.0, STIFF_CLAY_NO_FREE_WATER, 18.0, 20.0, 0.0, 0.5}},
          6.0 - 5.0e-6, 5, supports(2, 1.0, 4.0));
    ASSERT_EQ(ep_.LEXC, 2);
    const ApparentDiagram d = uniform_clay_diagram(ep_, STIFF_CLAY_NO_FREE_WATER, rows_.sums.PATOT);
    EXPECT_NEAR(d.p11, 108.0 * (6.0 - 5.0e-6) / 6.0 * 0.5, 1e-9);
}

// Options 5 and 6 carry the water of the rows below the excavation level in their earth
// pressure; option 3 keeps it apart. Sand under water from 2 m, excavated to 4 m: at 5 m the
// net water is 9.81 * 3 = 29.43 and the earth pressure Ka (36 + 2 * 8.19) = 17.46.
TEST_F(DiagramRows, WaterBelowTheExcavation) {
    const StackedLayer sand = {20.0, SAND, 18.0, 0.0, 30.0};
    build({sand}, 4.0, 3, supports(1, 1.0, 1.0), 0.0, 2.0);
    EXPECT_NEAR(row(101).COL[COL_WATER], 29.43, relative(29.43));
    EXPECT_NEAR(row(101).COL[COL_EARTH], 17.46, relative(17.46));
    for (int opt : {5, 6}) {
        SCOPED_TRACE(opt);
        build({sand}, 4.0, opt, supports(1, 1.0, 1.0), 0.0, 2.0);
        EXPECT_EQ(row(101).COL[COL_WATER], 0.0);
        EXPECT_EQ(row(101).COL[COL_EFFECTIVE], 0.0);
        // Option 5 takes Ka from the optional coefficient, here 0: the water alone remains.
        const double earth = opt == 5 ? 29.43 : 29.43 + 17.46;
        EXPECT_NEAR(row(101).COL[COL_EARTH], earth, relative(earth));
    }
}

}  // namespace
}  // namespace korvan
