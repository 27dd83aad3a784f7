/*
 * Two read-only scans walk their tables in a fixed order and return at the first NaN or infinity
 * with its label, place and value; running to the end returns a default result, meaning none.
 */
#include "engine/wall/finite_values.h"

#include <cmath>

namespace korvan {

NonFiniteValue first_non_finite_station_value(int n, double h, const StationData& d) {
    const double h3 = h * h * h;
    // A finite h can still overflow here: 1e103 cubed exceeds the range of a double. The
    // elimination multiplies springs and loads by this cube.
    if (!std::isfinite(h3)) {
        return {NonFiniteKind::Increment, "INCREMENT LENGTH CUBED", 0, 0, 0, h3};
    }
    struct Column {
        const char* what;
        const double* values;
    };
    const Column columns[] = {
        {"FLEXURAL RIGIDITY EI", d.EI},  {"TRANSVERSE LOAD Q", d.Q},
        {"SPRING STIFFNESS S", d.S},     {"COUPLE TERM T", d.T},
        {"ROTATIONAL RESTRAINT R", d.R}, {"AXIAL LOAD P", d.P},
    };
    // The cap keeps the index within the arrays when n + 7 exceeds MAX_SLOTS.
    const int last = n + 7 < MAX_SLOTS ? n + 7 : MAX_SLOTS;
    for (int j = 1; j <= last; ++j) {
        // Within one slot the column order decides which bad value is reported.
        for (const Column& c : columns) {
            if (!std::isfinite(c.values[j])) {
                return {NonFiniteKind::StationValue, c.what, j - slot_of(0), 0, 0, c.values[j]};
            }
        }
    }
    return {};
}

NonFiniteValue first_non_finite_curve_point(int ncurves, const PyCurveTable& t) {
    const int curves = ncurves < MAX_PY_CURVES ? ncurves : MAX_PY_CURVES;
    for (int c = 1; c <= curves; ++c) {
        // A zero or negative count skips the curve.
        const int points = t.NPT[c] < MAX_PY_POINTS ? t.NPT[c] : MAX_PY_POINTS;
        for (int k = 1; k <= points; ++k) {
            // FROM holds a slot, so the offset of station 0 comes off.
            const int station = t.FROM[c] - slot_of(0);
            if (!std::isfinite(t.Y[c][k])) {
                return {NonFiniteKind::CurvePoint, "DEFLECTION Y", station, c, k, t.Y[c][k]};
            }
            if (!std::isfinite(t.P[c][k])) {
                return {NonFiniteKind::CurvePoint, "RESISTANCE P", station, c, k, t.P[c][k]};
            }
        }
    }
    return {};
}

}  // namespace korvan
