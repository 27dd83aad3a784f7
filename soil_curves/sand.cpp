#include "soil_curves/sand.h"

#include <algorithm>
#include <cmath>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/ab_coefficients.h"
#include "soil_curves/friction_resistance.h"
#include "soil_curves/pressure_offset.h"
#include "soil_curves/profile_lookups.h"
#include "soil_curves/py_constants.h"
#include "soil_curves/station_conditions.h"

namespace korvan {

namespace {

// pi as the sand model takes it for its angles and degree conversions: the single-precision
// 3.1416 of the friction angles' conversion.
constexpr double SAND_PI = PI_SINGLE;
// A modulus below this is none, and takes the default (a single-precision value).
constexpr double NO_MODULUS = static_cast<double>(1.0e-14f);
// Slopes of the excavation ground at most this many radians count as level.
constexpr double LEVEL_SLOPE = 1.0e-15;

constexpr double f(float v) {
    return static_cast<double>(v);
}

// The default modulus: by the friction angle in degrees, on two curves split by the unit weight
// (lb/in^3 in English units, kN/m^3 in SI, where the values are scaled by 271.44714).
constexpr double LIGHT_SAND_ENGLISH = f(0.045f);
constexpr double LIGHT_SAND_SI = f(12.225f);
constexpr double SI_MODULUS_SCALE = f(271.44714f);
constexpr double LOOSE_PHI = f(27.6423f);
constexpr double DENSE_PHI = 45.0;
// Above DENSE_PHI in SI units the moduli stand as their own single-precision values (the English
// ones, 228.76556 and 394.71298, times 271.44714 would be 62097.757 and 107143.710 in doubles).
constexpr double DENSE_SI_LIGHT = f(62097.758f);
constexpr double DENSE_SI_HEAVY = f(107143.71f);

double default_modulus_english(double phi_degrees, bool heavy) {
    const double x = phi_degrees;
    if (x < LOOSE_PHI) return (heavy ? f(10.206787f) : f(10.206726f)) * x / LOOSE_PHI;
    if (x <= DENSE_PHI) {
        if (heavy) return (f(0.4168f) * x - f(8.1254f)) * x - f(83.664f);
        return ((f(0.0166f) * x - f(1.55262f)) * x + f(58.42955f)) * x - f(769.18353f);
    }
    return heavy ? f(394.71298f) : f(228.76556f);
}

// The ultimate resistance of level or sloping ground: the smaller of wedge and flow; in front of
// a continuous wall the Coulomb passive value with wall friction phi/2. Sets the refusal of a
// slope steeper than phi in front of a continuous wall.
struct SandResistance {
    double pst = 0.0;
    double psd = 0.0;
    double ps = 0.0;
};

SandResistance sand_resistance(const StationPlace& at, const StationValues& v, const WedgeAngles& w,
                               double z, CurveRefusal& refusal) {
    const bool excavation = at.side == CurveSide::Excavation;
    const double theta = std::fabs(excavation_slope());
    const bool sloping = excavation && theta > LEVEL_SLOPE;
    const double t = sloping ? std::tan(theta) * std::tan(w.beta) : 0.0;
    SandResistance r;
    r.pst = wedge_resistance(v.gamma, z, v.b, w, w.Ka, t);
    r.psd = flow_resistance(v.gamma, z, v.b, w, w.Ka);
    r.ps = std::min(r.pst, r.psd);
    if (!continuous_wall()) return r;
    const double delta = v.phi / 2.0;
    const double theta_k = sloping ? theta : 0.0;
    const double root = coulomb_root_argument(v.phi, delta, std::cos(delta), theta_k);
    if (root < 0.0) {
        refusal = refuse_slope(std::fabs(SOIL_LAYERS.BETAE), v.phi * 180.0 / SAND_PI);
        return r;
    }
    const double kc = coulomb_passive(v.phi, std::cos(delta), root);
    r.ps = excavation ? at.z0 * v.gamma * v.b * kc : v.b * kc * SIGVZ(at.D);
    return r;
}

// The resistance of the curve at deflection y: the initial line up to yk (below ym), the power
// law up to ym, the straight part up to yu, then pu; never above the initial line.
double resistance(const PowerCurve& c, double y) {
    double p = c.pu;
    if (y < c.ym) {
        p = y <= c.yk ? c.kz * y : c.C * std::pow(y, 1.0 / c.n);
    } else if (y < c.yu) {
        p = c.pm + c.m * (y - c.ym);
    }
    return std::min(p, c.kz * y);
}

}  // namespace

double default_sand_modulus(double phi, double gamma, double kpy) {
    const int units = CONTROL.IUNITS;
    if (units != 1 && units != 2) return kpy;
    const double phi_degrees = phi * 180.0 / SAND_PI;
    if (units == 1) return default_modulus_english(phi_degrees, gamma > LIGHT_SAND_ENGLISH);
    const bool heavy = gamma > LIGHT_SAND_SI;
    if (phi_degrees > DENSE_PHI) return heavy ? DENSE_SI_HEAVY : DENSE_SI_LIGHT;
    return default_modulus_english(phi_degrees, heavy) * SI_MODULUS_SCALE;
}

void enter_sand(int /*k*/) {
    PY_GENERATION.PY_PI = SAND_PI;
}

CurveRefusal take_sand_values(const StationPlace& at, LayerWork& work) {
    StationValues& v = work.soil;
    take_friction_values(at, v, false);
    if (v.kpy < NO_MODULUS) v.kpy = default_sand_modulus(v.phi, v.gamma, v.kpy);
    const CurveRefusal r = refuse_friction(v.phi * 180.0 / SAND_PI);
    if (r.quantity != nullptr) return r;
    if (!(v.gamma > 0.0)) return refuse("EFFECTIVE UNIT WEIGHT", v.gamma, "MUST BE ABOVE", 0.0);
    if (!(v.kpy > 0.0)) return refuse("SUBGRADE MODULUS", v.kpy, "MUST BE ABOVE", 0.0);
    const WedgeAngles w = wedge_angles(v.phi, SAND_PI);
    store_wedge_terms(w, w.Ka);
    return {};
}

void SANDPY(const StationPlace& at, StationCurve& out) {
    StationValues& v = out.values;
    out.offset = sand_pressure_offset(at.z_pa);
    const WedgeAngles w = wedge_angles(v.phi, SAND_PI);
    const double z =
        at.k == 1 ? at.z0 : at.D - PY_LAYERS.PY_LAYER_TOP[at.k] + EQUIVALENT_DEPTHS.EQ_DEPTH[at.k];
    out.refusal = refuse_depth(z);
    if (refused(out)) return;

    const SandResistance r = sand_resistance(at, v, w, z, out.refusal);
    if (refused(out)) return;
    v.pst = r.pst;
    v.psd = r.psd;
    v.ps = r.ps;
    depth_factors(at.D, v);
    const double pu = v.a_factor * r.ps;
    const double pm = v.b_factor * r.ps;
    out.resistance = pu;
    PowerCurve c = station_power_curve(v, z, pu, pm);
    place_power_points(c, out.y);
    for (int j = 1; j <= CURVE_POINTS; ++j) out.p[j] = resistance(c, out.y[j]);
    if (!finite_curve(out)) out.refusal = refuse_curve(pu, pm);
}

}  // namespace korvan
