// Walls set up in the shared areas for the tests of the solution, without any file: one
// elastic cross section over the whole wall, no load, no spring, no condition.
#pragma once

#include <vector>

#include "engine/wall/station_model.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"
#include "include/sections.h"
#include "include/soil_layers.h"
#include "include/solution.h"
#include "include/stations.h"

namespace korvan::testing {

// A wall of n increments h in SI units with the flexural rigidity ei at stations 0 to n (the
// imaginary stations beyond the ends carry none), iterated up to maxit times.
inline void set_elastic_wall(int n, double h, double ei, int maxit) {
    CONTROL = Control{};
    CONTROL.IUNITS = 2;
    CONTROL.NSECT = 1;
    WALL = Wall{};
    WALL.NINCR = n;
    WALL.HINCR = h;
    WALL.YMAX = 1.0e30;
    WALL.TOL = 1.0e-12;
    WALL.MAXIT = maxit;
    derive_wall_constants(WALL);

    WALLSEC.XTOP[1] = 0.0;
    WALLSEC.XBOT[1] = n * h;
    WALLSEC.ISEC[1] = 1;
    SECTION_TABLES.SECHDR[1][SECHDR_COL::IPROP] = 0;
    SECTION_TABLES.SECPROP[1][SECPROP_COL::EQDIAM] = 1.0;
    SECEI.IT[1] = ei;
    SECEI.ET[1] = 1.0;
    SECEI.IB[1] = ei;
    SECEI.EB[1] = 1.0;
    SOIL_LAYERS.WA = 0.0;

    STATION_DATA = StationData{};
    for (int j = 4; j <= n + 4; ++j) STATION_DATA.EI[j] = ei;
    SPEC_COND = SpecCond{};
    for (int j = 1; j <= n + 7; ++j) SPEC_COND.K[j] = 1;
    DEFL_HISTORY = DeflHistory{};
    RECURSION_COEFFS = RecursionCoeffs{};
    RUN_STATE.NCURVES = 0;
}

// A specified condition m of kind kspec at a station (codes as the input sets them).
inline void specify(int m, int kspec, int station, double y, double slope) {
    SPEC_COND.STA[m] = station;
    SPEC_COND.YSPEC[m] = y;
    SPEC_COND.SSPEC[m] = slope;
    set_condition_codes(kspec, slot_of(station), m, SPEC_COND);
}

// A straight p-y curve c of modulus k (force per length squared) at a station, blended with its
// neighbours: p = -k y per unit length, held per station as -k h y.
inline void straight_curve(int c, int station, double k, double h) {
    PyCurveTable& t = PY_CURVE_TABLE;
    t.NPT[c] = 2;
    t.CONTD[c] = 1;
    t.FROM[c] = slot_of(station);
    t.TO[c] = slot_of(station);
    t.Y[c][1] = -100.0;
    t.P[c][1] = k * h * 100.0;
    t.Y[c][2] = 100.0;
    t.P[c][2] = -k * h * 100.0;
}

// The monitoring rows of a solution kept in a list, in the order the iteration hands them on.
class MonitorRows final : public MonitorSink {
  public:
    void take(const MonitorRow& row) override { rows.push_back(row); }
    std::vector<MonitorRow> rows;
};

}  // namespace korvan::testing
