#include "soil_curves/silt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/ab_coefficients.h"
#include "soil_curves/clay_defaults.h"
#include "soil_curves/friction_resistance.h"
#include "soil_curves/pressure_offset.h"
#include "soil_curves/profile_lookups.h"
#include "soil_curves/py_constants.h"
#include "soil_curves/station_conditions.h"

namespace korvan {

namespace {

constexpr double f(float v) {
    return static_cast<double>(v);
}

// pi of the silt model's angles, in double precision (its default modulus converts the friction
// angle with the single-precision PI_SINGLE).
constexpr double SILT_PI = std::numbers::pi;
// The small deflection of the generation, set again by this model (double precision).
constexpr double SILT_YMIN = 1.0e-14;
// Wall friction of the continuous wall: 10 degrees, converted in single precision.
constexpr double WALL_FRICTION = f(10.0f * static_cast<float>(PI_SINGLE) / 180.0f);
// Slopes beyond these (radians) count: for the sloping-surface Ka (a single-precision value),
// for the sloping wedge, and for the reduction of the cohesion part.
constexpr double KA_SLOPE = f(1.0e-10f);
constexpr double WEDGE_SLOPE = 1.0e-14;
constexpr double COHESION_SLOPE = 1.0e-20;
// The share of ps in pm.
constexpr double PS_SHARE = 1.5;

// The default modulus: the cohesion part is the stiff clays' default modulus by strength, the
// friction part goes by friction angle (up to 30, up to 36 and above 36 degrees) on two rows
// split by the unit weight.
constexpr double PHI_LIMITS[2] = {30.0, 36.0};
constexpr double LIGHT_SILT_ENGLISH = f(4.507112e-2f);
constexpr double LIGHT_SILT_SI = f(12.225f);
constexpr double FRICTION_PART_ENGLISH_HEAVY[3] = {25.0, 90.0, 225.0};
constexpr double FRICTION_PART_ENGLISH_LIGHT[3] = {20.0, 60.0, 125.0};
constexpr double FRICTION_PART_SI_HEAVY[3] = {6786.18017578125, 24430.240234375, 61075.6015625};
constexpr double FRICTION_PART_SI_LIGHT[3] = {5428.93994140625, 16286.830078125, 33930.8984375};
constexpr double NO_UNITS_MODULUS = 2000.0;

// Deflection factors of the line shape beyond yu and of the plateau shape beyond Y0 (single
// precision).
constexpr double LINE_BEYOND[2] = {f(1.1f), f(1.2f)};
constexpr double PLATEAU_BEYOND[4] = {f(1.05f), f(1.1f), f(1.15f), f(1.2f)};

double degrees(double phi) {
    return phi * 180.0 / SILT_PI;
}

// The active coefficient of the wedge: Rankine's for a sloping surface when the excavation
// ground slopes, else ka_level. Sets the refusal of a slope steeper than phi.
double wedge_ka(double phi, double ka_level, CurveRefusal& refusal) {
    const double theta = std::fabs(excavation_slope());
    if (!(theta > KA_SLOPE)) return ka_level;
    const double cos_theta = std::cos(theta);
    const double cos_phi = std::cos(phi);
    const double root = cos_theta * cos_theta - cos_phi * cos_phi;
    if (root < 0.0) {
        refusal = refuse_slope(std::fabs(SOIL_LAYERS.BETAE), degrees(phi));
        return ka_level;
    }
    return cos_theta * (cos_theta - std::sqrt(root)) / (cos_theta + std::sqrt(root));
}

// The friction part ps (wedge or flow, or the Coulomb value of a continuous wall) and the
// cohesion part pc of the ultimate resistance at the resistance depth z.
struct SiltResistance {
    double ps = 0.0;
    double pc = 0.0;
};

SiltResistance silt_resistance(const StationPlace& at, const StationValues& v, const WedgeAngles& w,
                               double ka, double z, CurveRefusal& refusal) {
    const bool excavation = at.side == CurveSide::Excavation;
    const double theta = excavation_slope();
    const double abs_theta = std::fabs(theta);
    const double t =
        excavation && theta > WEDGE_SLOPE ? std::tan(abs_theta) * std::tan(w.beta) : 0.0;
    const double pst = wedge_resistance(v.gamma, z, v.b, w, ka, t);
    const double psd = flow_resistance(v.gamma, z, v.b, w, w.Ka);
    SiltResistance r;
    r.ps = std::min(pst, psd);
    const bool cohesion_sloping = excavation && abs_theta > COHESION_SLOPE;
    if (continuous_wall()) {
        const double cos_delta = std::cos(WALL_FRICTION);
        const double theta_k = excavation ? abs_theta : 0.0;
        const double root = coulomb_root_argument(v.phi, WALL_FRICTION, cos_delta, theta_k);
        if (root < 0.0) {
            refusal = refuse_slope(std::fabs(SOIL_LAYERS.BETAE), degrees(v.phi));
            return r;
        }
        const double kc = coulomb_passive(v.phi, cos_delta, root);
        r.ps = excavation ? v.b * at.z0 * v.gamma * kc : SIGVZ(at.D) * kc * v.b;
        r.pc = 2.0 * v.c * std::sqrt(kc) * v.b;
        if (cohesion_sloping) r.pc = r.pc / (1.0 + std::tan(abs_theta));
        return r;
    }
    double np = 3.0 + v.gamma * z / v.c + 0.5 * z / v.b;
    if (cohesion_sloping) np = np / (1.0 + std::tan(abs_theta));
    r.pc = np < NP_CAP ? np * v.c * v.b : NP_CAP * v.c * v.b;
    return r;
}

// The three shapes of the curve, each never above the initial line.
double power_resistance(const PowerCurve& c, double y) {
    double p = c.pu;
    if (y <= c.yk) {
        p = c.kz * y;
    } else if (y <= c.ym) {
        p = c.C * std::pow(y, 1.0 / c.n);
    } else if (y <= c.yu) {
        p = c.pm + c.m * (y - c.ym);
    }
    return std::min(p, c.kz * y);
}

void line_shape(const PowerCurve& c, double yi, StationCurve& out) {
    for (int j = 0; j <= 8; ++j) out.y[j + 1] = yi * j / 8.0;
    for (int i = 1; i <= 5; ++i) out.y[9 + i] = yi + (c.yu - yi) * i / 6.0;
    out.y[15] = c.yu;
    out.y[16] = LINE_BEYOND[0] * c.yu;
    out.y[17] = LINE_BEYOND[1] * c.yu;
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double y = out.y[j];
        double p = c.pu;
        if (y <= yi) {
            p = c.kz * y;
        } else if (y <= c.yu) {
            p = c.kz * yi + c.m * (y - yi);
        }
        out.p[j] = std::min(p, c.kz * y);
    }
}

void plateau_shape(const PowerCurve& c, double y0, StationCurve& out) {
    for (int j = 0; j <= 12; ++j) out.y[j + 1] = y0 * j / 12.0;
    for (int i = 0; i < 4; ++i) out.y[14 + i] = PLATEAU_BEYOND[i] * y0;
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double y = out.y[j];
        out.p[j] = std::min(y <= y0 ? c.kz * y : c.pu, c.kz * y);
    }
}

