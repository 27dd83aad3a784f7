#include "earth_pressure/sublayers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "earth_pressure/soil_input.h"
#include "earth_pressure/test_support.h"
#include "include/epcom.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"

namespace korvan {
namespace {

// Soil layers stacked from depth 0, each given by its thickness, type and top values.
struct Layer {
    double thick;
    int type = SAND;
    double gam = 18.0;
    double c = 0.0;
    double phi = 30.0;
    double kopt = 0.0;
};

class SublayerTest : public ::testing::Test {
  protected:
    // The split of the layers with the excavation at h and the water table at zwb.
    void split(const std::vector<Layer>& layers, double h, double zwb, double first_top = 0.0) {
        soil_ = SoilLayers{};
        soil_.HFREE = h;
        soil_.ZWB = zwb;
        soil_.FMOD = 0.8;
        double top = first_top;
        for (const Layer& l : layers) {
            testing_soil::add_layer(soil_, l.type, top, l.thick, l.gam, l.c, l.phi, l.kopt);
            top += l.thick;
        }
        ep_ = Epcom{};
        take_soil_record(ep_, soil_, 2);
        take_input_layers(ep_, soil_);
        split_sublayers(ep_, first_top, soil_.FMOD);
        locate_excavation_and_water(ep_);
    }
    void expect_tops(std::initializer_list<double> tops) {
        ASSERT_EQ(ep_.NL + 1, static_cast<int>(tops.size()));
        int i = 1;
        for (double z : tops) EXPECT_DOUBLE_EQ(ep_.ZTOP[i++], z) << "top of " << i - 1;
    }
    SoilLayers soil_;
    Epcom ep_;
};

TEST_F(SublayerTest, CutsInsideLayersTakeTheLayersProperties) {
    split({{120.0, SAND, 0.07, 0.0, 32.0}, {240.0, SOFT_CLAY, 0.06, 5.0, 0.0}}, 60.0, 200.0);
    expect_tops({0.0, 60.0, 120.0, 200.0, 360.0});
    EXPECT_DOUBLE_EQ(ep_.THICK[1], 60.0);
    EXPECT_DOUBLE_EQ(ep_.THICK[2], 60.0);
    EXPECT_DOUBLE_EQ(ep_.THICK[3], 80.0);
    EXPECT_DOUBLE_EQ(ep_.THICK[4], 160.0);
    EXPECT_EQ(ep_.PHI[2], 32.0);
    EXPECT_TRUE(ep_.DRAINED[2]);
    EXPECT_EQ(ep_.C[4], 5.0);
    EXPECT_EQ(ep_.LTYPE[4], SOFT_CLAY);
    EXPECT_FALSE(ep_.DRAINED[4]);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(ep_.FMOD[i], 0.8) << i;
    EXPECT_EQ(ep_.LEXC, 2);
    EXPECT_EQ(ep_.LWT, 4);
    EXPECT_FALSE(ep_.SPLIT_OVERFLOW);
}

TEST_F(SublayerTest, ExcavationOnALayerBoundaryCutsNothing) {
    split({{120.0}, {240.0}}, 120.0 + 5.0e-6, 1000.0);
    expect_tops({0.0, 120.0, 360.0});
    EXPECT_EQ(ep_.LEXC, 2);
}

// H and ZWB less than 1.0E-5 apart: one cut at the smaller; both point to the sub-layer there.
TEST_F(SublayerTest, ExcavationAndWaterTableCloserThanTheTolerance) {
    split({{120.0}, {240.0}}, 60.000001, 60.0);
    expect_tops({0.0, 60.0, 120.0, 360.0});
    EXPECT_EQ(ep_.LEXC, 2);
    EXPECT_EQ(ep_.LWT, 2);
}

// Only the first layer's top counts; a cut above it, or within the tolerance of it, is dropped.
TEST_F(SublayerTest, DepthsAtOrAboveTheFirstTopCutNothing) {
    split({{5.0}, {5.0}}, 3.0, 2.0 + 9.0e-6, 2.0);
    expect_tops({2.0, 3.0, 7.0, 12.0});
    EXPECT_EQ(ep_.LEXC, 2);
    EXPECT_EQ(ep_.LWT, 1);
}

// The water table above the first layer: every sub-layer lies below it, LWT is the first.
// Below the profile: no sub-layer is wet and LWT lies beyond the last sub-layer.
TEST_F(SublayerTest, WaterTableOutsideTheProfile) {
    split({{3.0}, {5.0}}, 3.0, -2.0);
    EXPECT_EQ(ep_.NL, 2);
    EXPECT_EQ(ep_.LWT, 1);
    set_wet_flags_and_stresses(ep_);
    EXPECT_TRUE(ep_.WET[1]);
    EXPECT_TRUE(ep_.WET[2]);
    split({{3.0}, {5.0}}, 3.0, 8.0);
    EXPECT_EQ(ep_.NL, 2);
    EXPECT_EQ(ep_.LWT, 3);
    set_wet_flags_and_stresses(ep_);
    EXPECT_FALSE(ep_.WET[1]);
    EXPECT_FALSE(ep_.WET[2]);
}

// A layer of no thickness holds no soil: the layers below it stack on, and the split is that of
// the profile without it (sand 0-3 m, clay 3-8 m cut at the excavation level, 5 m). Before it
// ended the profile at 3 m, above the excavation and the wall below. A layer whose bottom lies
// above its top still ends the profile.
TEST_F(SublayerTest, LayerOfNoThicknessGivesNoSublayer) {
    const Layer sand = {3.0, SAND, 18.0, 0.0, 30.0};
    const Layer clay = {5.0, SOFT_CLAY, 17.0, 40.0, 0.0};
    for (const std::vector<Layer>& layers :
         {std::vector<Layer>{{0.0, SOFT_CLAY, 20.0, 90.0, 0.0}, sand, clay},
          std::vector<Layer>{sand, {0.0, SOFT_CLAY, 20.0, 90.0, 0.0}, clay},
          std::vector<Layer>{sand, clay, {0.0, SOFT_CLAY, 20.0, 90.0, 0.0}}}) {
        split(layers, 5.0, 100.0);
        expect_tops({0.0, 3.0, 5.0, 8.0});
        EXPECT_EQ(ep_.LTYPE[1], SAND);
        EXPECT_EQ(ep_.C[2], 40.0);
        EXPECT_EQ(ep_.C[3], 40.0);
        EXPECT_EQ(ep_.LEXC, 3);
    }
    split({sand, {-1.0, SOFT_CLAY, 20.0, 90.0, 0.0}, clay}, 2.0, 100.0);
    expect_tops({0.0, 2.0, 3.0});
}

TEST_F(SublayerTest, NoLayerNoSublayerAtTheExcavation) {
    split({}, 3.0, 10.0);
    EXPECT_EQ(ep_.NL, 0);
    EXPECT_EQ(ep_.LEXC, 0);
    split({{3.0}, {5.0}}, 8.0, 10.0);  // at the bottom of the profile
    EXPECT_EQ(ep_.NL, 2);
    EXPECT_EQ(ep_.LEXC, 0);
}

// Twenty layers of 1.0 with the excavation and the water on boundaries: twenty sub-layers, the
// profile's bottom in slot 21. A cut inside the first layer makes 21: the split stops there.
TEST_F(SublayerTest, TwentySublayersFitTwentyOneDoNot) {
    const std::vector<Layer> twenty(20, Layer{1.0});
    split(twenty, 1.0, 20.0);
    EXPECT_EQ(ep_.NL, 20);
    EXPECT_FALSE(ep_.SPLIT_OVERFLOW);
    EXPECT_DOUBLE_EQ(ep_.ZTOP[21], 20.0);
    split(twenty, 0.5, 20.0);
    EXPECT_EQ(ep_.NL, 21);
    EXPECT_TRUE(ep_.SPLIT_OVERFLOW);
    EXPECT_DOUBLE_EQ(ep_.ZTOP[21], 19.0);
    EXPECT_DOUBLE_EQ(ep_.THICK[21], 1.0);
}

// SI, QU = 10, layers 3 thick (unit weight 18) and 5 thick (20), water table at 3, excavation
// at 5: sub-layers from 0, 3 and 5. Total stresses 10, 10 + 3*18 = 64, 64 + 2*20 = 104; the pore
// pressure at the tops is 0, 0 and 2*9.81 (single precision widened): 104 - 19.6200008 =
// 84.3799992.
TEST_F(SublayerTest, EffectiveStressAtTheSublayerTops) {
    split({{3.0, SAND, 18.0}, {5.0, SAND, 20.0}}, 5.0, 3.0);
    ep_.QU = 10.0;
    set_wet_flags_and_stresses(ep_);
    EXPECT_FALSE(ep_.WET[1]);
    EXPECT_TRUE(ep_.WET[2]);
    EXPECT_TRUE(ep_.WET[3]);
    EXPECT_EQ(ep_.SIGV[1], 10.0);
    EXPECT_EQ(ep_.SIGV[2], 64.0);
    EXPECT_DOUBLE_EQ(ep_.SIGV[3], 84.3799991607666);
    EXPECT_EQ(ep_.ZTOP[4], 8.0);
}

TEST_F(SublayerTest, DrainedByTypeOrByItsOptionalCoefficient) {
    split({{1.0, SOFT_CLAY, 18.0, 10.0, 0.0, 0.5},
           {1.0, STIFF_CLAY_NO_FREE_WATER, 18.0, 10.0, 0.0, 1.0e-7},
           {1.0, ROCK, 25.0, 100.0, 0.0, 0.7},
           {1.0, 0, 18.0}},
          1.0, 10.0);
    EXPECT_TRUE(ep_.DRAINED[1]);
    EXPECT_EQ(ep_.KOPT[1], 0.5);
    EXPECT_FALSE(ep_.DRAINED[2]);  // 1.0E-7 does not exceed the widened 1.0E-7
    EXPECT_TRUE(ep_.DRAINED[3]);
    EXPECT_EQ(ep_.KOPT[3], 0.0);  // rock takes no optional coefficient
    EXPECT_FALSE(ep_.DRAINED[4]);
}

// One row per inch (English) or per 0.05 of the unit (any other code), 10 more, 2000 at least.
TEST_F(SublayerTest, WorkArrayLength) {
    split({{120.0}, {240.0}}, 60.0, 1000.0);
    EXPECT_EQ(work_array_length(ep_, 1), 2000);
    split({{1000.0}, {1000.0}}, 60.0, 1000.0);
    EXPECT_EQ(work_array_length(ep_, 1), 2010);
    split({{1.23}, {99.0}}, 1.23, 1000.0);
    EXPECT_EQ(work_array_length(ep_, 2), 25 + 1980 + 10);
    EXPECT_EQ(work_array_length(ep_, 3), 25 + 1980 + 10);
    split({{1.0e12}}, 60.0, 1000.0);
    EXPECT_GT(work_array_length(ep_, 1), 1'000'000'000);
}

TEST_F(SublayerTest, ClearedForces) {
    split({{3.0}, {5.0}}, 3.0, 10.0);
    ep_.PA1[1] = 5.0;
    clear_layer_forces(ep_);
    EXPECT_EQ(ep_.PA1[1], 0.0);
    EXPECT_EQ(ep_.Z1[2], -1000.0);
    EXPECT_EQ(ep_.Z3[2], -static_cast<double>(1.0e-5f));
}

}  // namespace
}  // namespace korvan
