#include "soil_curves/stiff_clay.h"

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

// Single-precision constants of the model, widened: the growth of the last deflection and of
// the deflection scale with log10 of the number of cycles.
constexpr double CYCLIC_TAIL = static_cast<double>(9.6f);
constexpr double CYCLIC_STRETCH = static_cast<double>(0.6f);
// The deflections at which the curve reaches pu, in y50, and the last one of static loading
// (1.25 times as far).
constexpr double REACH = 16.0;
constexpr double TAIL = 1.25;

// The deflections of points 1 to 15 as fractions of 16 y50.
constexpr double DEFLECTION_FACTORS[16] = {
    0.0,
    0.0,
    static_cast<double>(0.00001f),
    static_cast<double>(0.00005f),
    static_cast<double>(0.0001f),
    static_cast<double>(0.0005f),
    static_cast<double>(0.001f),
    static_cast<double>(0.005f),
    static_cast<double>(0.01f),
    static_cast<double>(0.025f),
    static_cast<double>(0.05f),
    static_cast<double>(0.075f),
    static_cast<double>(0.1f),
    0.25,
    0.5,
    1.0,
};

// The number of cycles below which the last deflection, 1.25 y50 (16 + 9.6 log10 N), falls short
// of 16 y50: 10^(-1/3).
double fewest_cycles() {
    return std::pow(10.0, (REACH / TAIL - REACH) / CYCLIC_TAIL);
}

}  // namespace

CurveRefusal take_stiff_clay_values(const StationPlace& at, LayerWork& work) {
    StationValues& v = work.soil;
    v.b = PY_GENERATION.PY_WIDTH;
    v.gamma = GAMAVG(at.z_st);
    v.c = CINTP(at.z_st);
    v.ca = CAVGIN(at.z_st, at.k);
    v.e50 = E50INT(at.z_st);
    if (v.e50 <= 0.0) v.e50 = stiff_clay_default_e50(v.c);
    // The equivalent depth below this layer's top takes the strength itself as its average.
    if (at.first) STATION_SOIL.ca = v.c;
    return {};
}

void STCLAY(const StationPlace& at, StationCurve& out) {
    SoilLayers& s = SOIL_LAYERS;
    const StationValues& v = out.values;
    const double b = v.b;
    const double c = v.c;
    const double ca = v.ca;
    const double gamma = v.gamma;

    out.offset = clay_pressure_offset(c, b, at.z_pa);
    const double z =
        at.k == 1 ? at.z0 : at.D - PY_LAYERS.PY_LAYER_TOP[at.k] + EQUIVALENT_DEPTHS.EQ_DEPTH[at.k];

    // The wedge resistance, reduced below a sloping excavation, and the flow around the wall.
    double pw = (3.0 * b + 0.5 * z) * ca + gamma * b * z;
    const ExcavationSlope slope = stiff_clay_slope(at.side);
    const double f = slope.reduces ? 1.0 / (1.0 + slope.tan_theta) : 1.0;
    if (slope.reduces) pw = f * pw;
    const double flow = NP_CAP * c * b;
    double pu = pw < flow ? pw : flow;
    const bool continuous = continuous_wall();
    if (continuous) {
        pu = continuous_clay_resistance(at, c, gamma, b);
        if (slope.reduces) pu = pu * f;
    }

    out.resistance = pu;

    const double y50 = 2.5 * v.e50 * deflection_width(b);
    if (s.ISTATIC == 1) s.NCYC = 1.0;
    const double cycles = std::log10(s.NCYC);
    const double yc = TAIL * y50 * (REACH + CYCLIC_TAIL * cycles);
    const double y_reach = REACH * y50;
    if (!(yc > y_reach)) {
        // Too few cycles put the last points short of 16 y50, or leave them undefined.
        out.refusal = {"NUMBER OF LOAD CYCLES", s.NCYC, "MUST BE ABOVE", fewest_cycles()};
        return;
    }

    const double y50_cyclic = y50 * (1.0 + CYCLIC_STRETCH * cycles);
    for (int j = 1; j <= 15; ++j) out.y[j] = y_reach * DEFLECTION_FACTORS[j];
    out.y[16] = (y_reach + yc) / 2.0;
    out.y[17] = yc;
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double y = out.y[j];
        if (s.ISTATIC == 0) {
            const double p = 0.5 * pu * std::pow(y / y50_cyclic, 0.25);
            out.p[j] = p < pu ? p : pu;
        } else {
            out.p[j] = y > y_reach ? pu : 0.5 * pu * std::pow(y / y50, 0.25);
        }
    }
}

}  // namespace korvan
