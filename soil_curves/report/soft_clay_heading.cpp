/*
 * Writes the heading of a soft-clay station in six records; the last one carries the Y and P
 * titles together with their units.
 */
#include "soil_curves/report/soft_clay_heading.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_soft_clay_heading(int ch, const StationValues& v, CurveSide /*side*/) {
    const UnitLabels& u = UNIT_LABELS;
    const double depth = CONTROL.IUNITS == 1 ? v.depth / 12.0 : v.depth;
    write_fmt(ch, "()");
    write_fmt(ch, "(9X,'DEPTH BELOW GS',7X,'DIAM',8X,'C',7X,'GAMMA AVG',6X,'E50')");
    write_fmt(ch, "(15X,A2,13X,A2,5X,A3,A1,A2,A2,A1,2X,A3,A1,A2,A2,A1)",
              {u.UDEPTH2.first(2), u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTWO, u.UFRC3,
               u.USLASH, u.ULEN2, u.UPOW, u.UTHREE});
    // 1P comes after the two F fields, so the depth and width print unscaled while the E fields
    // get one digit before the point.
    write_fmt(ch, "(8X,F10.2,6X,F10.3,1X,1P,E11.4,1X,1P,E11.4,1X,1P,E12.4)",
              {depth, v.b, v.c, v.gamma, v.e50});
    write_fmt(ch, "()");
    write_fmt(ch, "(37X,'Y,',A2,13X,'P,',A3,A1,A2)", {u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2});
}

}  // namespace korvan
