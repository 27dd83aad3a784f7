// Table 4 of the station model: the rows of the wall sections, the loads, the stiffnesses and
// the anchors placed onto the stations of the wall by linear interpolation over each row's range.
#pragma once

#include "include/epcom.h"
#include "include/station_table.h"
#include "include/stations.h"

namespace korvan {

// The six columns of a table row, in the order the echo prints them.
enum Column : int { COL_EI = 0, COL_Q, COL_S, COL_T, COL_R, COL_P, NCOLUMNS };

// One row of the table: IC (1 the range ends with this row, 2 it continues to the next), the
// station range and the six column values as they are added (the axial load of a load row
// already with its sign reversed).
struct TableRow {
    int IC = 0;
    int FROM = 0;
    int TO = 0;
    double V[NCOLUMNS] = {};
};

// The columns that a list of rows adds into: the wall sections only EI, the load rows Q, T and
// P, the stiffness and anchor rows Q, S, T, R and P.
struct ColumnSet {
    bool on[NCOLUMNS] = {};
};
ColumnSet wall_section_columns();
ColumnSet load_columns();
ColumnSet stiffness_columns();

// What is carried from one row of a list to the next: the CONTD (IC - 1) of the previous row and
// the start station and values of a continued range. Every list starts fresh.
struct RangeState {
    long long prev_contd = 0;  // IC - 1 of a row may lie beyond the range of an integer
    int start = 0;
    double start_values[NCOLUMNS] = {};
    // The range that the last placed row chose (for the report of a range out of place).
    int range_start = 0;
    int range_end = 0;
};

// v = IC + 2 * CONTD of the previous row: 1 a range of its own, 2 the row opens a continued
// range, 3 it closes one, 4 it continues one. Any other code has no effect on the stations and
// is given as 0, however far IC lies from 1 and 2.
int range_code(const RangeState& st, int ic);

// The CONTD that the echo of a row prints, IC - 1; an IC at the lower end of the integers keeps
// its value, which no more fits the echo's three columns than IC - 1 would.
int contd_of(int ic);

enum class Placement {
    Placed,       // the range was added
    Opened,       // a continued range was opened: nothing added yet
    NoEffect,     // a range code other than 1 to 4
    NotInOrder,   // the range ends above its start
    OutsideWall,  // the range reaches beyond stations -3 .. N+3
};

// Places one row: chooses its range by its range code, adds the values interpolated linearly
// from the start to the end of the range into the chosen columns, halves the two end stations of
// a range of more than one station, and keeps the row's CONTD for the next row. Nothing is added
// when the range is out of order or reaches beyond the stations -3 .. nincr+3.
Placement place_row(RangeState& st, StationData& sd, const TableRow& row, const ColumnSet& cols,
                    int nincr);

// The row as the table adds it: the read row's range and its Q, S, T and R, with the axial
// column's value p; the list's columns decide which of the values count.
TableRow table_row(const LastTableRow& row, double p);

// The EI that the table holds so far at a station (0 outside the stations -3 .. nincr+3).
double ei_at(const StationData& sd, int station, int nincr);

// The couple value T/(2h) of a load row (h2 = 2h), 0 for a row without couple.
double couple_value(double t, double h2);

// A row that is the first (or the last) of its list sets the depth of the top (or of the lowest)
// support level, from * h, when it is a point row (from = to); the depth is not turned into feet.
void note_support_row(SupportLevels& levels, bool first, bool last, int from, int to, double h);

// The support levels of the wall: the load rows, the stiffness rows, the tie-backs and the
// struts (a negative count means none), point rows or not.
int support_row_count(int nload, int nstiff);

// The sum of all six columns at station N+1 and of EI, T, R and P at station N+2: anything but
// exactly zero means that the table placed something beyond the bottom of the wall.
double table_sum_beyond_end(const StationData& sd, int nincr);

// The station of a depth given as wall sections and anchors enter it: in feet in English units
// (the increment in inches), otherwise in the input length unit.
int depth_station(double depth, double hincr, int iunits);

}  // namespace korvan
