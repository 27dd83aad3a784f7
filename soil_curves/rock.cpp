#include "soil_curves/rock.h"

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "soil_curves/multipliers.h"
#include "soil_curves/profile_lookups.h"

namespace korvan {

namespace {

// The deflection at which the stiff line ends, in widths (a single-precision value, widened).
constexpr double STIFF_REACH = static_cast<double>(0.0004f);
// The slopes of the two lines in su.
constexpr double STIFF_SLOPE = 2000.0;
constexpr double SOFT_SLOPE = 100.0;
// yB is divided into this many steps; the curve goes one step beyond it.
constexpr double STEPS_TO_YB = 15.0;

}  // namespace

CurveRefusal take_rock_values(const StationPlace& at, LayerWork& work) {
    StationValues& v = work.soil;
    v.b = PY_GENERATION.PY_WIDTH;
    v.c = 0.5 * CINTP(at.z_st);
    v.gamma = GAMAVG(at.z_st);
    return {};
}

void ROCKPY(const StationPlace& at, StationCurve& out) {
    StationValues& v = out.values;
    const double b = v.b;
    const double su = v.c;
    if (!(su > 0.0)) {
        // yB divides by 100 su.
        out.refusal = {"ROCK STRENGTH SU", su, "MUST BE ABOVE", 0.0};
        return;
    }
    // The depth below the side's ground surface.
    const double z = at.D - PY_LAYERS.PY_LAYER_TOP[1];
    v.depth = z;

    const double ki = STIFF_SLOPE * su;
    const double ya = STIFF_REACH * b;
    const double pa = ki * ya;
    const double yb = (b * su - pa) / (SOFT_SLOPE * su) + ya;
    const double step = yb / STEPS_TO_YB;
    const double pm = PMULT(at.z_m);
    const double residual = 0.5 * v.gamma * b * z;
    out.y[1] = 0.0;
    for (int j = 2; j <= CURVE_POINTS; ++j) out.y[j] = out.y[j - 1] + step;
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double y = out.y[j];
        if (y < ya) {
            out.p[j] = ki * y * pm;
        } else if (y < yb) {
            out.p[j] = (pa + SOFT_SLOPE * su * (y - ya)) * pm;
        } else {
            out.p[j] = residual;
        }
    }
}

}  // namespace korvan
