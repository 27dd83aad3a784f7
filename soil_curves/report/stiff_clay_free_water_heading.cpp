/*
 * Writes the heading of a station in stiff clay with free water, with both the strength c and the
 * average ca, and the modulus kpy as a last column. Values come ready in v, and only the depth is
 * converted, when IUNITS is 1.
 */
#include "soil_curves/report/stiff_clay_free_water_heading.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_stiff_clay_free_water_heading(int ch, const StationValues& v, CurveSide /*side*/) {
    const UnitLabels& u = UNIT_LABELS;
    const double depth = CONTROL.IUNITS == 1 ? v.depth / 12.0 : v.depth;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "(9X,'DEPTH BELOW GS',6X,'DIAM',8X,'C',9X,'CAVG',4X,'GAMMA AVG',6X,'E50',9X,"
              "'KPY')");
    // The labels are consumed strictly in order, five for each compound unit. E50 has no unit, so
    // blanks fill its column before the unit of KPY.
    write_fmt(ch, "(15X,A2,13X,A2,5X,2(A3,A1,A2,A2,A1,2X),A3,A1,A2,A2,A1,12X,2X,A3,A1,A2,A2,A1)",
              {u.UDEPTH2.first(2), u.ULEN2, u.UFRC3,  u.USLASH, u.ULEN2, u.UPOW,   u.UTWO,  u.UFRC3,
               u.USLASH,           u.ULEN2, u.UPOW,   u.UTWO,   u.UFRC3, u.USLASH, u.ULEN2, u.UPOW,
               u.UTHREE,           u.UFRC3, u.USLASH, u.ULEN2,  u.UPOW,  u.UTHREE});
    write_fmt(ch, "(9X,F10.2,5X,F10.3,3(1X,1P,E10.2),1P,E12.4,1P,E12.5)",
              {depth, v.b, v.c, v.ca, v.gamma, v.e50, v.kpy});
    write_fmt(ch, "()");
    write_fmt(ch, "(38X,'Y',19X,'P')");
    write_fmt(ch, "(38X,A2,15X,A3,A1,A2)", {u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2});
}

}  // namespace korvan
