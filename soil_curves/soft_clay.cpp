#include "soil_curves/soft_clay.h"

#include <cmath>

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/clay_defaults.h"
#include "soil_curves/pressure_offset.h"
#include "soil_curves/profile_lookups.h"
#include "soil_curves/py_constants.h"
#include "soil_curves/station_conditions.h"

namespace korvan {

namespace {

// Single-precision constants of the model, widened.
constexpr double CUBE_ROOT = static_cast<double>(1.0f / 3.0f);
constexpr double TWO_THIRDS = static_cast<double>(0.6666667f);
constexpr double SINGLE_YMIN = static_cast<double>(1.0e-14f);
// The small deflection at a station below a sloping excavation (double precision).
constexpr double SLOPE_YMIN = 1.0e-14;
// A depth zr this small is replaced by the width.
constexpr double ZR_MIN = 1.0e-6;

// The deflections of the curve as fractions of 8 y50.
constexpr double DEFLECTION_FACTORS[CURVE_POINTS + 1] = {
    0.0,
    0.0,
    static_cast<double>(0.00025f),
    static_cast<double>(0.0025f),
    static_cast<double>(0.0075f),
    static_cast<double>(0.02f),
    static_cast<double>(0.04f),
    static_cast<double>(0.06f),
    static_cast<double>(0.1f),
    static_cast<double>(0.15f),
    static_cast<double>(0.225f),
    static_cast<double>(0.3f),
    static_cast<double>(0.4f),
    static_cast<double>(0.5f),
    static_cast<double>(0.65f),
    static_cast<double>(0.8f),
    1.0,
    static_cast<double>(1.2f),
};

// The resistance at deflection y of the curve with ultimate resistance pu.
struct CurveShape {
    double pu;
    double y50;
    double z;   // resistance depth
    double zr;  // depth below which the flow-around resistance governs
    double ki;  // the secant modulus of the cube-root curve at YMIN
};

double resistance(const CurveShape& k, double y) {
    if (y < PY_GENERATION.YMIN) return k.ki * y;
    const double cube_root = 0.5 * k.pu * std::pow(y / k.y50, CUBE_ROOT);
    if (y <= 3.0 * k.y50) return cube_root;
    if (SOIL_LAYERS.ISTATIC == 1) return y <= 8.0 * k.y50 ? cube_root : k.pu;
    const double residual = SOFT_CLAY_CYCLIC_SHARE * k.pu;
    if (k.z >= k.zr) return residual;
    return residual + (y - 3.0 * k.y50) * (SOFT_CLAY_CYCLIC_SHARE * k.pu * k.z / k.zr - residual) /
                          (12.0 * k.y50);
}

}  // namespace

void enter_soft_clay(int /*k*/) {
    PY_GENERATION.YMIN = SINGLE_YMIN;
}

CurveRefusal take_soft_clay_values(const StationPlace& at, LayerWork& work) {
    StationValues& v = work.soil;
    v.b = PY_GENERATION.PY_WIDTH;
    v.c = CINTP(at.z_st);
    v.gamma = GAMAVG(at.z_st);
    v.e50 = E50INT(at.z_st);
    if (v.e50 <= 0.0) v.e50 = soft_clay_default_e50(v.c);
    return {};
}

void SOFTCL(const StationPlace& at, StationCurve& out) {
    PyGeneration& g = PY_GENERATION;
    const bool excavation = at.side == CurveSide::Excavation;
    const StationValues& v = out.values;
    const double b = v.b;
    const double c = v.c;
    const double gamma = v.gamma;

    out.offset = clay_pressure_offset(c, b, at.z_pa);
    const double z =
        at.k == 1 ? at.z0 : at.D - PY_LAYERS.PY_LAYER_TOP[at.k] + EQUIVALENT_DEPTHS.EQ_DEPTH[at.k];

    double np = c > 0.0 ? 3.0 + gamma * z / c + 0.5 * z / b : 0.0;
    const double theta = excavation_slope();
    const bool sloping = excavation && theta > 0.0;
    double f = 1.0;
    if (sloping) {
        f = 1.0 / (1.0 + std::tan(theta));
        np = f * np;
        g.YMIN = SLOPE_YMIN;
    }
    double pu = np <= NP_CAP ? np * c * b : NP_CAP * c * b;
    if (continuous_wall()) {
        pu = continuous_clay_resistance(at, c, gamma, b);
        if (sloping) pu = pu * f;  // the excavation side only
    }
    const double y50 = 2.5 * v.e50 * deflection_width(b);
    double zr = 6.0 * c * b / (gamma * b + 0.5 * c);
    if (!(zr >= ZR_MIN)) zr = b;  // also when zr is not a number (no strength, no weight)
    const double ki = 0.5 * pu / y50 * std::pow(y50 / g.YMIN, TWO_THIRDS);
    out.modulus = ki;

    // The resistance that the layer's sum takes: the residual share of cyclic loading, reduced
    // above zr; none for any other loading code.
    switch (SOIL_LAYERS.ISTATIC) {
        case 1:
            out.resistance = pu;
            break;
        case 0:
            out.resistance =
                z >= zr ? SOFT_CLAY_CYCLIC_SHARE * pu : SOFT_CLAY_CYCLIC_SHARE * pu * (z / zr);
            break;
        default:
            out.resistance = 0.0;
            break;
    }

    const CurveShape shape{pu, y50, z, zr, ki};
    const double y_scale = 8.0 * y50;  // the deflections are fractions of 8 y50
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        out.y[j] = y_scale * DEFLECTION_FACTORS[j];
        out.p[j] = resistance(shape, out.y[j]);
    }
}

}  // namespace korvan