void power_shape(PowerCurve& c, StationCurve& out) {
    place_power_points(c, out.y);
    for (int j = 1; j <= CURVE_POINTS; ++j) out.p[j] = power_resistance(c, out.y[j]);
}

// The shape by where the initial line meets the curve: within the power law (yk below ym), on
// the straight part (yi from ym to yu), or on the plateau (Y0 = pu / kz at or beyond yu); the
// power shape when none of them holds.
void shape_curve(PowerCurve& c, StationCurve& out) {
    if (0.0 <= c.yk && c.yk < c.ym) return power_shape(c, out);
    const double yi = (c.pm - c.m * c.ym) / (c.kz - c.m);
    if (c.ym <= yi && yi < c.yu) return line_shape(c, yi, out);
    const double y0 = c.pu / c.kz;
    if (y0 >= c.yu) return plateau_shape(c, y0, out);
    power_shape(c, out);
}

}  // namespace

double default_silt_modulus(double c, double phi, double gamma) {
    const int units = CONTROL.IUNITS;
    if (units != 1 && units != 2) return NO_UNITS_MODULUS;
    const bool english = units == 1;
    const double cohesion = stiff_clay_default_kpy(c);
    const double phi_degrees = phi * 180.0 / PI_SINGLE;
    int j = 0;
    while (j < 2 && phi_degrees > PHI_LIMITS[j]) ++j;
    const bool heavy = gamma > (english ? LIGHT_SILT_ENGLISH : LIGHT_SILT_SI);
    const double* friction =
        english ? (heavy ? FRICTION_PART_ENGLISH_HEAVY : FRICTION_PART_ENGLISH_LIGHT)
                : (heavy ? FRICTION_PART_SI_HEAVY : FRICTION_PART_SI_LIGHT);
    return cohesion + friction[j];
}

void enter_silt(int /*k*/) {
    PY_GENERATION.PY_PI = SILT_PI;
    PY_GENERATION.YMIN = SILT_YMIN;
}

CurveRefusal take_silt_values(const StationPlace& at, LayerWork& work) {
    StationValues& v = work.soil;
    take_friction_values(at, v, true);
    if (v.kpy <= 0.0) v.kpy = default_silt_modulus(v.c, v.phi, v.gamma);
    CurveRefusal r = refuse_friction(degrees(v.phi));
    if (r.quantity != nullptr) return r;
    const WedgeAngles w = wedge_angles(v.phi, SILT_PI);
    const double ka = wedge_ka(v.phi, w.Ka, r);
    if (r.quantity != nullptr) return r;
    store_wedge_terms(w, ka);
    return {};
}

void SILTPY(const StationPlace& at, StationCurve& out) {
    StationValues& v = out.values;
    const WedgeAngles w = wedge_angles(v.phi, SILT_PI);
    out.offset = silt_pressure_offset(v.c, w.Ka, v.b, at.z_pa);
    // The soil values of a slope steeper than phi were refused when they were taken.
    CurveRefusal taken;
    const double ka = wedge_ka(v.phi, w.Ka, taken);
    const double z = at.D - PY_LAYERS.PY_LAYER_TOP[at.k] + EQUIVALENT_DEPTHS.EQ_DEPTH[at.k];
    out.refusal = refuse_depth(z);
    if (refused(out)) return;

    const SiltResistance r = silt_resistance(at, v, w, ka, z, out.refusal);
    if (refused(out)) return;
    v.ps = r.ps;
    v.pc = r.pc;
    depth_factors(z, v);
    const double pu = v.a_factor * r.ps;
    const double pm = PS_SHARE * r.ps + r.pc;
    out.resistance = pu;
    PowerCurve c = station_power_curve(v, z, pu, pm);
    shape_curve(c, out);
    if (!finite_curve(out)) out.refusal = refuse_curve(pu, pm);
}

}  // namespace korvan
