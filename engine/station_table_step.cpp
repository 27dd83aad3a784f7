// The step of Table 4: the wall-section rows, the load rows (record I9) and the stiffness rows
// followed by the tie-back and strut rows (record I10), each echoed and placed onto the stations
// as it comes; a range out of order or off the wall, or an anchor off the wall, ends the run.
#include "engine/input/anchor_records.h"
#include "engine/input/station_table_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/anchor_echo.h"
#include "engine/report/problem_echo.h"
#include "engine/report/station_table_echo.h"
#include "engine/wall/anchor_springs.h"
#include "engine/wall/table_placement.h"
#include "include/anchors.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/sections.h"
#include "include/station_table.h"
#include "include/stations.h"

namespace korvan {

namespace {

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

// The two rows of every wall section: EI from the top to the bottom of the section.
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

// Record I9: the load count and the load rows, with their couples and support levels.
StepEnd place_load_rows() {
    if (read_load_count() == Found::BeyondRoom) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    LastTableRow& row = LAST_TABLE_ROW;
    RangeState st;
    const ColumnSet cols = load_columns();
    for (int r = 1; r <= NLOAD; ++r) {
        read_load_row(row);
        COUPLE_TABLE.STA[r] = row.FROM;
        COUPLE_TABLE.C[r] = couple_value(row.T, WALL.H2);
        note_support_row(EPCOM.SUPPORT_LEVELS, r == 1, r == NLOAD, row.FROM, row.TO, WALL.HINCR);
        // The axial column holds the load with its sign reversed.
        const StepEnd e = echo_and_place(st, table_row(row, -row.P), cols,
                                         ei_at(STATION_DATA, row.FROM, WALL.NINCR), row.Q, 0.0,
                                         row.T, 0.0, row.P);
        if (e != StepEnd::Go) return e;
    }
    return StepEnd::Go;
}

// Record I10 of tie-back or strut j (is_strut), turned into its station, spring and load; an
// anchor whose station lies off the wall ends the run before the table takes it.
StepEnd take_anchor_row(int j, bool is_strut) {
    AnchorTable& a = ANCHOR_TABLE;
    read_anchor_row(a, j, is_strut);
    convert_anchor(j);
    if (!anchor_station_on_wall(a.STA[j], WALL.NINCR)) {
        const int number = is_strut ? j - tieback_count() : j;
        write_anchor_off_wall(CH_REPORT, is_strut, number, a.STA[j]);
        return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

// Record I10: the stiffness count, the stiffness rows, then the tie-back and strut rows, one
// list.
StepEnd place_stiffness_and_anchor_rows() {
    if (read_stiffness_count() == Found::BeyondRoom) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    const int rows = RUN_STATE.NSTIFF > 0 ? RUN_STATE.NSTIFF : 0;
    // The rows of the list: the stiffness rows, the tie-backs and the struts. (The support
    // levels are counted once the wale records have been read.)
    const int count = support_row_count(0, RUN_STATE.NSTIFF);

    LastTableRow& row = LAST_TABLE_ROW;
    RangeState st;
    const ColumnSet cols = stiffness_columns();
    const AnchorTable& a = ANCHOR_TABLE;
    for (int r = 1; r <= count; ++r) {
        if (r <= rows) {
            read_stiffness_row(row, RESTRAINT_TABLE, r);
        } else {
            // The tie-back rows, then the strut rows; each leaves its values in the row read.
            const int j = r - rows;
            const StepEnd e = take_anchor_row(j, j > tieback_count());
            if (e != StepEnd::Go) return e;
            row.IC = 1;
            row.FROM = a.STA[j];
            row.TO = a.STA[j];
            row.Q = a.LOAD[j];
            row.S = a.SPRING[j];
            row.R = 0.0;
        }
        row.T = 0.0;
        row.P = 0.0;
        note_support_row(EPCOM.SUPPORT_LEVELS, r == 1, r == rows || r == count, row.FROM, row.TO,
                         WALL.HINCR);
        const StepEnd e = echo_and_place(st, table_row(row, row.P), cols,
                                         ei_at(STATION_DATA, row.FROM, WALL.NINCR), row.Q, row.S,
                                         row.T, row.R, row.P);
        if (e != StepEnd::Go) return e;
    }
    return StepEnd::Go;
}

}  // namespace

StepEnd read_station_table() {
    write_station_table_heading(CH_REPORT);
    StepEnd e = place_wall_section_rows();
    if (e != StepEnd::Go) return e;
    e = place_load_rows();
    if (e != StepEnd::Go) return e;
    return place_stiffness_and_anchor_rows();
}

}  // namespace korvan
