// The values that the p-y generator sets for its soil models at the start of a generation, the
// values of the layer and station being processed, and the per-layer sums of the equivalent-
// depth method. They stay in shared storage until the next generation overwrites them.
#pragma once

#include "include/py_profile.h"

namespace korvan {

struct PyGeneration {
    double ZTOP1 = 0.0;        // top of input soil layer 1: the backfill surface below the wall top
    double PY_WIDTH = 0.0;     // width b of the wall element (the soil record's WP)
    double EXC_SURFACE = 0.0;  // the excavation-side surface in the p-y depth frame (0)
    // s/b, centre-to-centre spacing of the wall elements over their width: max(1, WA/WP) at the
    // start of a generation, WA/WP once the p-multiplier has evaluated its spacing rule. Also
    // written by the soil-movement curves of earth-pressure option 4.
    double SPACING_RATIO = 0.0;
    double PY_PI = 0.0;    // pi as the models take it (some set their own value)
    double DZMIN = 0.0;    // the smallest depth interval that the averaging lookups integrate
    double YMIN = 0.0;     // the smallest deflection a curve takes on its cube-root part
    double GAMMA_W = 0.0;  // unit weight of water of the unit system
    double STATION_OFFSET = 0.0;  // d: first and last station of a layer lie d inside it
    // The layer being processed by the dispatcher: its type code, first and last station.
    int LAYER_TYPE = 0;
    int LAYER_FIRST = 0;
    int LAYER_LAST = 0;
};
inline PyGeneration PY_GENERATION;

// The soil values of the station being processed on the excavation side, which the models
// store at every station and the equivalent-depth method reads at a layer's first station: the
// width, strength, average strength, mean effective unit weight, depth below the excavation-side
// surface, and the friction terms of sand and silt (friction angle in radians, alpha = phi/2,
// beta = pi/4 + phi/2, K0, Ka and Kp = tan^2 beta).
struct StationSoil {
    double b = 0.0;
    double c = 0.0;
    double ca = 0.0;
    double gamma = 0.0;
    double z0 = 0.0;
    double phi = 0.0;
    double alpha = 0.0;
    double beta = 0.0;
    double K0 = 0.0;
    double Ka = 0.0;
    double Kp = 0.0;
};
inline StationSoil STATION_SOIL;

// Per p-y layer: its excavation-side ultimate resistance summed over its stations as its model
// defines the sum, and the equivalent depth of its top.
struct EquivalentDepths {
    double PU_INTEGRAL[MAX_PY_LAYERS + 1] = {};
    double EQ_DEPTH[MAX_PY_LAYERS + 1] = {};
};
inline EquivalentDepths EQUIVALENT_DEPTHS;

}  // namespace korvan
