// A soil block of soft clay for the tests of the p-y generator, in English units: piles 12 in
// wide at a spacing of 48 in (no group reduction, not a continuous wall), no water table,
// static loading, layers from the top of the wall down of gamma' = 0.025 lb/in^3 and E50 = 0.01
// with the strength each test gives, constant through each layer.
#pragma once

#include <initializer_list>

#include "include/soil_layers.h"
#include "include/soil_types.h"

namespace korvan::testing_soil {

struct SoftClayLayer {
    double thick;  // in
    double c;      // psi
};

inline void soft_clay_block(double hfree, std::initializer_list<SoftClayLayer> layers) {
    SoilLayers& s = SOIL_LAYERS;
    s = SoilLayers{};
    s.HFREE = hfree;
    s.WA = 48.0;
    s.WP = 12.0;
    s.ZWB = 1.0e6;
    s.ISTATIC = 1;
    double top = 0.0;
    for (const SoftClayLayer& l : layers) {
        const int u = ++s.NLAYER;
        s.LTYPE[u] = SOFT_CLAY;
        s.ZTOP[u] = top;
        s.THICK[u] = l.thick;
        s.TOP[u] = s.BOTTOM[u] = {0.025, l.c, 0.0, 0.01, 0.0, 0.0};
        top += l.thick;
    }
    SOIL_BLOCK_WIDTHS = {48.0, 12.0, 1};
}

}  // namespace korvan::testing_soil
