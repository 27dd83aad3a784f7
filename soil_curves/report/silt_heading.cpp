/*
 * Writes the heading above the points of a silt station: titles, units and values, then the Y and
 * P titles. The two parts of the resistance, pc and ps, are printed separately and not summed. The
 * unit labels, the unit system and pi are read from globals that must be set first.
 */
#include "soil_curves/report/silt_heading.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/py_generation.h"

namespace korvan {

void write_silt_heading(int ch, const StationValues& v, CurveSide /*side*/) {
    const UnitLabels& u = UNIT_LABELS;
    const double depth = CONTROL.IUNITS == 1 ? v.depth / 12.0 : v.depth;
    const double phi_degrees = v.phi * 180.0 / PY_GENERATION.PY_PI;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // The title of the last column is P, u and the Greek phi of code page 437 (byte 0xED).
    write_fmt(ch,
              "(5X,'DEPTH',6X,'DIAM',6X,'PHI',2X,'GAMMA AVG',4X,'KPY',12X,'A',9X,'B',5X,'Puc',"
              "7X,'Pu\xED')");
    write_fmt(ch, "(7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,2X,A3,A1,A2,A2,A1,23X,A3,A1,A2,4X,A3,A1,A2)",
              {u.UDEPTH2.first(2), u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE, u.UFRC3,
               u.USLASH, u.ULEN2, u.UPOW, u.UTHREE, u.UFRC3, u.USLASH, u.ULEN2, u.UFRC3, u.USLASH,
               u.ULEN2});
    // 0P returns A and B to plain decimals after the E fields, and the second 1P covers both pc
    // and ps, so 516.748 prints as 5.167E+02.
    write_fmt(ch, "(2F10.2,F10.1,1P,E10.3,1X,1P,E10.3,0P,2F10.2,1P,2E10.3)",
              {depth, v.b, phi_degrees, v.gamma, v.kpy, v.a_factor, v.b_factor, v.pc, v.ps});
    write_fmt(ch, "()");
    write_fmt(ch, "(37X,'Y',19X,'P')");
    write_fmt(ch, "(37X,A2,16X,A3,A1,A2)", {u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2});
}

}  // namespace korvan
