#include "engine/input/station_table_records.h"

#include "engine/input/anchor_records.h"
#include "engine/input/text_records.h"
#include "engine/report/problem_echo.h"
#include "engine/report/station_table_echo.h"
#include "engine/wall/anchors.h"
#include "engine/wall/station_table.h"
#include "include/anchors.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/sections.h"
#include "include/station_table.h"
#include "include/stations.h"

namespace korvan {

namespace {

// The values of the table row being read.
struct RowRead {
    int IC = 0;
    int FROM = 0;
    int TO = 0;
    double Q = 0.0;
    double S = 0.0;
    double T = 0.0;
    double R = 0.0;
    double P = 0.0;
};
// Kept for the life of the process on purpose, not rebuilt per row or per problem: the free-format
// reader leaves an item as it was where a record gives a null value or ends early with a slash,
// and such a row takes that value from the row read before it (of this list, of an earlier list
// or of an earlier problem). An anchor row leaves its own values here as well. Only the readers
// of this file use it.
RowRead ROW;

// The EI that the table holds so far at a station (0 off the wall).
double ei_at(int station) {
    if (!station_on_wall(station, WALL.NINCR)) return 0.0;
    return STATION_DATA.EI[slot_of(station)];
}

// Echoes a row in the layout of its range code and places it; a range out of order or off the
// wall ends the run.
StepEnd echo_and_place(RangeState& st, const TableRow& row, const ColumnSet& cols, double ei,
                       double q, double s, double t, double r, double p) {
    const int v = range_code(st, row.IC);
    write_station_table_row(CH_REPORT, v, row.FROM, row.TO, contd_of(row.IC), ei, q, s, t, r, p);
    switch (place_row(st, STATION_DATA, row, cols, WALL.NINCR)) {
        case Placement::NotInOrder:
            write_stations_not_in_order(CH_REPORT);
            return StepEnd::EndAnalysis;
        case Placement::OutsideWall:
            write_table_range_outside_wall(CH_REPORT, st.range_start, st.range_end);
            return StepEnd::EndAnalysis;
        default:
            return StepEnd::Go;
    }
}

// The row read as the table adds it, with the axial column's value p; the list's columns decide
// which of the values count.
TableRow table_row(double p) {
    TableRow row;
    row.IC = ROW.IC;
    row.FROM = ROW.FROM;
    row.TO = ROW.TO;
    row.V[COL_Q] = ROW.Q;
    row.V[COL_S] = ROW.S;
    row.V[COL_T] = ROW.T;
    row.V[COL_R] = ROW.R;
    row.V[COL_P] = p;
    return row;
}

bool point_row() {
    return ROW.FROM == ROW.TO;
}
double row_depth() {
    return static_cast<double>(ROW.FROM) * WALL.HINCR;
}

}  // namespace

StepEnd place_wall_section_rows() {
    if (CONTROL.NSECT > MAX_WALL_SECTIONS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    RangeState st;
    const ColumnSet cols = wall_section_columns();
    for (int c = 1; c <= CONTROL.NSECT; ++c) {
        // A cross section without a row of its own in SECEI (a nonlinear one numbered beyond
        // the rows) starts from zero stiffness, as a nonlinear row of a fresh process does.
        const int i = WALLSEC.ISEC[c];
        const bool has_row = i >= 1 && i <= MAX_SECEI;
        const double top_ei = has_row ? SECEI.IT[i] * SECEI.ET[i] : 0.0;
        const double bottom_ei = has_row ? SECEI.IB[i] * SECEI.EB[i] : 0.0;

        TableRow top;
        top.IC = 2;
        top.FROM = depth_station(WALLSEC.XTOP[c], WALL.HINCR, CONTROL.IUNITS);
        top.TO = top.FROM;
        top.V[COL_EI] = top_ei;
        StepEnd e = echo_and_place(st, top, cols, top_ei, 0.0, 0.0, 0.0, 0.0, 0.0);
        if (e != StepEnd::Go) return e;

        TableRow bottom;
        bottom.IC = 1;
        bottom.TO = depth_station(WALLSEC.XBOT[c], WALL.HINCR, CONTROL.IUNITS);
        bottom.FROM = bottom.TO;
        bottom.V[COL_EI] = bottom_ei;
        e = echo_and_place(st, bottom, cols, bottom_ei, 0.0, 0.0, 0.0, 0.0, 0.0);
        if (e != StepEnd::Go) return e;
    }
    return StepEnd::Go;
}

StepEnd read_load_rows() {
    // Record I9: NLOAD.
    int nload = NLOAD;
    read_list(CH_INPUT, nload);
    if (nload > MAX_LOAD_ROWS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    NLOAD = nload;
    RangeState st;
    const ColumnSet cols = load_columns();
    for (int r = 1; r <= NLOAD; ++r) {
        // Record I9, one per load row: IC FROM TO Q T P.
        read_list(CH_INPUT, ROW.IC, ROW.FROM, ROW.TO, ROW.Q, ROW.T, ROW.P);

        COUPLE_TABLE.STA[r] = ROW.FROM;
        COUPLE_TABLE.C[r] = ROW.T == 0.0 ? 0.0 : ROW.T / WALL.H2;

        if (r == 1 && point_row()) EPCOM.SUPPORT_LEVELS.SUP_TOP = row_depth();
        if (r == NLOAD && point_row()) EPCOM.SUPPORT_LEVELS.SUP_LOW = row_depth();

        // The axial column holds the load with its sign reversed.
        const StepEnd e = echo_and_place(st, table_row(-ROW.P), cols, ei_at(ROW.FROM), ROW.Q, 0.0,
                                         ROW.T, 0.0, ROW.P);
        if (e != StepEnd::Go) return e;
    }
    return StepEnd::Go;
}

StepEnd read_stiffness_and_anchor_rows() {
    // Record I10: NSTIFF.
    int nstiff = RUN_STATE.NSTIFF;
    read_list(CH_INPUT, nstiff);
    // The anchor counts are added in 64 bits: two counts of the control record may each be as
    // large as an integer holds.
    const long long anchors = static_cast<long long>(tieback_count()) + strut_count();
    if (nstiff > MAX_STIFFNESS_ROWS || anchors > MAX_ANCHORS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    RUN_STATE.NSTIFF = nstiff;
    const int rows = nstiff > 0 ? nstiff : 0;
    EPCOM.SUPPORT_LEVELS.SUP_COUNT = rows + tieback_count() + strut_count();
    const int count = EPCOM.SUPPORT_LEVELS.SUP_COUNT;

    RangeState st;
    const ColumnSet cols = stiffness_columns();
    AnchorTable& a = ANCHOR_TABLE;
    for (int r = 1; r <= count; ++r) {
        if (r <= rows) {
            // Record I10, one per stiffness row: FROM TO IC S R.
            read_list(CH_INPUT, ROW.FROM, ROW.TO, ROW.IC, ROW.S, ROW.R);
            RESTRAINT_TABLE.FROM[r] = ROW.FROM;
            RESTRAINT_TABLE.TO[r] = ROW.TO;
            RESTRAINT_TABLE.S[r] = ROW.S;
            RESTRAINT_TABLE.R[r] = ROW.R;
            ROW.Q = 0.0;
        } else {
            // Record I10, the tie-back rows, then the strut rows (read by the anchor reader).
            const int j = r - rows;
            const StepEnd e = read_anchor_row(j, j > tieback_count());
            if (e != StepEnd::Go) return e;
            ROW.IC = 1;
            ROW.FROM = a.STA[j];
            ROW.TO = a.STA[j];
            ROW.Q = a.LOAD[j];
            ROW.S = a.SPRING[j];
            ROW.R = 0.0;
        }
        ROW.T = 0.0;
        ROW.P = 0.0;

        if (r == 1 && point_row()) EPCOM.SUPPORT_LEVELS.SUP_TOP = row_depth();
        if (r == rows && point_row()) EPCOM.SUPPORT_LEVELS.SUP_LOW = row_depth();
        if (r == count && point_row()) EPCOM.SUPPORT_LEVELS.SUP_LOW = row_depth();

        const StepEnd e = echo_and_place(st, table_row(ROW.P), cols, ei_at(ROW.FROM), ROW.Q, ROW.S,
                                         ROW.T, ROW.R, ROW.P);
        if (e != StepEnd::Go) return e;
    }
    return StepEnd::Go;
}

StepEnd read_station_table() {
    write_station_table_heading(CH_REPORT);
    StepEnd e = place_wall_section_rows();
    if (e != StepEnd::Go) return e;
    e = read_load_rows();
    if (e != StepEnd::Go) return e;
    return read_stiffness_and_anchor_rows();
}

}  // namespace korvan
