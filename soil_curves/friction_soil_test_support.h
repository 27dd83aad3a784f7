// A soil block and a generation for the tests of the sand and silt models and of the equivalent
// depth, in English units: piles 12 in wide at a spacing of 48 in (no group reduction, not a
// continuous wall), no water table, static loading, nothing retained (free height 0), layers
// from the top of the wall down, each of one type with the same values at its top and bottom.
#pragma once

#include <initializer_list>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/profile_tables.h"

namespace korvan::testing_soil {

struct SoilLayer {
    int type;
    double thick;        // in
    LayerValues values;  // GAM, C, PHI (degrees), E50, KPY, KOPT
};

// Builds the profile tables from the soil block down to the generation limit (below the
// excavation level), with the friction angles in radians and the stations assigned.
inline bool build_profile(double limit) {
    if (!build_profile_tables(limit, 0.035999998450279236, 0.1)) return false;
    friction_angles_to_radians();
    assign_stations();
    return true;
}

// The soil block of the layers, its profile tables down to the limit, and the shared values of a
// generation for piles of width 12 at a spacing ratio of 4.
inline bool layered_soil(std::initializer_list<SoilLayer> layers, double limit) {
    CONTROL = Control{};
    CONTROL.IUNITS = 1;
    WALL = Wall{};
    SoilLayers& s = SOIL_LAYERS;
    s = SoilLayers{};
    s.WA = 48.0;
    s.WP = 12.0;
    s.ZWB = 1.0e6;
    s.ISTATIC = 1;
    double top = 0.0;
    for (const SoilLayer& l : layers) {
        const int u = ++s.NLAYER;
        s.LTYPE[u] = l.type;
        s.ZTOP[u] = top;
        s.THICK[u] = l.thick;
        s.TOP[u] = s.BOTTOM[u] = l.values;
        top += l.thick;
    }
    SOIL_BLOCK_WIDTHS = {48.0, 12.0, 1};
    PyGeneration& g = PY_GENERATION;
    g = PyGeneration{};
    g.PY_WIDTH = 12.0;
    g.SPACING_RATIO = 4.0;
    g.DZMIN = 1.0e-6;
    g.YMIN = 1.0e-14;
    EQUIVALENT_DEPTHS = EquivalentDepths{};
    return build_profile(limit);
}

}  // namespace korvan::testing_soil
