// The station table's records kept for the result tables and for the earth-pressure diagrams:
// the couples of the load rows, the stiffness rows and the support levels.
#pragma once

namespace korvan {

// Room of the tables (rows are numbered from 1; row 0 is not used).
constexpr int MAX_LOAD_ROWS = 50;
constexpr int MAX_STIFFNESS_ROWS = 20;

// The number of load rows of the last problem with wall sections (record I9).
inline int NLOAD = 0;

// Per load row r = 1..NLOAD: the station of the row's couple (its FROM) and the couple value
// T/(2h) (0 for a row without couple). Rows beyond NLOAD keep older values.
struct CoupleTable {
    int STA[MAX_LOAD_ROWS + 1] = {};
    double C[MAX_LOAD_ROWS + 1] = {};
};
inline CoupleTable COUPLE_TABLE;

// Per stiffness row r = 1..NSTIFF (record I10) as read: the station range and the transverse and
// rotational restraint. The row count is RUN_STATE.NSTIFF. Rows beyond it keep older values.
struct RestraintTable {
    int FROM[MAX_STIFFNESS_ROWS + 1] = {};
    int TO[MAX_STIFFNESS_ROWS + 1] = {};
    double S[MAX_STIFFNESS_ROWS + 1] = {};
    double R[MAX_STIFFNESS_ROWS + 1] = {};
};
inline RestraintTable RESTRAINT_TABLE;

// The support levels of the wall for the apparent-pressure diagrams: the number of load,
// stiffness, tie-back and strut rows, the depth of the top support and of the lowest one (input
// length unit). Never reset: a field that a problem does not write keeps the value of the last
// problem that wrote it.
struct SupportLevels {
    int SUP_COUNT = 0;
    double SUP_TOP = 0.0;
    double SUP_LOW = 0.0;
};
inline SupportLevels SUPPORT_LEVELS;

}  // namespace korvan
