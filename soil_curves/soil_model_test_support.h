// The frame of the station tests of the soil models: a soil block in English units of input
// layers from the top of the wall down (free height 0, no water table, static loading), wall
// elements of width b at a spacing of four widths (no group reduction, not a continuous wall),
// the profile tables built from it with a generation limit of 1000 in, and the shared values
// that a generation sets for its models.
#pragma once

#include <gtest/gtest.h>

#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/profile_tables.h"
#include "soil_curves/station_place.h"

namespace korvan::testing_soil {

class SoilModelTest : public ::testing::Test {
  protected:
    // Fresh shared areas for elements of width b, without layers.
    static void start(double b) {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        WALL = Wall{};
        SOIL_LAYERS = SoilLayers{};
        SoilLayers& s = SOIL_LAYERS;
        s.WA = 4.0 * b;
        s.WP = b;
        s.ZWB = 1.0e6;
        s.ISTATIC = 1;
        SOIL_BLOCK_WIDTHS = {4.0 * b, 12.0, 1};
        PY_GENERATION = PyGeneration{};
        PyGeneration& g = PY_GENERATION;
        g.PY_WIDTH = b;
        g.SPACING_RATIO = 4.0;
        g.DZMIN = 1.0e-6;
        g.YMIN = 1.0e-14;
        PMULT_TABLE = PmultTable{};
        EQUIVALENT_DEPTHS = EquivalentDepths{};
        STATION_SOIL = StationSoil{};
    }
    // Input layer u from top to bottom with its values at its top and bottom; it is the last
    // layer of the block.
    static void layer(int u, int type, double top, double bottom, const LayerValues& at_top,
                      const LayerValues& at_bottom) {
        SoilLayers& s = SOIL_LAYERS;
        s.NLAYER = u;
        s.LTYPE[u] = type;
        s.ZTOP[u] = top;
        s.THICK[u] = bottom - top;
        s.TOP[u] = at_top;
        s.BOTTOM[u] = at_bottom;
    }
    static void layer(int u, int type, double top, double bottom, const LayerValues& values) {
        layer(u, type, top, bottom, values, values);
    }
    // The profile tables and the stations' layers from the soil block as it stands.
    static void build() {
        ASSERT_TRUE(build_profile_tables(1000.0, static_cast<double>(0.036f), 0.1));
        assign_stations();
    }
    // Station 5k - 2 of layer k moved to depth z, on a side, marked as the layer's first station
    // when asked.
    static StationPlace place(double z, CurveSide side, bool first, int k) {
        const int s = 5 * k - 2;
        PY_STATIONS.Z[s] = z;
        StationPlace at = station_place(k, s, side);
        at.first = first;
        return at;
    }
    LayerWork work;
};

}  // namespace korvan::testing_soil
