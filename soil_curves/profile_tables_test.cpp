#include "soil_curves/profile_tables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "include/py_profile.h"
#include "include/soil_layers.h"

namespace korvan {
namespace {

// English units: d = 0.1 (single precision) and the water of 0.036 lb/in^3.
const double D = static_cast<double>(0.1f);
const double GAMMA_W = static_cast<double>(0.036f);

struct Layer {
    int type;
    double thick;
    double c_top, c_bottom;
    double gam = 0.07;
    double kpy_top = 0.0, kpy_bottom = 0.0;
};

// A soil profile of the given layers below ZTOP(1) = top, with free height hfree.
void profile(double hfree, double top, std::initializer_list<Layer> layers, double zwb = 1.0e6) {
    SOIL_LAYERS = SoilLayers{};
    SoilLayers& s = SOIL_LAYERS;
    s.HFREE = hfree;
    s.ZWB = zwb;
    int u = 0;
    double z = top;
    for (const Layer& l : layers) {
        u += 1;
        s.LTYPE[u] = l.type;
        s.ZTOP[u] = z;
        s.THICK[u] = l.thick;
        s.TOP[u] = {l.gam, l.c_top, 30.0, 0.01, l.kpy_top, 0.5};
        s.BOTTOM[u] = {l.gam, l.c_bottom, 34.0, 0.02, l.kpy_bottom, 0.7};
        z += l.thick;
    }
    s.NLAYER = u;
    PY_LAYERS = PyLayers{};
    STRENGTH_CURVE = StrengthCurve{};
    GAMMA_CURVE = GammaCurve{};
    PY_STATIONS = PyStations{};
}

// A free height of 10 ft in the middle of input layer 1 (0 to 240 in): p-y layer 1 is its part
// below the free height, from 0 to 120, with the top values of input layer 1 at its top.
TEST(ProfileTables, FreeHeightInsideTheFirstLayer) {
    profile(120.0, 0.0, {{1, 240.0, 2.0, 4.0}, {3, 240.0, 6.0, 8.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    const PyLayers& l = PY_LAYERS;
    EXPECT_EQ(l.NPYL, 2);
    EXPECT_EQ(l.PY_LAYER_TOP[1], 0.0);
    EXPECT_EQ(l.PY_LAYER_BOTTOM[1], 120.0);
    EXPECT_EQ(l.PY_LAYER_TOP[2], 120.0);
    EXPECT_EQ(l.PY_LAYER_BOTTOM[2], 360.0);
    EXPECT_EQ(l.PY_LAYER_TYPES[2], 3);
    const StrengthCurve& sc = STRENGTH_CURVE;
    EXPECT_EQ(sc.NSTR, 4);
    EXPECT_EQ(sc.POINT[1].X, 0.0);
    EXPECT_EQ(sc.POINT[1].C, 2.0);  // the top value, not the value at the free height
    EXPECT_EQ(sc.POINT[2].X, 120.0);
    EXPECT_EQ(sc.POINT[2].C, 4.0);
    EXPECT_EQ(sc.POINT[2].PHI, 34.0);
    EXPECT_EQ(sc.POINT[3].C, 6.0);
    const PyStations& st = PY_STATIONS;
    EXPECT_EQ(st.NST, 10);
    const double want[] = {D, 30.0, 60.0, 90.0, 120.0 - D};
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(st.Z[s], want[s - 1]) << s;
    EXPECT_EQ(st.Z[6], 120.0 + D);
    EXPECT_EQ(st.Z[8], 240.0);
    EXPECT_EQ(GAMMA_CURVE.NGAM, 4);
}

// A first layer whose top lies 12 in below the free height is stretched up to it.
TEST(ProfileTables, FirstLayerBelowTheFreeHeightBeginsAtIt) {
    profile(120.0, 132.0, {{1, 100.0, 2.0, 2.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    EXPECT_EQ(PY_LAYERS.PY_LAYER_TOP[1], 0.0);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_BOTTOM[1], 112.0);  // 132 + 100 - 120
    EXPECT_EQ(PY_STATIONS.Z[1], D);
}

// Layers that end at or above the free height are passed over; none below it gives no layer.
TEST(ProfileTables, LayersAboveTheFreeHeightAreNotTaken) {
    profile(120.0, 0.0, {{1, 60.0, 1.0, 1.0}, {4, 60.0, 0.0, 0.0}, {5, 60.0, 3.0, 3.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    EXPECT_EQ(PY_LAYERS.NPYL, 1);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_TYPES[1], 5);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_BOTTOM[1], 60.0);

    profile(120.0, 0.0, {{1, 120.0, 1.0, 1.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    EXPECT_EQ(PY_LAYERS.NPYL, 0);
    EXPECT_EQ(STRENGTH_CURVE.NSTR, 0);
    EXPECT_EQ(GAMMA_CURVE.NGAM, 0);
    EXPECT_EQ(PY_STATIONS.NST, 0);
}

// A deep layer with C rising from 500 at its top (100) to 1500 at its bottom (400), cut by a
// generation limit of 200: the cut point takes C = 500 + 1000 (200 - 100) / 300 = 833.33 and
// KPY = 10 + 30 (100 / 300) = 20, while the layer keeps its top KPY of 10 for the report. The
// layer after it adds unit-weight points only.
TEST(ProfileTables, LayerReachingTheGenerationLimitIsCut) {
    profile(0.0, 0.0,
            {{1, 100.0, 300.0, 300.0},
             {1, 300.0, 500.0, 1500.0, 0.07, 10.0, 40.0},
             {4, 100.0, 0.0, 0.0}});
    ASSERT_TRUE(build_profile_tables(200.0, GAMMA_W, D));
    const StrengthCurve& sc = STRENGTH_CURVE;
    EXPECT_EQ(PY_LAYERS.NPYL, 2);
    EXPECT_EQ(sc.NSTR, 4);
    EXPECT_EQ(sc.POINT[4].X, 200.0);
    EXPECT_NEAR(sc.POINT[4].C, 833.3333333333334, 1e-12);
    EXPECT_NEAR(sc.POINT[4].KPY, 20.0, 1e-12);
    EXPECT_NEAR(sc.POINT[4].PHI, 30.0 + 4.0 / 3.0, 1e-12);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_KPY[2], 10.0);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_BOTTOM[2], 200.0);
    EXPECT_EQ(PY_STATIONS.NST, 10);
    EXPECT_EQ(PY_STATIONS.Z[10], 200.0 - D);
    EXPECT_EQ(GAMMA_CURVE.NGAM, 6);
    EXPECT_EQ(GAMMA_CURVE.X[6], 500.0);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_TYPES[3], 4);
}

// The bottom point takes the bottom values but the top KPY when the layer lies wholly above the
// limit.
TEST(ProfileTables, BottomPointKeepsTheTopModulus) {
    profile(0.0, 0.0, {{4, 100.0, 0.0, 0.0, 0.07, 20.0, 80.0}});
    ASSERT_TRUE(build_profile_tables(500.0, GAMMA_W, D));
    EXPECT_EQ(STRENGTH_CURVE.POINT[2].KPY, 20.0);
    EXPECT_EQ(STRENGTH_CURVE.POINT[2].E50, 0.02);
    EXPECT_EQ(STRENGTH_CURVE.POINT[2].KOPT, 0.7);
}

// A layer whose bottom lies exactly at the backfill water table has its dry unit weight at its
// bottom point; the next layer's top point is submerged.
TEST(ProfileTables, LayerEndingAtTheWaterTable) {
    profile(0.0, 0.0, {{1, 100.0, 3.0, 3.0}, {1, 100.0, 3.0, 3.0}}, 100.0);
    ASSERT_TRUE(build_profile_tables(500.0, GAMMA_W, D));
    const GammaCurve& g = GAMMA_CURVE;
    EXPECT_EQ(g.GAM[1], 0.07);
    EXPECT_EQ(g.GAM[2], 0.07);
    EXPECT_EQ(g.GAM[3], 0.07 - 0.035999998450279236);
    EXPECT_EQ(g.GAM[4], 0.07 - 0.035999998450279236);
}

// Ten input layers below the free height fill the curves of 20 points; an eleventh is refused
// and the tables stay as they were.
TEST(ProfileTables, MoreLayersThanTheCurvesHoldAreRefused) {
    profile(0.0, 0.0, {{1, 10.0, 1.0, 1.0}});
    ASSERT_TRUE(build_profile_tables(500.0, GAMMA_W, D));
    SoilLayers& s = SOIL_LAYERS;
    s.NLAYER = 10;
    for (int u = 2; u <= 10; ++u) {
        s.LTYPE[u] = 1;
        s.THICK[u] = 10.0;
        s.TOP[u] = s.BOTTOM[u] = s.TOP[1];
    }
    EXPECT_EQ(taken_layer_count(D), 10);
    ASSERT_TRUE(build_profile_tables(500.0, GAMMA_W, D));
    EXPECT_EQ(PY_LAYERS.NPYL, 10);
    EXPECT_EQ(GAMMA_CURVE.NGAM, 20);
    s.NLAYER = 11;
    s.LTYPE[11] = 1;
    s.THICK[11] = 10.0;
    EXPECT_EQ(taken_layer_count(D), 11);
    EXPECT_FALSE(build_profile_tables(500.0, GAMMA_W, D));
    EXPECT_EQ(PY_LAYERS.NPYL, 10);
    // Layers above the free height do not count.
    s.HFREE = 15.0;
    EXPECT_EQ(taken_layer_count(D), 10);
    EXPECT_TRUE(build_profile_tables(500.0, GAMMA_W, D));
}

TEST(ProfileTables, FrictionAnglesToRadians) {
    profile(0.0, 0.0, {{4, 100.0, 0.0, 0.0}});
    ASSERT_TRUE(build_profile_tables(500.0, GAMMA_W, D));
    friction_angles_to_radians();
    // 30 x 3.1416 / 180 with 3.1416 as the single-precision 3.1415998935699463.
    EXPECT_EQ(STRENGTH_CURVE.POINT[1].PHI, 30.0 * 3.1415998935699463 / 180.0);
}

// Every layer thicker than 2d gets its own five stations.
TEST(StationAssignment, FiveStationsPerLayer) {
    profile(0.0, 0.0, {{1, 100.0, 3.0, 3.0}, {1, 50.0, 3.0, 3.0}, {1, 80.0, 3.0, 3.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    assign_stations();
    const PyLayers& l = PY_LAYERS;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(l.PY_LAYER_FIRST[k], 5 * k - 4) << k;
        EXPECT_EQ(l.PY_LAYER_LAST[k], 5 * k) << k;
    }
}

// A layer of no thickness holds no station: it gets none of its own (first station 0, last
// station that of the layer before), and the layer below keeps its own five. A last layer
// thinner than 2d holds none either.
TEST(StationAssignment, LayerOfNoThicknessHasNoStationOfItsOwn) {
    profile(0.0, 0.0, {{1, 100.0, 3.0, 3.0}, {1, 0.0, 3.0, 3.0}, {1, 100.0, 3.0, 3.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    assign_stations();
    const PyLayers& l = PY_LAYERS;
    EXPECT_EQ(PY_STATIONS.NST, 10);
    EXPECT_EQ(l.PY_LAYER_FIRST[1], 1);
    EXPECT_EQ(l.PY_LAYER_LAST[1], 5);
    EXPECT_EQ(l.PY_LAYER_FIRST[2], 0);
    EXPECT_EQ(l.PY_LAYER_LAST[2], 5);
    EXPECT_EQ(l.PY_LAYER_FIRST[3], 6);
    EXPECT_EQ(l.PY_LAYER_LAST[3], 10);
    EXPECT_EQ(PY_STATIONS.Z[6], 100.0 + D);

    // A last layer thinner than d.
    profile(0.0, 0.0, {{1, 100.0, 3.0, 3.0}, {1, 0.05, 3.0, 3.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    assign_stations();
    EXPECT_EQ(l.NPYL, 2);
    EXPECT_EQ(PY_STATIONS.NST, 5);
    EXPECT_EQ(PY_STATIONS.Z[5], 100.0 - D);
    EXPECT_EQ(l.PY_LAYER_FIRST[1], 1);
    EXPECT_EQ(l.PY_LAYER_LAST[1], 5);
    EXPECT_EQ(l.PY_LAYER_FIRST[2], 0);
}

// The stations of one layer 10 in below the top of the only layer above it, by the layer's
// thickness t (English units, d = 0.1): d inside its top, its quarter points and d inside its
// bottom; a quarter point closer than d to a boundary moved to d inside it and a depth met twice
// taken once; none when t is below 2d.
struct StationCase {
    double t;
    std::vector<double> below_top;  // the stations' depths below the layer's top
};

TEST(StationRule, StationsOfALayerByItsThickness) {
    const StationCase cases[] = {
        {100.0, {D, 25.0, 50.0, 75.0, 100.0 - D}},
        {0.5, {D, 0.125, 0.25, 0.375, 0.5 - D}},  // 0.125 > d: as a thick layer
        {0.3, {D, 0.15, 0.3 - D}},                // quarter points 0.075 and 0.225 moved
        {0.25, {D, 0.125, 0.25 - D}},
        {0.15, {}},  // d inside its top lies deeper than d inside its bottom
        {0.05, {}},
        {0.0, {}},
    };
    for (const StationCase& c : cases) {
        SCOPED_TRACE(c.t);
        profile(0.0, 0.0, {{1, 10.0, 3.0, 3.0}, {4, c.t, 0.0, 0.0}, {1, 50.0, 3.0, 3.0}});
        ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
        assign_stations();
        const PyLayers& l = PY_LAYERS;
        const PyStations& st = PY_STATIONS;
        const int n = static_cast<int>(c.below_top.size());
        ASSERT_EQ(st.NST, 10 + n);
        for (int j = 0; j < n; ++j) EXPECT_DOUBLE_EQ(st.Z[6 + j], 10.0 + c.below_top[j]) << j;
        EXPECT_EQ(l.PY_LAYER_FIRST[2], n == 0 ? 0 : 6);
        EXPECT_EQ(l.PY_LAYER_LAST[2], 5 + n);
        // The layer below keeps its own five stations, from d inside its top.
        EXPECT_EQ(l.PY_LAYER_FIRST[3], 6 + n);
        EXPECT_EQ(l.PY_LAYER_LAST[3], 10 + n);
        EXPECT_DOUBLE_EQ(st.Z[6 + n], 10.0 + c.t + D);
        for (int s = 2; s <= st.NST; ++s) EXPECT_LT(st.Z[s - 1], st.Z[s]) << s;
    }
}

// A boundary less than 2d below the free height counts as lying on it: the layer below is
// extended up to the free height, as a first layer that begins below it is, and the tables are
// those of the boundary at the free height. The last layer is taken however thin it is, and holds
// no station.
TEST(StationRule, BoundaryJustBelowTheFreeHeight) {
    for (const double below : {0.0, 0.05, 0.15}) {
        SCOPED_TRACE(below);
        profile(120.0, 0.0, {{1, 120.0 + below, 3.0, 3.0}, {6, 100.0 - below, 500.0, 700.0}});
        ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
        assign_stations();
        EXPECT_EQ(taken_layer_count(D), 1);
        EXPECT_EQ(PY_LAYERS.NPYL, 1);
        EXPECT_EQ(PY_LAYERS.PY_LAYER_TYPES[1], 6);
        EXPECT_EQ(PY_LAYERS.PY_LAYER_BOTTOM[1], 100.0);
        EXPECT_EQ(STRENGTH_CURVE.POINT[1].X, 0.0);
        EXPECT_EQ(STRENGTH_CURVE.POINT[1].C, 500.0);
        EXPECT_EQ(PY_STATIONS.NST, 5);
        EXPECT_EQ(PY_STATIONS.Z[1], D);
        EXPECT_EQ(PY_LAYERS.PY_LAYER_FIRST[1], 1);
    }
    // 2d or more below it, the layer is taken (0.25 in: stations at d, 0.125 and 0.25 - d).
    profile(120.0, 0.0, {{1, 120.25, 3.0, 3.0}, {6, 100.0, 500.0, 700.0}});
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    EXPECT_EQ(taken_layer_count(D), 2);
    EXPECT_EQ(PY_LAYERS.NPYL, 2);
    EXPECT_EQ(PY_STATIONS.NST, 8);

    // A thin last layer is taken and gets no station; no layer has one.
    profile(120.0, 0.0, {{6, 120.05, 500.0, 500.0}});
    PY_LAYERS.PY_LAYER_FIRST[1] = 1;  // left by an earlier generation
    PY_LAYERS.PY_LAYER_LAST[1] = 5;
    ASSERT_TRUE(build_profile_tables(1000.0, GAMMA_W, D));
    assign_stations();
    EXPECT_EQ(PY_LAYERS.NPYL, 1);
    EXPECT_EQ(PY_STATIONS.NST, 0);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_FIRST[1], 0);
}

// A layer that ends less than 2d above the generation limit, with a layer below it, is taken
// down to the limit with its bottom values, as it is when it ends on the limit: no layer too thin
// for a station is cut there. 2d or more above it, the layer below is cut at the limit.
TEST(StationRule, BoundaryJustAboveTheGenerationLimit) {
    for (const double above : {0.0, 0.05, 0.15}) {
        SCOPED_TRACE(above);
        profile(0.0, 0.0, {{4, 100.0 - above, 0.0, 0.0, 0.07, 20.0, 80.0}, {1, 100.0, 3.0, 3.0}});
        ASSERT_TRUE(build_profile_tables(100.0, GAMMA_W, D));
        assign_stations();
        const StrengthCurve& sc = STRENGTH_CURVE;
        EXPECT_EQ(PY_LAYERS.NPYL, 1);
        EXPECT_EQ(PY_LAYERS.PY_LAYER_BOTTOM[1], 100.0);
        EXPECT_EQ(sc.NSTR, 2);
        EXPECT_EQ(sc.POINT[2].X, 100.0);
        EXPECT_EQ(sc.POINT[2].PHI, 34.0);
        EXPECT_EQ(sc.POINT[2].KPY, 80.0);
        EXPECT_EQ(PY_STATIONS.NST, 5);
        EXPECT_EQ(PY_STATIONS.Z[5], 100.0 - D);
        EXPECT_EQ(GAMMA_CURVE.NGAM, 4);  // the layer below keeps its unit-weight points
    }
    profile(0.0, 0.0, {{4, 99.75, 0.0, 0.0, 0.07, 20.0, 80.0}, {1, 100.0, 3.0, 3.0}});
    ASSERT_TRUE(build_profile_tables(100.0, GAMMA_W, D));
    EXPECT_EQ(PY_LAYERS.NPYL, 2);
    EXPECT_EQ(PY_LAYERS.PY_LAYER_BOTTOM[2], 100.0);
    EXPECT_EQ(PY_STATIONS.NST, 8);
    EXPECT_EQ(PY_STATIONS.Z[6], 99.75 + D);

    // The last layer of the profile ending just above the limit is not extended.
    profile(0.0, 0.0, {{4, 99.95, 0.0, 0.0}});
    ASSERT_TRUE(build_profile_tables(100.0, GAMMA_W, D));
    EXPECT_EQ(PY_LAYERS.PY_LAYER_BOTTOM[1], 99.95);
    EXPECT_EQ(STRENGTH_CURVE.POINT[2].X, 99.95);
}

}  // namespace
}  // namespace korvan
