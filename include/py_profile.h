// The soil profile tables of the p-y generator, built from SOIL_LAYERS at the start of every
// generation: the p-y layers, the strength curve and the effective-unit-weight curve of two
// points per layer, and the stations at which curves are generated, five per layer (fewer in a thin
// one). Depths are measured below the excavation level (the soil record's free height), positive
// downwards. Every table is 1-based (slot 0 is not used, and reads as 0); entries beyond the
// current counts keep older values and are not read.
#pragma once

namespace korvan {

// Room of the tables.
constexpr int MAX_PY_LAYERS = 15;       // p-y layers
constexpr int MAX_PROFILE_POINTS = 20;  // points of the strength and unit-weight curves
// Input layers that the tables can take below the free height: two curve points each.
constexpr int MAX_PROFILE_LAYERS = MAX_PROFILE_POINTS / 2;
constexpr int STATIONS_PER_LAYER = 5;
constexpr int MAX_PY_STATIONS = STATIONS_PER_LAYER * MAX_PY_LAYERS;

// The p-y layers k = 1..NPYL: top and bottom depth, the soil type code of the input layer, the
// subgrade modulus at the top of the input layer, and the first and last station of the layer
// (PY_LAYER_FIRST 0 when the layer has no station of its own).
struct PyLayers {
    int NPYL = 0;
    double PY_LAYER_TOP[MAX_PY_LAYERS + 1] = {};
    double PY_LAYER_BOTTOM[MAX_PY_LAYERS + 1] = {};
    int PY_LAYER_TYPES[MAX_PY_LAYERS + 1] = {};
    double PY_LAYER_KPY[MAX_PY_LAYERS + 1] = {};
    int PY_LAYER_FIRST[MAX_PY_LAYERS + 1] = {};
    int PY_LAYER_LAST[MAX_PY_LAYERS + 1] = {};
};
inline PyLayers PY_LAYERS;

// One point of the strength curve: depth, strength, friction angle (degrees as built, radians
// once the generator has converted it), strain at half the strength, subgrade modulus and the
// sixth soil value (an earth-pressure coefficient; the rock quality designation of weak rock).
struct StrengthPoint {
    double X = 0.0;
    double C = 0.0;
    double PHI = 0.0;
    double E50 = 0.0;
    double KPY = 0.0;
    double KOPT = 0.0;
};

// Points 2k-1 (top) and 2k (bottom) of p-y layer k. Depths never decrease; the bottom of one
// layer and the top of the next share a depth.
struct StrengthCurve {
    int NSTR = 0;
    StrengthPoint POINT[MAX_PROFILE_POINTS + 1] = {};
};
inline StrengthCurve STRENGTH_CURVE;

// Depth and effective unit weight, two points per input layer taken below the free height.
struct GammaCurve {
    int NGAM = 0;
    double X[MAX_PROFILE_POINTS + 1] = {};
    double GAM[MAX_PROFILE_POINTS + 1] = {};
};
inline GammaCurve GAMMA_CURVE;

// The depths of the stations s = 1..NST at which curves are generated, in depth order, layer by
// layer: five in a layer, fewer in one thinner than four station offsets.
struct PyStations {
    int NST = 0;
    double Z[MAX_PY_STATIONS + 1] = {};
};
inline PyStations PY_STATIONS;

}  // namespace korvan
