#include "earth_pressure/pressure_rows.h"

#include <vector>

#include "earth_pressure/constants.h"
#include "earth_pressure/pressure_grid.h"
#include "earth_pressure/surcharge.h"

namespace korvan {

namespace {

// A pressure in a row is not positive below EP_TOLERANCE; this is the step of its placeholder.
constexpr float PLACEHOLDER_STEP = 1.0E-12f;
// Without a surface pressure of at least this there is no clipped surface part.
constexpr double SURFACE_PRESSURE_GIVEN = static_cast<double>(1.0E-6f);
// The cohesion term is limited when it and the earth pressure with water stay below this.
constexpr double COHESION_LIMIT = static_cast<double>(1.0E-4f);

// The work array of each column: W20 for the depth, then W19, W18, W17, W16, W15, W11, W10, W13,
// W12, W09, W08, W07.
using WorkArray = std::vector<double> WorkArrays::*;
constexpr WorkArray STORE_ARRAY[PRESSURE_COLUMNS + 1] = {
    nullptr,          &WorkArrays::W20, &WorkArrays::W19, &WorkArrays::W18, &WorkArrays::W17,
    &WorkArrays::W16, &WorkArrays::W15, &WorkArrays::W11, &WorkArrays::W10, &WorkArrays::W13,
    &WorkArrays::W12, &WorkArrays::W09, &WorkArrays::W08, &WorkArrays::W07};

double larger(double a, double b) {
    return a > b ? a : b;
}
double smaller(double a, double b) {
    return a < b ? a : b;
}

}  // namespace

bool has_apparent_diagram(int iopt_ep) {
    return iopt_ep == 3 || iopt_ep == 5 || iopt_ep == 6;
}

void store_row(WorkArrays& w, int r, const PressureRow& row) {
    for (int c = 1; c <= PRESSURE_COLUMNS; ++c) (w.*STORE_ARRAY[c])[r] = row.COL[c];
}

PressureRow stored_row(const WorkArrays& w, int r) {
    PressureRow row;
    for (int c = 1; c <= PRESSURE_COLUMNS; ++c) row.COL[c] = (w.*STORE_ARRAY[c])[r];
    return row;
}

double row_placeholder(int r) {
    return static_cast<double>(static_cast<float>(r) * PLACEHOLDER_STEP);
}

PressureRow top_row(const Epcom& ep) {
    const double active = ep.KA[1] * ep.FMOD[1] * ep.SIGV[1];
    const double v = ep.SIGV[1] > 0.0 ? active : 0.0;
    const double surface = ep.IOPT_EP == 5 ? 0.0 : v;
    PressureRow row;
    row.COL[COL_DEPTH] = ep.ZTOP[1];
    row.COL[COL_TOTAL] = active;
    row.COL[COL_SURCHARGE_SURF] = v;
    row.COL[COL_PASSIVE] = ep.KP[1] * ep.FMOD[1] * ep.SIGV[1];
    row.COL[COL_AT_REST] = ep.K0[1] * ep.FMOD[1] * ep.SIGV[1];
    row.COL[COL_SURFACE] = surface;
    row.COL[COL_LOAD] = surface;
    return row;
}

SublayerPressures sublayer_pressures(const Epcom& ep, int i) {
    SublayerPressures s;
    const bool above = i < ep.LEXC;
    const double sigma = above ? ep.SIGV[i] : ep.SIGV[ep.LEXC];
    const double a = ep.KA[i];
    const double F = ep.FMOD[i];
    const double ck = 2.0 * ep.C[i] * ep.SQKA[i];
    const bool wet = ep.WET[i];
    const bool drained = ep.DRAINED[i];
    const double g = drained && wet ? ep.GAM[i] - ep.GAMW : ep.GAM[i];
    const double wd = wet && drained && ep.WATER_FLAG == 1 ? ep.GAMW : 0.0;
    const double wu = wet && !drained ? ep.GAMW : 0.0;
    const double d0 = ep.ZTOP[i] - ep.ZWB;

    s.F = F;
    s.ck = ck;
    s.wet = wet;
    if (above) {
        s.A0 = (a * sigma - ck + wd * d0) * F;
        s.As = (a * g + wd) * F;
    } else if (ep.ZWB > ep.H) {
        s.A0 = (a * sigma - ck) * F;
    } else {
        s.A0 = (a * sigma - ck + wd * (ep.H - ep.ZWB)) * F;
    }
    s.E0 = (a * sigma - ck) * F;
    s.N0 = a * sigma * F;
    // Every row of a sub-layer above the excavation level lies at or above it (its last row at the
    // excavation level itself); the rows of the others lie deeper.
    s.Es = above ? a * F * g - F * wu : 0.0;
    s.W0 = (wd + wu) * d0 * F;
    s.Ws = (wd + wu) * F;
    s.P0 = (ep.KP[i] * sigma + 2.0 * ep.C[i] * ep.SQKP[i] + wd * d0) * F;
    s.R0 = ((2.0 * ep.C[i] + sigma) * ep.K0[i] + wd * d0) * F;
    // Below the excavation level the soil's share keeps its value there, as the active columns
    // do, and only the drained water grows.
    s.Ps = above ? (g * ep.KP[i] + wd) * F : wd * F;
    s.Rs = above ? (g * ep.K0[i] + wd) * F : wd * F;
    s.sp = F * a * ep.SIGV[1];
    s.sc = ep.SIGV[1] < SURFACE_PRESSURE_GIVEN ? 0.0 : larger(0.0, F * (a * ep.SIGV[1] - ck));
    return s;
}

PassedRow pass_row(const Epcom& ep, const SublayerPressures& s, int r, double z, double t,
                   double p) {
    PassedRow out;
    PressureRow& row = out.row;
    double A3 = s.A0 + s.As * t;
    double E7 = s.E0 + s.Es * t;
    double E6 = s.N0 + s.Es * t;
    const double Wt = s.W0 + s.Ws * t;
    const double P5 = s.P0 + s.Ps * t;
    const double R6 = s.R0 + s.Rs * t;

    row.COL[COL_DEPTH] = z;
    row.COL[COL_SURCHARGE] = p;
    row.COL[COL_PASSIVE] = P5 + p;
    row.COL[COL_AT_REST] = R6 + p;
    // Option 3 leaves the surcharge out of the total: its diagram adds it to the load.
    double T = A3 + p;
    if (ep.IOPT_EP == 3) T = (A3 + p) - p;

    // The water in front of the wall, and the part of it that stands in the excavation (it stops
    // growing at the excavation level).
    double ue = 0.0;
    double uc = 0.0;
    if (z > ep.ZWE) {
        ue = (z - ep.ZWE) * ep.GAMW;
        uc = larger(0.0, (smaller(z, ep.H) - ep.ZWE) * ep.GAMW);
    }
    if (s.wet) {
        T = T - s.F * uc;
        A3 = A3 - s.F * uc;
    }
    const double Wn = Wt - s.F * ue;

    const double placeholder = row_placeholder(r);
    if (T < EP_TOLERANCE) T = placeholder;
    if (A3 < EP_TOLERANCE) A3 = placeholder;
    row.COL[COL_TOTAL] = T;

    // Earth pressure in tension: the water takes it up as far as the water reaches.
    double W = Wn;
    if (E7 < EP_TOLERANCE) {
        if (Wn <= EP_TOLERANCE) {
            W = Wn;
        } else if (Wn + E7 >= EP_TOLERANCE) {
            W = Wn + E7;
        } else {
            W = placeholder;
        }
        E7 = placeholder;
    }
    out.T = T;
    out.E7 = E7;

    row.COL[COL_SURCHARGE_SURF] = p + s.sc;
    // The surface part of the earth pressure, as far as the earth pressure reaches.
    double U = E7;
    double E = 0.0;
    if (E7 >= s.sp) {
        U = s.sp;
        E = E7 - s.sp;
    }
    E6 = E6 - s.sp;
    // The cohesion never more than cancels the earth pressure without cohesion and the water.
    double K = -s.F * s.ck;
    const double B = (E6 + Wn) + s.sp;
    if (K < COHESION_LIMIT && K + B < COHESION_LIMIT) K = -B;
    row.COL[COL_COHESION] = K;
    row.COL[COL_LOAD] = W + p + E + U;
    row.COL[COL_ACTIVE] = A3 - s.sc;
    row.COL[COL_EFFECTIVE] = 0.0;
    if (has_apparent_diagram(ep.IOPT_EP)) {
        row.COL[COL_EARTH] = E;
        row.COL[COL_WATER] = W;
        row.COL[COL_SURFACE] = U;
    } else {
        row.COL[COL_EARTH] = E6;
        row.COL[COL_WATER] = Wn;
        row.COL[COL_SURFACE] = s.sp;
    }
    return out;
}

namespace {

// One row into the sums of the active forces (ForceSums): the trapezoid from the row before,
// added when the row lies above the excavation level.
void add_to_sums(ForceSums& sums, const PassedRow& row, bool above_excavation, int iunits) {
    // The nominal step is 1 / (steps per unit): each half sum divided by 20 in SI, by 1 (exactly
    // itself) otherwise.
    const double steps = static_cast<double>(grid_steps_per_unit(iunits));
    const double qt = (sums.previous_T + row.T) / 2.0 / steps;
    const double qe = (sums.previous_E7 + row.E7) / 2.0 / steps;
    if (above_excavation) {
        sums.PATOT += qt;
        sums.PAEFF += qe;
    }
    sums.previous_T = row.T;
    sums.previous_E7 = row.E7;
}

}  // namespace

PressureRows pass_rows(const Epcom& ep, const SurchTable& surcharges, int iunits, WorkArrays& w) {
    PressureRows out;
    const int f = grid_steps_per_unit(iunits);
    store_row(w, 1, top_row(ep));
    int r = 1;
    for (int i = 1; i <= ep.NL; ++i) {
        const int n = sublayer_steps(ep.THICK[i], f);
        if (n == 0) continue;
        const SublayerPressures s = sublayer_pressures(ep, i);
        const bool above = i < ep.LEXC;
        for (int k = 1; k <= n; ++k) {
            ++r;
            const double z = grid_depth(ep, i, k, n);
            const double p = surcharge_pressure(surcharges, ep.H, ep.WALL_LENGTH, z);
            const PassedRow row = pass_row(ep, s, r, z, z - ep.ZTOP[i], p);
            add_to_sums(out.sums, row, above, iunits);
            store_row(w, r, row.row);
        }
        if (above) out.rH = r;
    }
    out.rows = r;
    return out;
}

}  // namespace korvan
