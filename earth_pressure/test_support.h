// Soil blocks, surcharge tables and work arrays for the earth-pressure tests.
#pragma once

#include "earth_pressure/work_array_allocation.h"
#include "include/soil_layers.h"

namespace korvan::testing_soil {

// Appends a soil layer with its top values (the bottom values are not used by the pressures).
inline void add_layer(SoilLayers& s, int type, double top, double thick, double gam, double c,
                      double phi, double kopt = 0.0) {
    const int k = ++s.NLAYER;
    s.LTYPE[k] = type;
    s.ZTOP[k] = top;
    s.THICK[k] = thick;
    s.TOP[k] = LayerValues{gam, c, phi, 0.0, 0.0, kopt};
}

// Appends a surcharge load: type, load, horizontal distance, strip width, level, factor.
inline void add_surcharge(SurchTable& t, int type, double q, double sx, double sb = 0.0,
                          double sz = 0.0, double fac = 1.0) {
    const int j = ++t.NSURCH;
    t.ISTYPE[j] = type;
    t.SQ[j] = q;
    t.SX[j] = sx;
    t.SB[j] = sb;
    t.SZ[j] = sz;
    t.SFAC[j] = fac;
}

// Releases whatever work arrays a test left allocated.
inline void free_work_arrays() {
    int stat = 0;
    EPFREE(stat);
}

}  // namespace korvan::testing_soil
