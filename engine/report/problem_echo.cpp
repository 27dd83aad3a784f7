/*
 * Echoes the control, wall and iteration input to the report, and writes the specified conditions
 * and the messages for refused input. The echo functions take their values from the globals
 * CONTROL, RUN_STATE, WALL and UNIT_LABELS, so the problem must be read and the labels set before
 * they are called. Rows of the condition table come as arguments, one call each, after
 * write_spec_heading. Nothing here checks input or stops the run; the message writers return to a
 * caller that must do so.
 */
#include "engine/report/problem_echo.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/stations.h"

namespace korvan {

void write_control_echo(int ch) {
    const Control& c = CONTROL;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*        PROGRAM CONTROL PARAMETERS              *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,'NO OF POINTS FOR SPECIFIED DEFLECTIONS AND SLOPES  = ',I2)", {c.NSPEC});
    write_fmt(ch, "(6X,'NO OF WALL SECTIONS                                = ',I2)", {c.NSECT});
    write_fmt(ch, "(6X,'NO OF CROSS SECTIONS                               = ',I2)", {c.NCS});
    // This switch and the P-Y one below are read from RUN_STATE, not from CONTROL like the counts
    // around them, so both globals must be up to date.
    write_fmt(ch, "(6X,'GENERATE EARTH PRESSURE INTERNALLY                 = ',I2)",
              {RUN_STATE.IGENEP});
    write_fmt(ch, "(6X,'GENERATE SOIL RESISTANCE (P-Y) CURVES INTERNALLY   = ',I2)",
              {RUN_STATE.IGENPY});
    write_fmt(ch, "(6X,'NO OF P-Y MODIFICATION FACTORS FOR GEN. P-Y CURVES = ',I2)", {c.NPMULT});
    write_fmt(ch, "(6X,'NO OF USER-SPECIFIED SOIL RESISTANCE (P-Y) CURVES  = ',I2)", {c.NPY});
    write_fmt(ch, "(6X,'NO OF TIE BACKS                                    = ',I2)", {c.NTIEB});
    write_fmt(ch, "(6X,'NO OF STRUTS/RAKERS                                = ',I2)", {c.NSTRUT});
    // Either kind of anchor counts. With anchors but no hinge model neither branch below runs, and
    // the next record follows the strut count directly.
    const bool anchors = c.NTIEB > 0 || c.NSTRUT > 0;
    if (anchors && c.IHINGE == 1) {
        write_fmt(ch, "(6X,'CONSIDER ZERO MOMENT (AASHTO HINGE MODEL) IN WALL')");
        write_fmt(ch, "(6X,'AT TIE BACK LOCATIONS EXCEPT TOP ONE')");
        write_fmt(ch, "()");
    } else if (!anchors) {
        write_fmt(ch, "()");
    }
}

void write_wall_echo(int ch) {
    const Wall& w = WALL;
    const UnitLabels& u = UNIT_LABELS;
    // English heights are entered in inches and printed in feet.
    const bool english = CONTROL.IUNITS == 1;
    // Only the height is converted. An English wall of 240 with 40 increments of 6 prints a height
    // of 20.000 in feet but an increment length of 6.000 in inches, so the label has to change
    // together with the value.
    const double height = english ? w.HWALL / 12.0 : w.HWALL;
    const std::string_view height_label = english ? u.UDEPTH1.first(3) : u.ULEN3.view();
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,'HEIGHT OF WALL                                     = ',F10.3,A3)",
              {height, height_label});
    write_fmt(ch, "(6X,'NUMBER OF INCREMENTS                               = ',I10)", {w.NINCR});
    write_fmt(ch, "(6X,'INCREMENT LENGTH                                   = ',F10.3,A3)",
              {w.HINCR, u.ULEN3});
}

// Writes its three lines unconditionally; the test on MAXIT is left to the caller.
void write_iteration_limits_echo(int ch) {
    const Wall& w = WALL;
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "(6X,'MAXIMUM ALLOWABLE DEFLECTION                       = ',F10.3,A3)",
              {w.YMAX, u.ULEN3});
    // Exponent form keeps small tolerances readable: 0.00001 prints as 1.000E-05, where the F10.3
    // of the line above would show 0.000.
    write_fmt(ch, "(6X,'DEFLECTION CLOSURE TOLERANCE                       = ',1P,E10.3,A3)",
              {w.TOL, u.ULEN3});
    write_fmt(ch, "(6X,'MAXIMUM NUMBER OF ITERATIONS                       = ',I10)", {w.MAXIT});
}

void write_spec_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*        SPECIFIED DEFLECTIONS AND SLOPES        *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'     STA      CASE       DEFLECTION        SLOPE')");
    write_fmt(ch, "(5X,'                            ',A2,'              RAD')",
              {UNIT_LABELS.UDEPTH2.first(2)});
}

// The case decides which value is real: up to 1 only the deflection, 2 only the slope, anything
// else both. The value that does not apply is never printed; NONE takes its place.
void write_spec_row(int ch, int kspec, int ista, double yspec, double sspec) {
    if (kspec <= 1) {
        // The three layouts share their columns: the deflection fills 31 to 40 and the slope 46 to
        // 55, with NONE placed inside the same ranges. A changed blank count in one layout must be
        // matched in the others.
        write_fmt(ch, "(10X,I3,7X,I2,8X,E10.3,9X,'NONE')", {ista, kspec, yspec});
    } else if (kspec == 2) {
        write_fmt(ch, "(10X,I3,7X,I2,11X,'NONE',8X,E10.3)", {ista, kspec, sspec});
    } else {
        write_fmt(ch, "(10X,I3,7X,I2,3X,5X,E10.3,5X,E10.3)", {ista, kspec, yspec, sspec});
    }
}

void write_empty_table_mark(int ch) {
    write_fmt(ch, "()");
    // The field width pads the single blank to 20; an empty layout would give a record of length
    // zero instead.
    write_fmt(ch, "(A20)", {" "});
}

void write_too_much_data(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     TOO MUCH DATA FOR AVAILABLE STORAGE')");
    // Unlike the ERROR STOP messages below, this one is also followed by two empty records.
    write_fmt(ch, "()");
    write_fmt(ch, "()");
}

void write_stations_not_in_order(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- STATIONS NOT IN ORDER')");
}

void write_too_many_increments(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // The upper limit is worked out from MAX_SLOTS, so the message follows a change of the array
    // size. The check that leads here has to use the same margin of 7.
    write_fmt(ch, "('     ERROR STOP -- NUMBER OF INCREMENTS MUST LIE BETWEEN 0 AND ',I3)",
              {MAX_SLOTS - 7});
}

void write_tolerance_refused(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     ERROR STOP -- DEFLECTION CLOSURE TOLERANCE MUST BE 0 OR A POSITIVE NUMBER')");
}

void write_condition_outside_wall(int ch, int station) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // Uses NINCR from the global WALL, which must already hold the wall of this problem: with 40
    // increments the message gives the range -1 to 42.
    write_fmt(ch,
              "('     ERROR STOP -- SPECIFIED CONDITION AT STATION ',I11,' OUTSIDE -1 TO ',I11)",
              {station, WALL.NINCR + 2});
}

}  // namespace korvan
