#include "soil_curves/equivalent_depth.h"

#include <cmath>

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "soil_curves/ab_coefficients.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// The depth factor A of sand beyond six widths, by which the flow resistance grows beyond the
// wedge's reach (a single-precision value).
constexpr double DEEP_A = static_cast<double>(0.88f);
// Steps of the integration of the wedge resistance of sand and of silt.
constexpr int SAND_STEPS = 100;
constexpr int SILT_STEPS = 50;

// The depth factor A of the sand curves for static and cyclic loading over AB_GRID, here in
// double precision.
const AbTable EQ_A_STATIC = {0.0, 2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
const AbTable EQ_A_CYCLIC = {0.0, 0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};

// The static integral of a clay's resistance from the surface to z, a z^2 + B z with
// a = 0.5 gamma b + 0.25 c and B = 3 b c, and the depth at which it reaches s.
struct ClayIntegral {
    double a = 0.0;
    double bb = 0.0;
    double at(double z) const { return a * (z * z) + bb * z; }
    double root(double s) const { return (std::sqrt(bb * bb + 4.0 * a * s) - bb) / (2.0 * a); }
};

ClayIntegral clay_integral() {
    const StationSoil& st = STATION_SOIL;
    return {0.5 * st.gamma * st.b + 0.25 * st.c, 3.0 * st.b * st.c};
}

// Soft clay: the closed form of the integral of pu = 3 c b + gamma b z + 0.5 c z, which reaches
// its cap 9 c b at zr; beyond zr the resistance grows at the cap's rate. The root of the static
// integral serves cyclic loading too. A clay without strength resists nothing at any depth (its
// curves do not depend on the depth), so that its layer starts at 0.
double soft_clay_depth(double s) {
    const StationSoil& st = STATION_SOIL;
    const double b = st.b;
    const double c = st.c;
    const double gamma = st.gamma;
    if (!(c > 0.0)) return 0.0;
    const double zr = 6.0 * b * c / (gamma * b + 0.5 * c);
    const ClayIntegral integral = clay_integral();
    double full = integral.at(zr);
    double rate = NP_CAP * b * c;
    if (SOIL_LAYERS.ISTATIC == 0) {
        full = SOFT_CLAY_CYCLIC_SHARE *
               (gamma * b * (zr * zr) / 3.0 + 1.5 * b * c * zr + c * (zr * zr) / 6.0);
        rate = SOFT_CLAY_CYCLIC_SHARE * NP_CAP * b * c;
    }
    if (s > full) return zr + (s - full) / rate;
    return integral.root(s);
}

// Stiff clay without free water: the closed form with the wedge resistance of its model, whose
// average strength ca meets the cap 9 c b at zt, whatever the loading. Without strength, 0 as
// for soft clay.
double stiff_clay_depth(double s) {
    const StationSoil& st = STATION_SOIL;
    const double b = st.b;
    const double c = st.c;
    if (!(c > 0.0)) return 0.0;
    const double zt = b * (NP_CAP * c - 3.0 * st.ca) / (st.gamma * b + 0.5 * c);
    const ClayIntegral integral = clay_integral();
    const double full = integral.at(zt);
    if (s > full) return zt + (s - full) / (NP_CAP * b * c);
    return integral.root(s);
}

// Sand, and silt with its cohesion: the wedge resistance times A integrated in steps down to zt,
// where wedge and flow resistance are equal; beyond zt the resistance grows at the flow rate of
// the calling station's depth z0 (plus the cap 9 b c of the cohesion in silt).
double friction_depth(double s, int steps, bool cohesion) {
    const StationSoil& st = STATION_SOIL;
    const double b = st.b;
    const double c = cohesion ? st.c : 0.0;
    const double gamma = st.gamma;
    const double T = st.Kp;
    const double tan_phi = std::tan(st.phi);
    const double tan_alpha = std::tan(st.alpha);
    const double tan_beta = std::tan(st.beta);
    const double c2 =
        tan_beta *
        (T * tan_alpha +
         st.K0 * (std::sin(st.beta) * tan_phi * (1.0 + 1.0 / std::cos(st.alpha)) - tan_alpha));
    const double flow = T * T * (T + st.K0 * tan_phi) - st.Ka;
    const double zt = b * (flow - (T - st.Ka)) / c2;
    const double dz = zt / steps;
    const AbTable& a_table = SOIL_LAYERS.ISTATIC == 1 ? EQ_A_STATIC : EQ_A_CYCLIC;
    double previous = 0.0;
    for (int j = 1; j <= steps; ++j) {
        const double zj = j * dz;
        const double aj = ABCOEF(zj, a_table);
        const double wedge = aj * gamma * (c2 * (zj * zj) + (T - st.Ka) * b * zj);
        const double step =
            cohesion ? (wedge + 3.0 * b * c + (gamma * b + 0.5 * c) * zj) * dz : wedge * dz;
        const double integral = previous + step;
        if (integral > s) return zj - dz * (integral - s) / (integral - previous);
        previous = integral;
    }
    double rate = DEEP_A * gamma * b * flow * st.z0;
    if (cohesion) rate = rate + NP_CAP * b * c;
    return zt + (s - previous) / rate;
}

}  // namespace

void EQDEPTH(const int& k) {
    const EquivalentDepths& e = EQUIVALENT_DEPTHS;
    double s = 0.0;
    for (int i = 1; i < k; ++i) s = s + e.PU_INTEGRAL[i];
    double depth = 0.0;
    switch (soil_type(PY_LAYERS.PY_LAYER_TYPES[k]).equivalent_depth_form) {
        case EquivalentDepthForm::SoftClay:
            depth = soft_clay_depth(s);
            break;
        case EquivalentDepthForm::StiffClay:
            depth = stiff_clay_depth(s);
            break;
        case EquivalentDepthForm::FrictionNoCohesion:
            depth = friction_depth(s, SAND_STEPS, false);
            break;
        case EquivalentDepthForm::FrictionCohesion:
            depth = friction_depth(s, SILT_STEPS, true);
            break;
    }
    EQUIVALENT_DEPTHS.EQ_DEPTH[k] = depth;
}

}  // namespace korvan
