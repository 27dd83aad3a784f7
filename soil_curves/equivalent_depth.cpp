#include "soil_curves/equivalent_depth.h"

#include <cmath>

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// Soft clay: the closed form of the integral of pu = 3 c b + gamma b z + 0.5 c z, which reaches
// its cap 9 c b at zr; beyond zr the resistance grows at the cap's rate. The root of the static
// integral serves cyclic loading too.
double soft_clay_depth(double s) {
    const StationSoil& st = STATION_SOIL;
    const double b = st.b;
    const double c = st.c;
    const double gamma = st.gamma;
    const double zr = 6.0 * b * c / (gamma * b + 0.5 * c);
    const double a = 0.5 * gamma * b + 0.25 * c;
    const double bb = 3.0 * b * c;
    double integral = 0.0;
    double rate = 0.0;
    if (SOIL_LAYERS.ISTATIC != 0) {
        integral = a * (zr * zr) + bb * zr;
        rate = 9.0 * b * c;
    } else {
        integral = SOFT_CLAY_CYCLIC_SHARE *
                   (gamma * b * (zr * zr) / 3.0 + 1.5 * b * c * zr + c * (zr * zr) / 6.0);
        rate = SOFT_CLAY_CYCLIC_SHARE * 9.0 * b * c;
    }
    if (s > integral) return zr + (s - integral) / rate;
    return (std::sqrt(bb * bb + 4.0 * a * s) - bb) / (2.0 * a);
}

}  // namespace

void EQDEPTH(const int& k) {
    const EquivalentDepths& e = EQUIVALENT_DEPTHS;
    double s = 0.0;
    for (int i = 1; i < k; ++i) s = s + e.PU_INTEGRAL[i];
    switch (PY_LAYERS.PY_LAYER_TYPES[k]) {
        case STIFF_CLAY_NO_FREE_WATER:
        case SAND:
        case SILT:
            // The branches of these soils come with their models.
            return;
        default:  // soft clay and every code outside 1 to 7
            EQUIVALENT_DEPTHS.EQ_DEPTH[k] = soft_clay_depth(s);
            return;
    }
}

}  // namespace korvan
