#include "soil_curves/station_curve.h"

#include <gtest/gtest.h>

#include <vector>

#include "include/py_generation.h"
#include "include/py_profile.h"

namespace korvan {
namespace {

// The sides on which the fake model was asked for a curve, and the sides on which its soil
// values were taken.
std::vector<CurveSide> curves;
std::vector<CurveSide> takes;
bool refuse_take = false;

// Takes the strength 5 plus the station's depth; refuses when asked.
CurveRefusal fake_take(const StationPlace& at, LayerWork& work) {
    takes.push_back(at.side);
    if (refuse_take) return {"STRENGTH", 0.0, "MUST BE ABOVE", 0.0};
    work.soil.c = 5.0 + at.z_st;
    return {};
}

// The station's resistance for the layer's sum: r = 10, 20, 40 at the three stations (twice the
// depth below the excavation level, 10 at the first), and the share one half.
void fake_curve(const StationPlace& at, StationCurve& out) {
    curves.push_back(at.side);
    out.resistance = at.z_st == 0.0 ? 10.0 : 2.0 * at.z_st;
    out.resistance_share = 0.5;
}

SoilModel fake_model(EquivalentDepthUse use, ResistanceSum sum) {
    return {
        .take = fake_take, .curve = fake_curve, .equivalent_depth_use = use, .resistance_sum = sum};
}

// Layer k of three stations at 0, 10 and 20 below the excavation level, its bottom at 40; the
// layers above offer no resistance.
class StationCurveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        curves.clear();
        takes.clear();
        refuse_take = false;
        PY_GENERATION = PyGeneration{};
        PY_LAYERS = PyLayers{};
        PY_STATIONS = PyStations{};
        EQUIVALENT_DEPTHS = EquivalentDepths{};
        STATION_SOIL = StationSoil{};
    }
    void layer(int k) {
        PY_LAYERS.NPYL = k;
        PY_LAYERS.PY_LAYER_FIRST[k] = 1;
        PY_LAYERS.PY_LAYER_LAST[k] = 3;
        PY_LAYERS.PY_LAYER_TOP[k] = 0.0;
        PY_LAYERS.PY_LAYER_BOTTOM[k] = 40.0;
        PY_STATIONS.NST = 3;
        for (int s = 1; s <= 3; ++s) PY_STATIONS.Z[s] = 10.0 * (s - 1);
        EQUIVALENT_DEPTHS.PU_INTEGRAL[k] = 1.0e6;  // left by an earlier generation
        EQUIVALENT_DEPTHS.EQ_DEPTH[k] = 99.0;
    }
    // The curves of every station of layer k on both sides, as the frame asks for them.
    void all_stations(const SoilModel& model, int k) {
        LayerWork work;
        for (int s = 1; s <= 3; ++s) {
            for (CurveSide side : {CurveSide::Excavation, CurveSide::Backfill}) {
                StationPlace at;
                at.k = k;
                at.s = s;
                at.first = s == 1;
                at.side = side;
                at.z_st = PY_STATIONS.Z[s];
                at.z_previous = s == 1 ? 0.0 : PY_STATIONS.Z[s - 1];
                const StationCurve c = station_curve(model, at, work);
                // Both sides get the values taken on the excavation side.
                EXPECT_EQ(c.values.c, 5.0 + at.z_st);
            }
        }
    }
};

// The sums of r = 10, 20, 40 at 0, 10, 20 over a layer whose bottom lies at 40 (dz = 10 each),
// from 0 whatever the layer held before:
//   rectangles from the second station: 20 x 10 + 40 x 10 = 600;
//   trapezoids with the share 1/2: (10 + 20)/2 x 0.5 x 10 + (20 + 40)/2 x 0.5 x 10 = 225;
//   and down to the bottom: 225 + 40 x (40 - 20) = 1025.
// The backfill side adds nothing.
TEST_F(StationCurveTest, ResistanceSumByTheModelsRule) {
    const struct {
        ResistanceSum rule;
        double sum;
    } cases[] = {
        {ResistanceSum::None, 0.0},
        {ResistanceSum::Rectangles, 600.0},
        {ResistanceSum::Trapezoids, 225.0},
        {ResistanceSum::TrapezoidsToLayerBottom, 1025.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        layer(1);
        all_stations(fake_model(EquivalentDepthUse::None, c.rule), 1);
        EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], c.sum);
    }
}

// The soil values are taken on the excavation side only; the curve is formed on both.
TEST_F(StationCurveTest, SoilValuesTakenOnTheExcavationSide) {
    layer(1);
    all_stations(fake_model(EquivalentDepthUse::None, ResistanceSum::None), 1);
    EXPECT_EQ(takes, std::vector<CurveSide>(3, CurveSide::Excavation));
    EXPECT_EQ(curves.size(), 6u);
}

// EQDEPTH runs at the layer's first station where the model asks for it: with nothing above, the
// depth of the layer's top is 0 in place of the 99 left before; where it is not asked for, the
// 99 stays.
TEST_F(StationCurveTest, EquivalentDepthWhereTheRowAsks) {
    const struct {
        EquivalentDepthUse use;
        int k;
        double depth;
    } cases[] = {
        {EquivalentDepthUse::None, 2, 99.0},
        {EquivalentDepthUse::LayersBelowTheFirst, 1, 99.0},
        {EquivalentDepthUse::LayersBelowTheFirst, 2, 0.0},
        {EquivalentDepthUse::EveryLayer, 1, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.use) * 10 + c.k);
        SetUp();
        layer(c.k);
        all_stations(fake_model(c.use, ResistanceSum::None), c.k);
        EXPECT_EQ(EQUIVALENT_DEPTHS.EQ_DEPTH[c.k], c.depth);
    }
}

// Refused soil values stand in the curve, and the model is not asked for it.
TEST_F(StationCurveTest, RefusedSoilValuesGiveNoCurve) {
    layer(1);
    refuse_take = true;
    LayerWork work;
    StationPlace at;
    at.k = 1;
    at.s = 1;
    at.first = true;
    const StationCurve c = station_curve(
        fake_model(EquivalentDepthUse::EveryLayer, ResistanceSum::Rectangles), at, work);
    EXPECT_STREQ(c.refusal.quantity, "STRENGTH");
    EXPECT_TRUE(curves.empty());
    EXPECT_EQ(EQUIVALENT_DEPTHS.EQ_DEPTH[1], 99.0);
}

}  // namespace
}  // namespace korvan
