/*
 * Writes the report's echo of the user's p-y curves through Fortran-style layouts. The caller sets
 * the order: the heading once, then for each curve its line, the point header and a row per point.
 * Nothing is kept between calls apart from the point layout. The station message only writes text,
 * so ending the run is left to the caller.
 */
#include "engine/report/py_curve_echo.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/py_curves.h"

namespace korvan {

void write_user_curve_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*     INPUTTED  SOIL RESISTANCE (P-Y) CURVES     *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
}

void write_user_curve_line(int ch, int v, int ista, int contd, double pm, double ym, int npt) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     FROM TO CONTD      P-MULTIPLIER  Y-MULTIPLIER','      POINTS     ')");
    // The three layouts share the column header. Layout 2 leaves TO blank with 4X, and the last
    // one leaves FROM blank with 9X and puts ista under TO. Layout 1 has no 1P, so 1.5 prints as
    // 0.150E+01 there and as 1.500E+00 in the others.
    if (v == 1) {
        write_fmt(ch, "(5X,I4,I4,I3,5X,2E14.3,8X,I4)", {ista, ista, contd, pm, ym, npt});
    } else if (v == 2) {
        write_fmt(ch, "(5X,I4,4X,I3,5X,1P,2E14.3,10X,I3)", {ista, contd, pm, ym, npt});
    } else {
        write_fmt(ch, "(9X,I4,I3,5X,1P,2E14.3,10X,I3)", {ista, contd, pm, ym, npt});
    }
}

void write_point_header(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "(18X,'    Y    ',12X,'   P    ')");
    write_fmt(ch, "(20X,A3,16X,A4,A1,A2)", {u.ULEN3, u.UFRC4, u.USLASH, u.ULEN2});
    write_fmt(ch, "(18X,'---------',12X,'--------')");
}

void write_point_row(int ch, double y, double p) {
    // Built on the first call and kept, since this runs once per point.
    static const KeptLayout row("(17X,1P,E10.3,10X,1P,E10.3)");
    write_fmt(ch, row, {y, p});
}

void write_py_station_outside(int ch, int station) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // Call this for a station already found out of range: whatever is not below FIRST_PY_STATION
    // is reported as below the last station.
    if (station < FIRST_PY_STATION) {
        write_fmt(ch, "('     ERROR STOP -- P-Y CURVE AT STATION ',I11,' ABOVE STATION -3')",
                  {station});
    } else {
        write_fmt(ch, "('     ERROR STOP -- P-Y CURVE AT STATION ',I11,' BELOW STATION ',I10)",
                  {station, LAST_PY_STATION});
    }
}

}  // namespace korvan
