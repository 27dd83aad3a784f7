/*
 * Writes the result tables of a solved problem: iteration count, station results, restraint
 * results and node reactions. The station table is written whole from the result arrays, while the
 * other two have a heading function to call first and a row function to call once per line. Unit
 * labels come from the shared UNIT_LABELS, so these must be set for the problem beforehand. Column
 * widths in headings and rows are matched by hand, so a change in one needs the same change in the
 * other.
 */
#include "engine/report/results_tables.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

namespace {

// Depths are printed in feet in English units, where the station values are in inches.
double printed_depth(double x, bool english) {
    // An x of 120.0 prints as 10.0 in English units and as 120.0 otherwise. Deflections do not
    // pass through here and keep the unit of the arrays.
    return english ? x / 12.0 : x;
}

}  // namespace

void write_results_heading(int ch, int niter) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     RESULTS')");
    write_fmt(ch, "('     -------')");
    write_fmt(ch, "('     NUMBER OF ITERATIONS : ',I3)", {niter});
}

void write_station_results_table(int ch, const ResultArrays& r, bool english) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch,
              "('   STA I      X         DEFL.       SLOPE     ',"
              "' MOMENT      SHEAR    SOIL_REACT NET_FORCE/STA ','   EI')");
    // The 14 labels fill the A fields strictly in order. Moment, soil reaction and EI are put
    // together from pieces: force, dash and length for moment, with UPOW and UTWO added for EI. A
    // label added or dropped shifts those after it.
    write_fmt(ch, "(12X,A3,9X,A3,10X,'RAD',6X,A3,A1,A2,7X,A4,7X,A3,'/',A2,7X,A4,6X,A3,A1,A2,A2,A1)",
              {u.UDEPTH1.first(3), u.ULEN3, u.UFRC3, u.UDASH, u.ULEN2, u.UFRC4, u.UFRC3, u.ULEN2,
               u.UFRC4, u.UFRC3, u.UDASH, u.ULEN2, u.UPOW, u.UTWO});
    write_fmt(ch,
              "('   ------    ----        ----       -----     ',"
              "' ------      ------    ---------   ---------   ','---------')");
    // The 7E12.3 group takes the seven values after the depth, DEFL to EI; another column needs a
    // higher repeat count and its own header text.
    static const KeptLayout row("(2X,I4,2X,1P,E10.3,1P,7E12.3)");
    // Row i holds station i - 1, because the arrays start at 1 and the stations at 0. With NROWS
    // 101 the table runs from station 0 to 100; with 0 just the header appears.
    for (int i = 1; i <= r.NROWS; ++i) {
        write_fmt(ch, row,
                  {i - 1, printed_depth(r.X[i], english), r.DEFL[i], r.SLOPE[i], r.MOMENT[i],
                   r.SHEAR[i], r.SOIL_REACT[i], r.NET_FORCE[i], r.EI[i]});
    }
}

void write_restraint_heading(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     LATERAL AND ROTATIONAL RESTRAINT RESULTS')");
    write_fmt(ch, "('     ----------------------------------------')");
    write_fmt(ch, "()");
    write_fmt(ch, "('     STA         X             FORCE           MOMENT')");
    // The last two labels are joined by a dash into the moment unit, force first and then length.
    write_fmt(ch, "(15X,A3,14X,A3,11X,A3,'-',A3)", {u.UDEPTH1.first(3), u.UFRC3, u.UFRC3, u.ULEN3});
    write_fmt(ch, "('    -----    ---------       ---------       ---------')");
}

void write_restraint_row(int ch, int station, double x, double force, double moment, bool english) {
    static const KeptLayout row("(3X,I5,2X,1P,E12.3,2X,1P,E15.4,2X,1P,E15.4)");
    // The caller supplies force and moment ready to print; x alone is converted here.
    write_fmt(ch, row, {station, printed_depth(x, english), force, moment});
}

void write_node_reactions_heading(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     NODE REACTIONS')");
    write_fmt(ch, "('     --------------')");
    write_fmt(ch, "()");
    write_fmt(ch, "('     N     STA         X            FORCE    ')");
    write_fmt(ch, "(21X,A3,12X,A3)", {u.UDEPTH1.first(3), u.UFRC3});
    write_fmt(ch, "('   -----  -----    --------    --------------')");
}

void write_node_reaction_row(int ch, int m, int station, double x, double force, bool english) {
    static const KeptLayout row("(1X,I5,2X,I5,2X,1P,E12.3,2X,1P,E15.4)");
    write_fmt(ch, row, {m, station, printed_depth(x, english), force});
}

}  // namespace korvan
