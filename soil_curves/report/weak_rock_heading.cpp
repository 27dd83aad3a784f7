/*
 * Writes one station's values as a row under titles and units; each line has its own format, so
 * column widths must change together.
 */
#include "soil_curves/report/weak_rock_heading.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_weak_rock_heading(int ch, const StationValues& v, CurveSide /*side*/) {
    const UnitLabels& u = UNIT_LABELS;
    // Only depth is converted: 108 in prints as 9.00.
    const double depth = CONTROL.IUNITS == 1 ? v.depth / 12.0 : v.depth;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(14X,'DEPTH',5X,'DIAM',7X,'Qu',7X,' Eu ',3X,'GAMMA AVG',6X,'E50',7X,'RQD')");
    write_fmt(ch, "(16X,A2,7X,A2,4X,3(A3,A1,A2,A2,A1,1X),16X,'%')",
              {u.UDEPTH2.first(2), u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTWO, u.UFRC3,
               u.USLASH, u.ULEN2, u.UPOW, u.UTWO, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE});
    // 0P cancels 1P, which would otherwise persist and print an RQD of 30 as 300.000.
    write_fmt(ch, "(10X,F10.2,F10.3,1P,3E10.2,1P,E12.3,0P,F9.3)",
              {depth, v.b, v.c, v.kpy, v.gamma, v.e50, v.rqd});
    write_fmt(ch, "(37X,'Y',19X,'P')");
    write_fmt(ch, "(37X,A2,16X,A3,A1,A2)", {u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2});
}

}  // namespace korvan
