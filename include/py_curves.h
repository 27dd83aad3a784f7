// The soil springs of the wall: the p-y curves that the solution linearises, the curves entered
// by the user as they are handed to the p-y generator, and the p-multiplier table for closely
// spaced wall elements. Every table is 1-based (row, curve or point 0 is not used) and keeps its
// contents from one problem, and one call, to the next.
#pragma once

#include <limits>

namespace korvan {

// Room of the tables.
constexpr int MAX_PY_CURVES = 200;    // curves of PY_CURVE_TABLE
constexpr int MAX_PY_POINTS = 34;     // points of one curve
constexpr int PY_READ_POINTS = 36;    // points of the reading buffer of one curve
constexpr int GENERATED_ROWS = 34;    // rows of a generated station block: 17 per side
constexpr int JOINED_POINTS = 33;     // points of a generated curve once both sides are joined
constexpr int MAX_USER_CURVES = 263;  // curves of PY_USER_CURVES
constexpr int MAX_PMULT_ROWS = 51;    // rows of PMULT_TABLE
// The first and the last station that a curve can take: its slot, station + 4, must lie in the
// station arrays' first slot or below and stay an integer.
constexpr int FIRST_PY_STATION = -3;
constexpr int LAST_PY_STATION = std::numeric_limits<int>::max() - 8;

// The p-y curves of the solution. The curve count is RUN_STATE.NCURVES: set by every path that
// makes curves, otherwise kept from the previous problem of the call. Per curve c: NPT points,
// CONTD (1: blended with the next curve over the slots between them, 0: acts at its own slot),
// FROM and TO (the curve's slot, station + 4; always equal), GENERATED (1: a curve generated
// from the soil layers, whose end points are the soil's ultimate or residual resistance, so that
// beyond its first and its last point the resistance stays at that point's value; 0: a curve of
// the input or a soil-movement curve, whose first and last segments extend beyond its ends), and
// the points Y ascending with P the resistance per station (resistance per unit length times the
// increment h).
struct PyCurveTable {
    int NPT[MAX_PY_CURVES + 1] = {};
    int CONTD[MAX_PY_CURVES + 1] = {};
    int FROM[MAX_PY_CURVES + 1] = {};
    int TO[MAX_PY_CURVES + 1] = {};
    int GENERATED[MAX_PY_CURVES + 1] = {};
    double Y[MAX_PY_CURVES + 1][MAX_PY_POINTS + 1] = {};
    double P[MAX_PY_CURVES + 1][MAX_PY_POINTS + 1] = {};
};
inline PyCurveTable PY_CURVE_TABLE;

// The user curves as the p-y generator writes them back to PY_CURVE_FILE ahead of its own
// curves: per curve c = 1..NPY the station KU, the point count NU, and the points with the
// curve's multipliers applied (PM resistance per unit length, YM deflection). The curve count
// NPY is CONTROL.NPY, which the soil-movement curves of earth-pressure option 4 replace by
// their own number.
struct PyUserCurves {
    int KU[MAX_USER_CURVES + 1] = {};
    int NU[MAX_USER_CURVES + 1] = {};
    double PM[MAX_USER_CURVES + 1][MAX_PY_POINTS + 1] = {};
    double YM[MAX_USER_CURVES + 1][MAX_PY_POINTS + 1] = {};
};
inline PyUserCurves PY_USER_CURVES;

// Reduction factors for closely spaced wall elements (records I12): rows i = 1..count of depth
// PMX, p-factor PMF and y-factor YMF. The row count is held twice, one copy for the report of
// the generator (NPMULT_ECHO) and one for its lookups (NPMULT_LOOKUP); IPMFORM = 1 applies the
// spacing rule as well as the table.
struct PmultTable {
    int IPMFORM = 0;
    int NPMULT_ECHO = 0;
    int NPMULT_LOOKUP = 0;
    double PMX[MAX_PMULT_ROWS + 1] = {};
    double PMF[MAX_PMULT_ROWS + 1] = {};
    double YMF[MAX_PMULT_ROWS + 1] = {};
};
inline PmultTable PMULT_TABLE;

// Record I19 of a user curve as read: the station, the number of points and the curve's
// multipliers.
struct UserCurveRecord {
    int ISTA = 0;
    int NPT = 0;
    double PMCURVE = 1.0;
    double YMCURVE = 1.0;
};
// A point record after record I19: deflection y and resistance p, as entered.
struct UserCurvePoint {
    double y = 0.0;
    double p = 0.0;
};
// A generated station's block of PY_CURVE_FILE as read: the depth below the top of the wall and
// a count, which is not used, then the 34 rows j p y, the excavation side's 17 points and the
// backfill side's, in p[1..34] and y[1..34] of the reading buffer of one curve.
struct GeneratedBlock {
    double depth = 0.0;
    int count = 0;
    double p[PY_READ_POINTS + 1] = {};
    double y[PY_READ_POINTS + 1] = {};
};

// The p-y records as they were last read, in this problem or an earlier one of the process: a
// value that a record leaves out keeps what it was in the record of its kind before. Record I19
// (its multipliers preset to 1.0 at the start of every problem) and the point record after it;
// of PY_CURVE_FILE the count record, the record KU NU of a user curve and the generated block.
struct PyRecordsRead {
    UserCurveRecord CURVE;
    UserCurvePoint POINT;
    int NTOT = 0;
    int KU = 0;
    int NU = 0;
    GeneratedBlock BLOCK;
};
inline PyRecordsRead PY_RECORDS_READ;

}  // namespace korvan
