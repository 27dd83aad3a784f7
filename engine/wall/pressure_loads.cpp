#include "engine/wall/pressure_loads.h"

#include <cmath>

#include "earth_pressure/station_rows.h"
#include "earth_pressure/surcharge.h"
#include "include/epcom.h"
#include "include/widened_constants.h"

namespace korvan {

namespace {

// A W18 of exactly 0 in a plotted row is written as this (single precision widened).
constexpr double ZERO_PRESSURE_MARK = static_cast<double>(1.0E-7f);
// The deflections of a soil-movement curve: the outer limits in English units and otherwise,
// and the divisors of the unit width for the inner points.
constexpr double ENGLISH_LIMIT = 40.0;
constexpr double OTHER_LIMIT = 1.0;
constexpr double SECOND_POINT = 80.0;  // y2 = -(3 b / 80)
constexpr double THIRD_POINT = 10667.0;
constexpr double FIFTH_POINT = 357.0;

}  // namespace

void take_specified_row(WorkArrays& w, int i, double h) {
    w.W18[i] = w.W02[i];
    w.W02[i] = w.W02[i] * h;
}

void add_specified_surcharges(WorkArrays& w, double h, double ep_width) {
    for (int i = 1; i <= w.NAP; ++i) {
        SURCHG(w.W03[i]);
        w.W17[i] = EPCOM.SURCH_RESULT * ep_width;
        w.W02[i] = (w.W18[i] + w.W17[i]) * h;
    }
}

void scale_generated_rows(WorkArrays& w, double xexc, const SoilLayers& soil,
                          SoilBlockWidths& widths) {
    for (int i = 1; i <= w.NAP; ++i) {
        if (w.W03[i] > xexc) widths.EP_WIDTH = soil.WP;
        const double f = widths.EP_WIDTH;
        w.W08[i] = w.W08[i] * f;
        w.W02[i] = w.W08[i];
        for (std::vector<double>* c :
             {&w.W18, &w.W17, &w.W16, &w.W15, &w.W11, &w.W10, &w.W13, &w.W12, &w.W09, &w.W07}) {
            (*c)[i] = (*c)[i] * f;
        }
    }
}

int generated_print_step(int iunits, int nap) {
    if (nap > 50 && iunits == 1) return 6;
    if (nap > 50 && iunits == 2) return 4;
    return 1;
}

int first_shown_row(int nap) {
    return nap >= 1 ? 1 : 0;
}

int next_shown_row(int i, int nap, int step) {
    if (i >= nap) return 0;
    const long long next = static_cast<long long>(i) + step;
    return next <= nap ? static_cast<int>(next) : nap;
}

void multiply_loads_by_increment(WorkArrays& w, double h) {
    for (int i = 1; i <= w.NAP; ++i) w.W02[i] = w.W02[i] * h;
}

void mark_plot_row(WorkArrays& w, int i, bool specified, double h) {
    if (w.W18[i] == 0.0) w.W18[i] = ZERO_PRESSURE_MARK;
    if (specified) w.W08[i] = w.W02[i] / h;
}

void clear_pressure_column(WorkArrays& w) {
    for (int i = 1; i <= w.NAP; ++i) w.W01[i] = 0.0;
}

bool table_reaches_below_wall(const WorkArrays& w, double h, int nincr) {
    if (w.NAP < 1) return false;
    return w.W03[w.NAP] / h >= static_cast<double>(nincr) + 3.5;
}

int last_table_station(const WorkArrays& w, double h) {
    if (w.NAP < 1) return -1;
    return station_of_depth(w.W03[w.NAP] / h);
}

void add_station_loads(StationData& sd, const WorkArrays& w, double h, int nincr,
                       int soil_movement) {
    // Stations below N + 3 have no slot; a table reaching them does not get here.
    const int last = last_loaded_station(w.W03, w.NAP, h, nincr);
    double value = 0.0;  // the value of the station before
    visit_loaded_stations(w.W03, w.NAP, h, last, [&](int s, double x, int i) {
        if (i == 1) {
            // At the first depth the row's value; above it the table gives nothing.
            value = w.W03[1] == x ? w.W02[1] : 0.0;
        } else if (i > 1) {
            value = w.W02[i - 1] +
                    (w.W02[i] - w.W02[i - 1]) * (x - w.W03[i - 1]) / (w.W03[i] - w.W03[i - 1]);
        }
        if (s <= soil_movement) return;  // a soil-movement curve, or station ke
        sd.Q[slot_of(s)] = sd.Q[slot_of(s)] + value;
    });
}

int soil_movement_station(double xexc, double h) {
    return station_of_depth(xexc / h) + 1;
}

int soil_movement_curve_count(const WorkArrays& w, double h, int ke) {
    const long long visited = static_cast<long long>(last_table_station(w, h)) + 1;
    long long count = static_cast<long long>(ke) - 1;
    if (visited < count) count = visited;
    return count > 0 ? static_cast<int>(count) : 0;
}

double soil_movement_spacing_ratio(double wa, double wp, double current) {
    const double r = wp > 0.0 ? wa / wp : current;
    return r > 1.0 ? r : 1.0;
}

SoilMovementWall soil_movement_wall(double spacing_ratio, const SoilBlockWidths& widths,
                                    double width, int iunits) {
    SoilMovementWall wall;
    wall.english = iunits == 1;
    wall.continuous = spacing_ratio < CONTINUOUS_RATIO && widths.STRIP_WIDTH_FLAG == 1;
    wall.width = width;
    wall.strip_width = widths.STRIP_WIDTH;
    wall.b = wall.continuous ? widths.STRIP_WIDTH : width;
    return wall;
}

double soil_movement_modulus(const SoilLayers& soil, double x) {
    const int n = soil.NLAYER < MAX_SOIL_LAYERS ? soil.NLAYER : MAX_SOIL_LAYERS;
    if (n < 1) return 0.0;
    int k = n;
    for (int j = n; j >= 1; --j) {
        if (x < soil.ZTOP[j] + soil.THICK[j]) k = j;
    }
    return std::trunc(soil.TOP[k].KPY);
}

void soil_movement_curve(const WorkArrays& w, int i, double x, double k,
                         const SoilMovementWall& wall, double* y, double* p) {
    const double c3 = w.W18[i];
    const double c4 = w.W17[i];
    const double c5 = w.W16[i];
    const double c6 = w.W15[i];
    const double b = wall.b;
    const double limit = wall.english ? ENGLISH_LIMIT : OTHER_LIMIT;
    y[1] = -limit;
    y[2] = -(3.0 * b / SECOND_POINT);
    y[3] = -(b / THIRD_POINT);
    y[4] = 0.0;
    y[5] = b / FIFTH_POINT;
    y[6] = limit;
    // The third point: the subgrade modulus times depth and width, over the deflection of the
    // unit strip (for a continuous wall) or of the wall's own width, from the at-rest value.
    double p3 = 0.0;
    if (wall.continuous) {
        const double s = wall.strip_width;
        p3 = (k * (x * wall.width)) * (-(s / THIRD_POINT)) / (-s) + c6;
    } else {
        p3 = k * (x * wall.width) / THIRD_POINT + c6;
    }
    if (p3 > c5) p3 = 1.5 * c6;
    if (c6 >= p3) p3 = 1.5 * c6;
    p[1] = c5;
    p[2] = c5;
    p[3] = p3;
    p[4] = c6;
    p[5] = c3 + c4;
    p[6] = c3 + c4;
}

}  // namespace korvan
