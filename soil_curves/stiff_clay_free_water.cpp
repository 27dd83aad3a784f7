#include "soil_curves/stiff_clay_free_water.h"

#include <cmath>

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/clay_defaults.h"
#include "soil_curves/pressure_offset.h"
#include "soil_curves/profile_lookups.h"
#include "soil_curves/station_conditions.h"

namespace korvan {

namespace {

// A_s and A_c against z0 / b = 0, 1, 2, ... (single-precision values, widened).
constexpr int STATIC_ROWS = 6;
constexpr double STATIC_A[STATIC_ROWS] = {static_cast<double>(0.223f), static_cast<double>(0.46f),
                                          static_cast<double>(0.55f),  static_cast<double>(0.59f),
                                          static_cast<double>(0.6f),   static_cast<double>(0.6f)};
constexpr int CYCLIC_ROWS = 4;
constexpr double CYCLIC_A[CYCLIC_ROWS] = {static_cast<double>(0.2f), static_cast<double>(0.29f),
                                          static_cast<double>(0.3f), static_cast<double>(0.3f)};

// Single-precision constants of the curves, widened.
constexpr double WEDGE_DEPTH_FACTOR = static_cast<double>(2.83f);  // of ca z0 in the wedge
constexpr double SOFTENING = static_cast<double>(0.055f);
constexpr double RESIDUAL_OFFSET = static_cast<double>(0.411f);
constexpr double STATIC_RESIDUAL = static_cast<double>(1.225f);  // 0.5 sqrt(6)
constexpr double CYCLIC_PEAK_REACH = static_cast<double>(4.1f);  // y_p in A_s y50
constexpr double CYCLIC_PEAK = static_cast<double>(0.45f);       // the peak at 0.45 y_p
constexpr double CYCLIC_SOFT = static_cast<double>(0.6f);        // end of the hump, in y_p
constexpr double CYCLIC_FLAT = static_cast<double>(1.8f);        // start of the residual
constexpr double CYCLIC_SHARE = static_cast<double>(0.936f);
constexpr double CYCLIC_FALL = static_cast<double>(0.085f);
constexpr double CYCLIC_RESIDUAL_FALL = static_cast<double>(0.102f);
constexpr double CYCLIC_RESIDUAL_A_S = static_cast<double>(0.418f);  // 0.102 x 4.1
// The steps of the cyclic deflections in y_p, over the hump and then the fall (double
// precision).
constexpr double CYCLIC_STEP_HUMP = 0.05;
constexpr double CYCLIC_STEP_FALL = 0.4;
// The flow-around factor that caps the wedge resistance.
constexpr double FLOW_AROUND = 11.0;

// The straight line through the rows of a table around r; beyond either end the end segment
// is extended.
double table_value(const double* a, int rows, double r) {
    int i = 1;
    while (i < rows - 1 && !(r < static_cast<double>(i))) ++i;
    const double r0 = static_cast<double>(i - 1);
    const double r1 = static_cast<double>(i);
    return a[i - 1] + (a[i] - a[i - 1]) * (r - r0) / (r1 - r0);
}

double depth_ratio(double depth) {
    const PyGeneration& g = PY_GENERATION;
    return (depth - g.EXC_SURFACE) / g.PY_WIDTH;
}

// The static curve at y, with u = A_s y50.
double static_resistance(double y, double pc, double a_s, double y50, double u) {
    if (y <= u) return 0.5 * pc * std::sqrt(y / y50);
    if (y <= 6.0 * u) {
        return pc * (0.5 * std::sqrt(y / y50) - SOFTENING * std::pow(y / u - 1.0, 1.25));
    }
    const double softened = 0.5 * std::sqrt(6.0 * a_s) * pc - RESIDUAL_OFFSET * pc;
    if (y <= 18.0 * u) return softened - 0.0625 * pc * (y - 6.0 * u) / y50;
    return softened - 0.75 * a_s * pc;
}

// The cyclic curve at y, with y_p = 4.1 A_s y50.
double cyclic_resistance(double y, double pc, double a_c, double y50, double yp) {
    if (y <= CYCLIC_SOFT * yp) {
        const double peak = CYCLIC_PEAK * yp;
        return a_c * pc * (1.0 - std::pow(std::fabs((y - peak) / peak), 2.5));
    }
    const double hump_end = CYCLIC_SHARE * a_c * pc;
    if (y <= CYCLIC_FLAT * yp) return hump_end - CYCLIC_FALL * pc * (y - CYCLIC_SOFT * yp) / y50;
    return hump_end - CYCLIC_RESIDUAL_FALL * pc * yp / y50;
}

}  // namespace

double ASTAFW(const double& depth) {
    return table_value(STATIC_A, STATIC_ROWS, depth_ratio(depth));
}

double ACYCFW(const double& depth) {
    return table_value(CYCLIC_A, CYCLIC_ROWS, depth_ratio(depth));
}

CurveRefusal take_stiff_clay_free_water_values(const StationPlace& at, LayerWork& work) {
    StationValues& v = work.soil;
    const int element = 1;
    v.b = WIDTHZ(element, at.z_st);
    v.c = CINTP(at.z_st);
    v.gamma = GAMAVG(at.z_st);
    v.e50 = E50INT(at.z_st);
    v.kpy = KPYINT(at.z_st);
    if (v.kpy <= 0.0) v.kpy = stiff_clay_default_kpy(v.c);
    if (v.e50 <= 0.0) v.e50 = stiff_clay_default_e50(v.c);
    // The average strength: in layer 1 from the layer's strength points, below it the running
    // trapezoidal average over the layer's stations.
    if (at.k == 1) {
        v.ca = CAVGIN(at.z_st, at.k);
    } else if (at.first) {
        work.running_sum = 0.0;
        v.ca = v.c;
    } else {
        work.running_sum =
            work.running_sum + (work.previous_c + v.c) / 2.0 * (at.z_st - at.z_previous);
        const double z_first = PY_STATIONS.Z[PY_LAYERS.PY_LAYER_FIRST[at.k]];
        v.ca = work.running_sum / (at.z_st - z_first);
    }
    work.previous_c = v.c;
    STATION_SOIL.ca = v.ca;
    return {};
}

void STCLFW(const StationPlace& at, StationCurve& out) {
    const int istatic = SOIL_LAYERS.ISTATIC;
    const StationValues& v = out.values;
    const double b = v.b;
    const double c = v.c;
    const double ca = v.ca;
    const double gamma = v.gamma;
    const double z0 = at.z0;

    out.offset = clay_pressure_offset(c, b, at.z_pa);
    const double a_s = ASTAFW(at.D);
    // Above z0 / b of about -0.94 (a station above its side's ground surface, as on the
    // backfill side of soil that starts below the excavation level) the first segment of the
    // table takes A_s to 0 or below, and the curve would divide by it or take its root.
    if (!(a_s > 0.0)) {
        out.refusal = {"DEPTH FACTOR AS", a_s, "MUST BE ABOVE", 0.0};
        return;
    }
    const double a_c = ACYCFW(at.D);
    const double kz = v.kpy * z0;

    // The wedge resistance, reduced below a sloping excavation, and the flow around the wall.
    double pct = 2.0 * ca * b + gamma * b * z0 + WEDGE_DEPTH_FACTOR * ca * z0;
    const ExcavationSlope slope = stiff_clay_slope(at.side);
    if (slope.reduces) pct = pct / (1.0 + slope.tan_theta);
    const double flow = FLOW_AROUND * c * b;
    double pc = pct < flow ? pct : flow;
    const bool continuous = continuous_wall();
    if (continuous) {
        pc = continuous_clay_resistance(at, c, gamma, b);
        if (slope.reduces) pc = pc / (1.0 + slope.tan_theta);
    }

    // The share of pc that the curve keeps at large deflection.
    double residual = 0.0;
    if (istatic == 1) {
        residual = STATIC_RESIDUAL * std::sqrt(a_s) - RESIDUAL_OFFSET - 0.75 * a_s;
    } else if (istatic == 0) {
        residual = CYCLIC_SHARE * a_c - CYCLIC_RESIDUAL_A_S * a_s;
    }
    out.resistance = pc;
    out.resistance_share = residual;

    const double y50 = v.e50 * deflection_width(b);
    out.y[1] = 0.0;
    if (istatic == 1) {
        const double u = a_s * y50;
        for (int j = 2; j <= 13; ++j) out.y[j] = out.y[j - 1] + 0.5 * u;
        for (int j = 14; j <= 16; ++j) out.y[j] = out.y[j - 1] + 4.0 * u;
        out.y[17] = 150.0 * u;
        for (int j = 1; j <= CURVE_POINTS; ++j) {
            out.p[j] = static_resistance(out.y[j], pc, a_s, y50, u);
        }
    } else {
        const double yp = CYCLIC_PEAK_REACH * a_s * y50;
        for (int j = 2; j <= 13; ++j) out.y[j] = out.y[j - 1] + CYCLIC_STEP_HUMP * yp;
        for (int j = 14; j <= 16; ++j) out.y[j] = out.y[j - 1] + CYCLIC_STEP_FALL * yp;
        out.y[17] = 20.0 * yp;
        for (int j = 1; j <= CURVE_POINTS; ++j) {
            out.p[j] = cyclic_resistance(out.y[j], pc, a_c, y50, yp);
        }
    }
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double initial = kz * out.y[j];
        if (initial < out.p[j]) out.p[j] = initial;
    }
}

}  // namespace korvan
