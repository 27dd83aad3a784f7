#include "earth_pressure/apparent_diagrams.h"

#include <cmath>

#include "earth_pressure/constants.h"
#include "include/soil_types.h"

namespace korvan {

namespace {

// The factors of the diagrams' magnitudes: 1.3 times the active force spread over the
// diagram's equivalent height, which for one support is two thirds of the height (1.3 * 3 / 2).
constexpr double ONE_SUPPORT_FACTOR = static_cast<double>(3.9f);
constexpr double SUPPORTS_FACTOR = static_cast<double>(1.3f);
// Terzaghi and Peck's sand diagram: 0.65 Ka gamma H, Ka = tan^2(pi/4 - phi/2).
constexpr double SAND_FACTOR = static_cast<double>(0.65f);
constexpr double QUARTER_PI = static_cast<double>(0.7853979f);
// A friction angle above this makes a sub-layer sand; below it, clay.
constexpr double FRICTION_GIVEN = static_cast<double>(1.0E-10f);
// The stability number from which a clay's diagram keeps its full value down to the excavation.
constexpr double SOFT_CLAY_STABILITY = 6.0;

// The ramps and the constant part of options 3 and 5.
DiagramShape support_shape(const SupportLevels& sup, double h) {
    DiagramShape s;
    s.r1 = 2.0 * sup.SUP_TOP / 3.0;
    double m = 0.0;
    if (sup.SUP_COUNT <= 1) {
        m = h / 3.0;
        s.r3 = 2.0 * (h - sup.SUP_TOP) / 3.0;
    } else {
        s.r3 = 2.0 * (h - sup.SUP_LOW) / 3.0;
        m = (h - s.r1) - s.r3;
    }
    s.e = s.r1 + m;
    return s;
}

// A ramp over the top quarter, then constant over the length m.
DiagramShape quarter_ramp_shape(double h, double m, double r3) {
    DiagramShape s;
    s.r1 = 0.25 * h;
    s.e = s.r1 + m;
    s.r3 = r3;
    return s;
}

// The magnitude of one support from a force.
double one_support_magnitude(double force, double h) {
    return ONE_SUPPORT_FACTOR * force / (2.0 * h);
}

// The active pressure without cohesion at the excavation level: the stress of the first
// sub-layer whose top lies at or below H, interpolated at H from the top above it, times that
// sub-layer's coefficient and factor.
double active_at_excavation(const Epcom& ep) {
    for (int i = 1; i <= ep.NL; ++i) {
        if (ep.ZTOP[i] == ep.H || (ep.ZTOP[i] > ep.H && i == 1)) {
            return ep.SIGV[i] * ep.KA[i] * ep.FMOD[i];
        }
        if (ep.ZTOP[i] > ep.H) {
            const double gradient = (ep.SIGV[i] - ep.SIGV[i - 1]) / (ep.ZTOP[i] - ep.ZTOP[i - 1]);
            return (gradient * (ep.H - ep.ZTOP[i - 1]) + ep.SIGV[i - 1]) * ep.KA[i] * ep.FMOD[i];
        }
    }
    return 0.0;
}

}  // namespace

double diagram_value(const DiagramShape& shape, double p, double z) {
    if (z < shape.r1) return p * z / shape.r1;
    if (z <= shape.e) return p;
    if (shape.r3 == 0.0) return p;
    return p - (z - shape.e) * p / shape.r3;
}

ApparentDiagram fhwa_diagram(const SupportLevels& sup, double h, double patot, double paeff) {
    ApparentDiagram d;
    d.shape = support_shape(sup, h);
    if (sup.SUP_COUNT == 1) {
        d.p2 = one_support_magnitude(patot, h);
        d.p11 = one_support_magnitude(paeff, h);
    } else if (sup.SUP_COUNT >= 2) {
        const double height = h - ((h - sup.SUP_LOW) + sup.SUP_TOP) / 3.0;
        d.p2 = SUPPORTS_FACTOR * patot / height;
        d.p11 = SUPPORTS_FACTOR * paeff / height;
    }
    return d;
}

ApparentDiagram uniform_clay_diagram(const Epcom& ep, int first_soil_type, double patot) {
    const SupportLevels& sup = ep.SUPPORT_LEVELS;
    const double h = ep.H;
    ApparentDiagram d;
    if (soil_type(first_soil_type).soft_clay_diagram) {
        d.shape = quarter_ramp_shape(h, h - 0.25 * h, 0.0);
    } else {
        d.shape = support_shape(sup, h);
    }
    if (sup.SUP_COUNT == 1) {
        d.p2 = one_support_magnitude(patot, h);
    } else if (sup.SUP_COUNT >= 2) {
        d.p2 = SUPPORTS_FACTOR * patot / (h - ((sup.SUP_TOP - sup.SUP_LOW) + h) / 3.0);
    }
    d.p11 = active_at_excavation(ep);
    return d;
}

ApparentDiagram terzaghi_peck_diagram(const Epcom& ep, double patot) {
    const double h = ep.H;
    double weight = 0.0;    // G: the total unit weights times the thicknesses
    double sand = 0.0;      // Ts: the thickness of sand
    double strength = 0.0;  // S: cohesion, or overburden times tan(phi), times the thickness
    double friction = 0.0;  // the friction angles (radians) times the thicknesses
    for (int i = 1; i <= ep.LEXC - 1; ++i) {
        const double t = ep.THICK[i];
        weight += ep.GAM[i] * t;
        const double cum = weight;  // the total vertical stress at the sub-layer's bottom
        if (ep.PHI[i] > FRICTION_GIVEN) sand += t;
        if (ep.PHI[i] < FRICTION_GIVEN) {
            strength += ep.C[i] * t;
            // A sub-layer without friction takes the angle whose tangent gives its cohesion at
            // the stress of its bottom, tan(phi) = C / cum: a ratio of two stresses, so the mean
            // angle is the same in every unit system.
            friction += t * std::atan(ep.C[i] / cum);
        } else {
            strength += t * cum * std::tan(ep.PHI[i] / DEGREES_PER_RADIAN);
            friction += t * ep.PHI[i] / DEGREES_PER_RADIAN;
        }
    }
    // gamma H is the weight of all the soil above the excavation level; the sand fraction, the
    // strength and the friction angle are means over the soil that was summed, from its top down
    // to the excavation level. That is the height of the wall when the soil starts at its top; a
    // backfill standing above the top of the wall, or a wall standing above the ground, changes
    // the height of soil, not its mean properties.
    const double soil = h - ep.ZTOP[1];
    const double gamma = weight / h;
    const double fs = sand / soil;
    const double c = strength / soil;
    ApparentDiagram d;
    d.p2 = one_support_magnitude(patot, h);
    if (fs >= 0.5) {
        d.shape.e = h;  // a rectangle from the top to the excavation level
        const double ka = std::tan(QUARTER_PI - (friction / soil) / 2.0);
        d.p11 = SAND_FACTOR * gamma * h * (ka * ka);
    } else {
        const double stability = gamma * h / c;
        if (stability >= SOFT_CLAY_STABILITY) {
            d.shape = quarter_ramp_shape(h, 0.75 * h, 0.0);
        } else {
            d.shape = quarter_ramp_shape(h, 0.5 * h, 0.25 * h);
        }
        d.p11 = gamma * h - c - c;
    }
    d.p11 = d.p11 * ep.FMOD[1];
    return d;
}

namespace {

// The diagram stands on the wall from its top (depth 0) down to the excavation level. A row of a
// backfill that stands above the top of the wall lies off it, and so does every row when the
// excavation level lies at or above the top of the wall: the diagram gives such rows nothing
// (its ramps would give them negative pressures, or none at all where a ramp has no length).
bool on_diagram(double z, double h) {
    return z >= 0.0 && h > 0.0;
}

// Row of a diagram under option 3: columns 2 and 11 from the diagram, the load column 12 the
// effective pressure with the surcharge and the water.
void take_fhwa_row(PressureRow& row, const ApparentDiagram& d, double h) {
    const double z = row.COL[COL_DEPTH];
    const bool on = on_diagram(z, h);
    row.COL[COL_TOTAL] = on ? diagram_value(d.shape, d.p2, z) : 0.0;
    row.COL[COL_EFFECTIVE] = on ? diagram_value(d.shape, d.p11, z) : 0.0;
    row.COL[COL_LOAD] = row.COL[COL_EFFECTIVE] + row.COL[COL_SURCHARGE] + row.COL[COL_WATER];
}

// Row of a diagram under options 5 and 6, for the surface pressure's active part `surface`
// (SIGV KA FMOD at the top): columns 2 and 11 from the diagram, the surface part in column 9 in
// proportion, the rest of the effective pressure in column 7, no water; the load is the
// effective pressure with the surcharge.
void take_trapezoid_row(PressureRow& row, const ApparentDiagram& d, double surface, double h) {
    const double z = row.COL[COL_DEPTH];
    const bool on = on_diagram(z, h);
    const double pd = on ? diagram_value(d.shape, d.p11, z) : 0.0;
    row.COL[COL_TOTAL] = on ? diagram_value(d.shape, d.p2, z) : 0.0;
    row.COL[COL_EFFECTIVE] = pd;
    row.COL[COL_SURFACE] = !on || d.p11 == 0.0 ? 0.0 : surface * pd / d.p11;
    row.COL[COL_EARTH] = pd - row.COL[COL_SURFACE];
    row.COL[COL_WATER] = 0.0;
    row.COL[COL_LOAD] = pd + row.COL[COL_SURCHARGE];
}

// Under options 5 and 6 a row below the excavation level carries its water in the earth
// pressure.
void move_water_to_earth(PressureRow& row) {
    row.COL[COL_EARTH] = row.COL[COL_EARTH] + row.COL[COL_WATER];
    row.COL[COL_WATER] = 0.0;
    row.COL[COL_EFFECTIVE] = 0.0;
}

}  // namespace

bool apply_apparent_diagram(const Epcom& ep, const PressureRows& rows, WorkArrays& w,
                            const std::vector<bool>& loaded) {
    const int opt = ep.IOPT_EP;
    if (!has_apparent_diagram(opt)) return true;
    bool finite = true;
    if (rows.rH >= 2) {
        const double patot = rows.sums.PATOT;
        ApparentDiagram d;
        if (opt == 3) {
            d = fhwa_diagram(ep.SUPPORT_LEVELS, ep.H, patot, rows.sums.PAEFF);
        } else if (opt == 5) {
            d = uniform_clay_diagram(ep, ep.INPUT_LAYERS.LTYPE[1], patot);
        } else {
            d = terzaghi_peck_diagram(ep, patot);
        }
        const double surface = ep.SIGV[1] * ep.KA[1] * ep.FMOD[1];
        for (int r = 2; r <= rows.rH; ++r) {
            PressureRow row = stored_row(w, r);
            if (opt == 3) {
                take_fhwa_row(row, d, ep.H);
            } else {
                take_trapezoid_row(row, d, surface, ep.H);
            }
            // Only the rows that load a station must have a value.
            const bool loads = r < static_cast<int>(loaded.size()) && loaded[r];
            if (loads &&
                !(std::isfinite(row.COL[COL_TOTAL]) && std::isfinite(row.COL[COL_EFFECTIVE]))) {
                finite = false;
            }
            store_row(w, r, row);
        }
    }
    if (opt == 3) return finite;
    for (int r = rows.rH + 1; r <= rows.rows; ++r) {
        PressureRow row = stored_row(w, r);
        move_water_to_earth(row);
        store_row(w, r, row);
    }
    return finite;
}

}  // namespace korvan
