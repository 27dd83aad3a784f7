// The station table's records kept for the result tables: the couples of the load rows and the
// stiffness rows. The support levels that the table also gives are kept in EPCOM.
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

}  // namespace korvan
