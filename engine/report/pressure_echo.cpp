/*
 * Writes the pressure table's headings and rows for the report, its records for the plot file and
 * the messages for input that cannot be used. Each function formats its arguments and returns;
 * which rows are shown, and in what order the pieces come, is up to the caller. That holds for the
 * ERROR STOP messages too: they only write text, and the caller has to end the run.
 */
#include "engine/report/pressure_echo.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_specified_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    // The title line is 50 columns wide like the rows of asterisks: two asterisks, 8 blanks, 31
    // characters of title and 9 blanks. A new title needs new padding.
    write_fmt(ch, "(6X,'*        SPECIFIED ACTIVE EARTH PRESSURE         *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
}

void write_generated_banner(int ch, int iopt_ep) {
    std::string_view first;
    std::string_view second;
    switch (iopt_ep) {
        case 2:
            first = "* GENERATED TRIANGULAR-DISTRIBUTION ";
            second = "EARTH PRESSURE";
            break;
        case 3:
            first = "* GENERATED TRAPEZOIDAL-DISTRIBUTION ";
            second = "EARTH PRESSURE (ANCHORED WALLS, FHWA)";
            break;
        case 4:
            first = "* EARTH PRESSURE GENERATED ";
            second = " BASED ON SOIL MOVEMENT";
            break;
        case 5:
            first = "* GENERATED TRAPEZOIDAL-DISTRIBUTION ";
            second = "EARTH PRESSURE (ANCHORED WALLS IN UNIFORM CLAY LAYER)";
            break;
        case 6:
            first = "* GENERATED TRAPEZOIDAL-DISTRIBUTION ";
            second = "EARTH PRESSURE (ANCHORED WALLS, TERZAGHI AND PECK)";
            break;
        default:
            // Leaves before the two empty records, so another option adds nothing at all to the
            // report.
            return;
    }
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // A without a width prints the whole text, including the blanks where the two parts meet;
    // option 4 therefore shows two blanks there.
    write_fmt(ch, "(5X,A,A)", {first, second});
}

void write_pressure_column_heading(int ch, std::string_view depth_label) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "(8X,' DEPTH         ACTIVE EARTH PRESSURE')");
    write_fmt(ch, "(9X,A3,17X,A4,A1,A2)", {depth_label, u.UFRC4, u.USLASH, u.ULEN2});
    write_fmt(ch, "(8X,'--------       ------------------------')");
}

void write_pressure_row(int ch, double depth, double pressure) {
    write_fmt(ch, "(5X,1P,E12.5,8X,1P,E12.5)", {depth, pressure});
}

void write_pressure_rows_not_in_order(int ch, int row) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // Names the row and the one before it, so row 5 is reported against row 4; with rows counted
    // from 1, row must be at least 2.
    write_fmt(ch,
              "('     ERROR STOP -- SPECIFIED PRESSURE ROWS NOT IN ORDER: ROW ',I4,"
              "' LIES ABOVE ROW ',I4)",
              {row, row - 1});
}

void write_pressure_plot_count(int ch, int nprint) {
    write_list(ch, {nprint, 1});
}

void write_pressure_plot_row(int ch, const WorkArrays& w, int i, double h) {
    // Nine values in a layout with room for ten keep the row on one line. W02 is divided by h, so
    // h must not be zero.
    write_fmt(ch, "(10(2X,E12.5))",
              {w.W03[i], w.W02[i] / h, w.W08[i], w.W11[i], w.W13[i], w.W09[i], w.W12[i], w.W10[i],
               w.W07[i]});
}

void write_no_pressure_plot(int ch) {
    // One 0 stands where a problem with pressure has its row count, and no second number follows.
    write_list(ch, {0});
}

void write_table_below_wall(int ch, int station, int lowest) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // I11 holds any 32-bit station number, even a large negative one with its sign.
    write_fmt(ch,
              "('     ERROR STOP -- PRESSURE TABLE REACHES STATION ',I11,' BELOW STATION ',I11)",
              {station, lowest});
}

void write_no_work_arrays(int ch, int stat) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- NO STORAGE FOR THE PRESSURE TABLE, ALLOCATION STATUS ',I4)",
              {stat});
}

}  // namespace korvan
