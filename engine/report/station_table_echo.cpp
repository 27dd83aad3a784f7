/*
 * Echoes the stiffness and load table to the report: a framed title with the legend and column
 * header, then one row per call in the layout chosen by v. Two further messages cover stations
 * outside the wall and data after the table's end. Both return to the caller after writing.
 */
#include "engine/report/station_table_echo.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_station_table_heading(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*        STIFFNESS AND LOAD DATA                 *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,'EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,')");
    write_fmt(ch, "(6X,'S - STIFFNESS OF TRANSVERSE RESISTANCE,')");
    write_fmt(ch, "(6X,'T - TORQUE,              P - AXIAL LOAD,')");
    write_fmt(ch, "(6X,'R - STIFFNESS OF TORSIONAL RESISTANCE.')");
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     FROM TO CONTD     EI         Q        S',"
              "'        T         R         P')");
    // The 16 labels fill the A fields in order, several to a column: five make up the EI unit, and
    // Q and P take one each. The fields have no width, so the length of a label shifts whatever
    // follows it.
    write_fmt(ch, "(18X,A,A,A,A,A,4X,A,4X,A,A,A,3X,A,A,A,2X,A,A,A,4X,A)",
              {u.UFRC4, u.UDASH, u.ULEN2, u.UPOW, u.UTWO, u.UFRC4, u.UFRC4, u.USLASH, u.ULEN2,
               u.ULEN3, u.UDASH, u.UFRC3, u.ULEN3, u.UDASH, u.UFRC3, u.UFRC4});
}

void write_station_table_row(int ch, int v, int from, int to, int contd, double ei, double q,
                             double s, double t, double r, double p) {
    // Layout 2 leaves TO blank and layouts 3 and 4 leave FROM blank; other values print both. All
    // three use 17 columns before EI, so the six numbers line up. A negative such as -1.234E+05
    // fills its ten columns completely.
    if (v == 2) {
        write_fmt(ch, "(5X,I4,4X,I3,1X,1P,6E10.3)", {from, contd, ei, q, s, t, r, p});
    } else if (v == 3 || v == 4) {
        write_fmt(ch, "(9X,I4,I3,1X,1P,6E10.3)", {to, contd, ei, q, s, t, r, p});
    } else {
        write_fmt(ch, "(5X,I4,I4,I3,1X,1P,6E10.3)", {from, to, contd, ei, q, s, t, r, p});
    }
}

void write_table_range_outside_wall(int ch, int from, int to) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // The range allows three stations beyond each end of the wall: with NINCR 100 the message
    // gives -3 to 103.
    write_fmt(ch,
              "('     ERROR STOP -- TABLE 4 STATIONS ',I11,' TO ',I11,"
              "' OUTSIDE STATIONS ',I2,' TO ',I4)",
              {from, to, -3, WALL.NINCR + 3});
}

void write_table_data_beyond_end(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END')");
}

}  // namespace korvan
