/*
 * Turns a station's depth below the excavation level into each side's depths, reading shared
 * profile and wall data that must be filled beforehand.
 */
#include "soil_curves/station_place.h"

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"

namespace korvan {

StationPlace station_place(int k, int s, CurveSide side) {
    const PyGeneration& g = PY_GENERATION;
    const double xexc = WALL.XEXC;
    StationPlace at;
    at.k = k;
    at.s = s;
    at.first = s == PY_LAYERS.PY_LAYER_FIRST[k];
    at.side = side;
    at.z_st = PY_STATIONS.Z[s];
    // The station before may belong to the layer above; station 1 has none and takes 0.
    at.z_previous = s > 1 ? PY_STATIONS.Z[s - 1] : 0.0;
    at.z_pa = xexc - g.ZTOP1 + at.z_st;
    if (side == CurveSide::Excavation) {
        at.D = at.z_st;
        at.z_m = xexc + at.z_st;
    } else {
        at.D = at.z_st + xexc - g.ZTOP1;
        at.z_m = at.z_pa;
    }
    // Negative where D is less than EXC_SURFACE; not clamped here.
    at.z0 = at.D - g.EXC_SURFACE;
    return at;
}

}  // namespace korvan
