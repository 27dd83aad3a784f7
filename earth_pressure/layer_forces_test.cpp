#include "earth_pressure/layer_forces.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "earth_pressure/coefficients.h"
#include "earth_pressure/soil_input.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/test_support.h"
#include "include/epcom.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"

namespace korvan {
namespace {

struct Layer {
    double thick;
    int type;
    double gam;
    double c;
    double phi;
};

// The sub-layers of SI layers from depth 0 with the excavation at h and the water at zwb, with
// their stresses and coefficients (level backfill, QU = 0, FMOD = 1), as the generator has them
// when the forces are computed.
Epcom profile(std::initializer_list<Layer> layers, double h, double zwb) {
    SoilLayers soil;
    soil.HFREE = h;
    soil.ZWB = zwb;
    soil.FMOD = 1.0;
    double top = 0.0;
    for (const Layer& l : layers) {
        testing_soil::add_layer(soil, l.type, top, l.thick, l.gam, l.c, l.phi);
        top += l.thick;
    }
    Epcom ep;
    take_soil_record(ep, soil, 2);
    take_input_layers(ep, soil);
    split_sublayers(ep, 0.0, soil.FMOD);
    locate_excavation_and_water(ep);
    clear_layer_forces(ep);
    set_wet_flags_and_stresses(ep);
    set_coefficients(ep, 0.0, 2);
    return ep;
}

// Dry sand, 5 m above the excavation, unit weight 18, phi 30: the resultant is the closed form
// 0.5 Ka gamma H^2 = 0.5 * (1/3) * 18 * 25 = 75 at two thirds of the height; the layer below
// takes the overburden 90 kPa as a rectangle: 5 * (1/3) * 90 = 150 at 7.5.
TEST(LayerForces, DrySandAgainstTheClosedForm) {
    Epcom ep = profile({{5.0, SAND, 18.0, 0.0, 30.0}, {5.0, SAND, 18.0, 0.0, 30.0}}, 5.0, 100.0);
    set_active_forces(ep);
    EXPECT_EQ(ep.PA1[1], 0.0);
    EXPECT_NEAR(ep.PA2[1], 75.0, 75.0 * 3.0e-6);
    EXPECT_EQ(ep.PA3[1], 0.0);
    EXPECT_EQ(ep.PA4[1], 0.0);
    EXPECT_DOUBLE_EQ(ep.Z1[1], 2.5);
    EXPECT_DOUBLE_EQ(ep.Z2[1], 10.0 / 3.0);
    EXPECT_EQ(ep.Z3[1], -static_cast<double>(1.0e-5f));
    EXPECT_FALSE(set_water_forces(ep));
    EXPECT_NEAR(net_active_force(ep), 75.0, 75.0 * 3.0e-6);

    // Excavated to 10: the second sub-layer's rectangle.
    ep = profile(
        {{5.0, SAND, 18.0, 0.0, 30.0}, {5.0, SAND, 18.0, 0.0, 30.0}, {5.0, SAND, 18.0, 0.0, 30.0}},
        10.0, 100.0);
    set_active_forces(ep);
    EXPECT_NEAR(ep.PA1[2], 150.0, 150.0 * 3.0e-6);
    EXPECT_DOUBLE_EQ(ep.Z1[2], 7.5);
    // Below the excavation the cleared values stay.
    EXPECT_EQ(ep.PA1[3], 0.0);
    EXPECT_EQ(ep.Z1[3], -1000.0);
}

// Clay, c = 20, phi = 0 (Ka and its root within 1.1E-6 of 1), unit weight 18, 5 m above the
// excavation: pt = -40, pb = 90 - 40 = 50, so the crack reaches 2c/gamma = 2.222 and the triangle
// below it is zc = 5*50/90 = 2.7778 high: PA4 = 0.5 * 2.7778 * 50 = 69.444 at
// 5 - 2.7778/3 = 4.0741.
TEST(LayerForces, ClayWithATensionCrack) {
    Epcom ep =
        profile({{5.0, SOFT_CLAY, 18.0, 20.0, 0.0}, {5.0, SOFT_CLAY, 18.0, 20.0, 0.0}}, 5.0, 100.0);
    set_active_forces(ep);
    EXPECT_EQ(ep.PA1[1], 0.0);
    EXPECT_EQ(ep.PA2[1], 0.0);
    EXPECT_EQ(ep.PA3[1], 0.0);
    EXPECT_NEAR(ep.PA4[1], 69.444444, 1.0e-3);
    EXPECT_NEAR(ep.Z3[1], 4.0740741, 1.0e-5);
    EXPECT_NEAR(net_active_force(ep), 69.444444, 1.0e-3);
}

// A clay so strong that the net pressure is negative at the bottom too: no force at all, and the
// net force is not positive.
TEST(LayerForces, ClayWithoutActivePressure) {
    Epcom ep =
        profile({{5.0, SOFT_CLAY, 18.0, 50.0, 0.0}, {5.0, SOFT_CLAY, 18.0, 50.0, 0.0}}, 5.0, 100.0);
    set_active_forces(ep);
    EXPECT_EQ(ep.PA4[1], 0.0);
    EXPECT_LT(net_active_force(ep), static_cast<double>(1.0e-5f));
}

// A net pressure that is the same at the top and the bottom of a cracked sub-layer leaves the
// uncracked height zc = T pb / (pb - pt) as 0/0 or x/0. Weightless clay (c = 20, phi 0, so Ka and
// its root are 1 less 1.1E-6) has pt = pb = -40 at both ends: cracked through, zc = 0, the depth
// of the (zero) force at the bottom, 5. With a stress of 100 at both ends, pt = pb = 100 - 40 = 60
// > 0, and a factor of -1 the forces PA1 + PA3 = -5 * 60 are negative: uncracked throughout,
// zc = 5, PA4 = 0.5 * (-1) * 5 * 60 = -150 at 5 - 5/3.
TEST(LayerForces, SameNetPressureAtTopAndBottomOfACrackedSubLayer) {
    const Epcom weightless =
        profile({{5.0, SOFT_CLAY, 0.0, 20.0, 0.0}, {5.0, SOFT_CLAY, 0.0, 20.0, 0.0}}, 5.0, 100.0);
    Epcom through = weightless;
    set_active_forces(through);
    EXPECT_EQ(through.PA4[1], 0.0);
    EXPECT_EQ(through.Z3[1], 5.0);

    Epcom uncracked = weightless;
    uncracked.SIGV[1] = 100.0;
    uncracked.SIGV[2] = 100.0;
    uncracked.FMOD[1] = -1.0;
    set_active_forces(uncracked);
    EXPECT_NEAR(uncracked.PA4[1], -150.0, 1.0e-3);
    EXPECT_DOUBLE_EQ(uncracked.Z3[1], 5.0 - 5.0 / 3.0);
}

// Sand (unit weight 20, phi 30) 6 m above the excavation with the water table at 2: the
// sub-layer from 2 has no water rectangle (its top is at the water table) and the triangle
// 0.5 * 9.81 * 4^2 = 78.48 (9.81 widened from single precision: 78.4800034), stored negative;
// its own-weight triangle takes the submerged weight: 0.5 * (1/3) * 16 * (20 - 9.81) = 27.17;
// its rectangle the dry 40 kPa above it: 4 * (1/3) * 40 = 53.33.
TEST(LayerForces, SandAtTheWaterTable) {
    Epcom ep = profile({{6.0, SAND, 20.0, 0.0, 30.0}, {6.0, SAND, 20.0, 0.0, 30.0}}, 6.0, 2.0);
    ASSERT_EQ(ep.LWT, 2);
    ASSERT_EQ(ep.LEXC, 3);
    ep.WATER_FLAG = 0;
    set_active_forces(ep);
    EXPECT_TRUE(set_water_forces(ep));
    EXPECT_EQ(ep.WATER_FLAG, 1);
    EXPECT_EQ(ep.PW1[2], 0.0);
    EXPECT_DOUBLE_EQ(ep.PW2[2], -78.4800033569336);
    EXPECT_EQ(ep.PW2[1], 0.0);
    EXPECT_TRUE(water_row_shown(ep, 2));
    EXPECT_NEAR(ep.PA2[2], 0.5 / 3.0 * 16.0 * (20.0 - 9.81), 1.0e-4);
    EXPECT_NEAR(ep.PA1[2], 4.0 / 3.0 * 40.0, 1.0e-4);
}

// A water table entered at a layer boundary that the stacked thicknesses reach only to the last
// bit: layers 0.2 and 0.7 thick put the boundary at 0.2 + 0.7 = 0.8999999999999999, the water
// table is entered at 0.9. The boundary is the water table's sub-layer top (LWT) and the
// sub-layer is wet, so it takes the water triangle like a top exactly at the water table:
// PW2 = -0.5 * 9.81 * 2^2 = -19.6200008 (9.81 widened from single precision); its rectangle is
// the pore pressure of 1E-16 of depth, nil.
TEST(LayerForces, SandWhoseTopMeetsTheWaterTableWithinTheTolerance) {
    Epcom ep = profile({{0.2, SAND, 20.0, 0.0, 30.0},
                        {0.7, SAND, 20.0, 0.0, 30.0},
                        {2.0, SAND, 20.0, 0.0, 30.0},
                        {3.0, SAND, 20.0, 0.0, 30.0}},
                       2.9, 0.9);
    ASSERT_EQ(ep.LWT, 3);
    ASSERT_EQ(ep.LEXC, 4);
    ASSERT_LT(ep.ZTOP[3], 0.9);
    ASSERT_TRUE(ep.WET[3]);
    set_active_forces(ep);
    EXPECT_TRUE(set_water_forces(ep));
    EXPECT_TRUE(water_row_shown(ep, 3));
    EXPECT_NEAR(ep.PW2[3], -19.6200008392334, 1.0e-9);
    EXPECT_NEAR(ep.PW1[3], 0.0, 1.0e-12);
    EXPECT_FALSE(water_row_shown(ep, 2));
    EXPECT_EQ(ep.PW2[2], 0.0);
}

// Clay below the water table takes no water force and its total unit weight.
TEST(LayerForces, UndrainedClayBelowTheWaterTable) {
    Epcom ep =
        profile({{6.0, SOFT_CLAY, 18.0, 5.0, 0.0}, {6.0, SOFT_CLAY, 18.0, 5.0, 0.0}}, 6.0, 2.0);
    set_active_forces(ep);
    EXPECT_TRUE(set_water_forces(ep));
    EXPECT_EQ(ep.PW2[2], 0.0);
    EXPECT_FALSE(water_row_shown(ep, 2));
    // pt = 36 - 10, no crack: PA2 = 0.5 * Ka * 16 * 18 = 144.
    EXPECT_NEAR(ep.PA2[2], 144.0, 1.0e-3);
}

// A point load of 100 at 5 from a wall 10 high over a sub-layer 0..10: the ten step bottoms
// n = 0.1 .. 1.0 with m = 0.5 give sum 1.77*100*0.25 n^2 / (100 (0.25 + n^2)^3) * 1 = 6.0691351.
// Only magnitudes above the widened 1.0E-4 count: 0.0001 itself does.
TEST(LayerForces, SingleSurchargeTenPointSum) {
    Epcom ep;
    ep.H = 10.0;
    ep.XL = 5.0;
    ep.QPOINT = 100.0;
    EXPECT_NEAR(with_single_surcharge(ep, 0.0, 0.0, 10.0), 6.0691351, 1.0e-6);
    EXPECT_NEAR(with_single_surcharge(ep, 1.5, 0.0, 10.0), 7.5691351, 1.0e-6);
    ep.QPOINT = 0.0;
    ep.QLINE = 0.0001;
    EXPECT_GT(with_single_surcharge(ep, 0.0, 0.0, 10.0), 0.0);
    ep.QLINE = static_cast<double>(1.0e-4f);
    EXPECT_EQ(with_single_surcharge(ep, 0.0, 0.0, 10.0), 0.0);
    ep.QLINE = -5.0;
    EXPECT_EQ(with_single_surcharge(ep, 0.0, 0.0, 10.0), 0.0);
}

// The line and strip forms of the layer forces over the same sub-layer (q = 100, m = 0.5, ten
// steps of 1 with n = 0.1 .. 1.0), summed by hand:
//   line:  sum 1.273*100*0.25 n / (10 (0.25 + n^2)^2) = 51.473272;
//   strip 2 wide (b = 0.1): sum 0.6366*100*(beta - sin beta cos(a1 + a2)) with
//          a1 = atan(0.4/n), a2 = atan(0.6/n), beta = a2 - a1: 102.85837;
//   line at m = 0.2, the form near the wall: sum 0.203*100 n / (10 (0.16 + n^2)^2) = 54.741612.
TEST(LayerForces, LineAndStripForms) {
    Epcom ep;
    ep.H = 10.0;
    ep.XL = 5.0;
    ep.QLINE = 100.0;
    EXPECT_NEAR(with_single_surcharge(ep, 0.0, 0.0, 10.0), 51.473272, 1.0e-5);
    ep.XL = 2.0;
    EXPECT_NEAR(with_single_surcharge(ep, 0.0, 0.0, 10.0), 54.741612, 1.0e-5);
    ep.XL = 5.0;
    ep.QLINE = 0.0;
    ep.QSTRIP = 100.0;
    ep.BSTRIP = 2.0;
    EXPECT_NEAR(with_single_surcharge(ep, 0.0, 0.0, 10.0), 102.85837, 1.0e-4);
}

}  // namespace
}  // namespace korvan
