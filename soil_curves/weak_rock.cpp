#include "soil_curves/weak_rock.h"

#include <cmath>

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/py_profile_stop.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "soil_curves/profile_lookups.h"
#include "soil_curves/station_conditions.h"

namespace korvan {

namespace {

// Single-precision constants of the model, widened: the loss of strength per per cent of RQD
// (1/150), the depth just inside a layer's top, and the factors of pur.
constexpr double RQD_LOSS = static_cast<double>(0.006666667f);
constexpr double INSIDE_TOP = static_cast<double>(1.0e-8f);
constexpr double DEEP_FACTOR = static_cast<double>(5.2f);
constexpr double SHALLOW_DEPTH_FACTOR = static_cast<double>(1.4f);
// Kir in Er: 100 at the top of the rock, rising by 400 down to 3 widths, 500 below.
constexpr double TOP_MODULUS = 100.0;
constexpr double MODULUS_RISE = 400.0;
constexpr double DEEP_MODULUS = 500.0;
constexpr double DEEP_WIDTHS = 3.0;

// A strength below this counts as none (double precision).
constexpr double NO_STRENGTH = 1.0e-10;

// The deflections as fractions of yrm.
constexpr double DEFLECTION_FACTORS[CURVE_POINTS + 1] = {
    0.0,
    static_cast<double>(0.0005f),
    static_cast<double>(0.001f),
    static_cast<double>(0.003f),
    static_cast<double>(0.006f),
    static_cast<double>(0.009f),
    static_cast<double>(0.02f),
    static_cast<double>(0.04f),
    static_cast<double>(0.06f),
    static_cast<double>(0.08f),
    static_cast<double>(0.1f),
    0.25,
    0.5,
    0.75,
    1.0,
    4.0,
    8.0,
    12.0,
};

// The mean of the strength at the layer's top and at the station: in layer 1 from the layer's
// two strength points, below it from the strength just inside the layer's top.
double mean_strength(const StationPlace& at, double qu) {
    const int k = at.k;
    if (k > 1) return 0.5 * (CINTP(PY_LAYERS.PY_LAYER_TOP[k] + INSIDE_TOP) + qu);
    const StrengthPoint& t = STRENGTH_CURVE.POINT[2 * k - 1];
    const StrengthPoint& b = STRENGTH_CURVE.POINT[2 * k];
    const double c_d = t.C + (b.C - t.C) * (at.z_st - t.X) / (b.X - t.X);
    return 0.5 * (t.C + c_d);
}

// The depth into the rock: below the layer's top, and through the rock layers directly above.
double depth_into_rock(const StationPlace& at) {
    const PyLayers& l = PY_LAYERS;
    double xr = at.D + INSIDE_TOP - l.PY_LAYER_TOP[at.k];
    for (int j = at.k - 1; j >= 1 && soil_type(l.PY_LAYER_TYPES[j]).rock; --j) {
        xr = xr + (l.PY_LAYER_BOTTOM[j] - l.PY_LAYER_TOP[j]);
    }
    return xr;
}

}  // namespace

void enter_weak_rock(int /*k*/) {
    if (SOIL_LAYERS.NCYC == 0.0) SOIL_LAYERS.NCYC = 1.0;
}

CurveRefusal take_weak_rock_values(const StationPlace& at, LayerWork& work) {
    StationValues& v = work.soil;
    v.b = PY_GENERATION.PY_WIDTH;
    v.c = CINTP(at.z_st);
    v.gamma = GAMAVG(at.z_st);
    v.rqd = strength_value(&StrengthPoint::KOPT, at.z_st);
    v.e50 = strength_value(&StrengthPoint::E50, at.z_st);
    v.kpy = PY_LAYERS.PY_LAYER_KPY[at.k];
    // The strength just inside the layer's top lies within the strength curve wherever the
    // station's does: stations lie at least d below the layer's top.
    v.ca = mean_strength(at, v.c);
    return {};
}

void WKROCK(const StationPlace& at, StationCurve& out) {
    const bool excavation = at.side == CurveSide::Excavation;
    StationValues& v = out.values;
    const double b = v.b;
    const double qu = v.c;
    const double krm = v.e50;
    const double er = v.kpy;
    if (!at.first && qu < NO_STRENGTH) {
        ProfileStop& stop = PROFILE_STOP;
        if (stop.END == ProfileEnd::None) stop.END = ProfileEnd::RockWithoutStrength;
        return;
    }
    // yrm = krm b and Kir (a multiple of Er) divide the curve.
    if (!(krm > 0.0)) {
        out.refusal = {"STRAIN FACTOR KRM", krm, "MUST BE ABOVE", 0.0};
        return;
    }
    if (!(er > 0.0)) {
        out.refusal = {"ROCK MASS MODULUS", er, "MUST BE ABOVE", 0.0};
        return;
    }
    const double alpha = 1.0 - RQD_LOSS * v.rqd;
    const double q = v.ca;
    v.depth = at.D;

    const double xr = depth_into_rock(at);
    double pur = 0.0;
    double kir = 0.0;
    if (xr > DEEP_WIDTHS * b) {
        pur = DEEP_FACTOR * alpha * q * b;
        kir = DEEP_MODULUS * er;
    } else {
        pur = alpha * q * (b + SHALLOW_DEPTH_FACTOR * xr);
        kir = er * (TOP_MODULUS + MODULUS_RISE * xr / (DEEP_WIDTHS * b));
    }
    if (!excavation && continuous_wall()) SIGVZ(at.D);  // the depth must lie within the layers

    const double yrm = krm * b;
    const double ya = std::pow(0.5 * pur / (std::pow(yrm, 0.25) * kir), 4.0 / 3.0);
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double y = yrm * DEFLECTION_FACTORS[j];
        out.y[j] = y;
        if (y < ya) {
            out.p[j] = kir * y;
        } else {
            const double p = 0.5 * pur * std::pow(y / yrm, 0.25);
            out.p[j] = p < pur ? p : pur;
        }
    }
}

}  // namespace korvan
