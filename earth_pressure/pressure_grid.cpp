/*
 * Turns sub-layer thicknesses into whole row counts and places each row at its depth. The counts
 * share one rounding rule per sub-layer, so their row numbers agree only when callers pass the
 * same unit code. Nothing is stored; each call recounts from the profile.
 */
#include "earth_pressure/pressure_grid.h"

#include <climits>

#include "include/nearest.h"

namespace korvan {

namespace {

constexpr int SI_STEPS_PER_METRE = 20;
constexpr int STEPS_PER_UNIT = 1;

// A count of rows kept within the integer range (the work arrays that hold them are far shorter).
int clamped(long long rows) {
    if (rows > INT_MAX) return INT_MAX;
    if (rows < INT_MIN) return INT_MIN;
    return static_cast<int>(rows);
}

// The rows of sub-layers 1..last.
long long rows_of_sublayers(const Epcom& ep, int last, int f) {
    // Summed in 64 bits so that the total cannot wrap before clamped() narrows it.
    long long rows = 0;
    for (int i = 1; i <= last; ++i) rows += sublayer_steps(ep.THICK[i], f);
    return rows;
}

}  // namespace

int grid_steps_per_unit(int iunits) {
    return iunits == 2 ? SI_STEPS_PER_METRE : STEPS_PER_UNIT;
}

int sublayer_steps(double thick, int f) {
    const int n = nearest(static_cast<double>(f) * thick);
    return n > 0 ? n : 0;
}

double grid_depth(const Epcom& ep, int i, int k, int n) {
    return ep.ZTOP[i] + (static_cast<double>(k) * ep.THICK[i]) / static_cast<double>(n);
}

int pressure_row_count(const Epcom& ep, int iunits) {
    if (ep.NL <= 0) return 1;
    const int f = grid_steps_per_unit(iunits);
    // Replaces the last sub-layer's own steps, so a tip above its top takes rows back: 1 + 60 - 20
    // = 41.
    const int tip = nearest(static_cast<double>(f) * (ep.WALL_LENGTH - ep.ZTOP[ep.NL]));
    return clamped(1 + rows_of_sublayers(ep, ep.NL - 1, f) + tip);
}

int grid_row_count(const Epcom& ep, int iunits) {
    return clamped(1 + rows_of_sublayers(ep, ep.NL, grid_steps_per_unit(iunits)));
}

bool profile_reaches_wall_tip(const Epcom& ep, int iunits) {
    return pressure_row_count(ep, iunits) <= grid_row_count(ep, iunits);
}

int excavation_row(const Epcom& ep, int iunits) {
    // With LEXC at 1 the sum is empty, leaving the top row.
    return clamped(1 + rows_of_sublayers(ep, ep.LEXC - 1, grid_steps_per_unit(iunits)));
}

}  // namespace korvan
