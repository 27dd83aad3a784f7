// The station table's records kept for the result tables: the couples of the load rows, the
// stiffness rows and the last row read. The support levels that the table also gives are kept in
// EPCOM.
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

// The values of the table row last read (a load row of record I9, a stiffness row of record
// I10) or placed (a tie-back or strut row), kept for the life of the process on purpose, not
// rebuilt per row or per problem: the free-format reader leaves an item as it was where a record
// gives a null value or ends early with a slash, and such a row takes that value from the row
// before it (of its list, of an earlier list or of an earlier problem).
struct LastTableRow {
    int IC = 0;
    int FROM = 0;
    int TO = 0;
    double Q = 0.0;
    double S = 0.0;
    double T = 0.0;
    double R = 0.0;
    double P = 0.0;
};
inline LastTableRow LAST_TABLE_ROW;

}  // namespace korvan
