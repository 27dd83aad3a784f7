/*
 * Writes the heading of a station in stiff clay without free water; it takes its values from v and
 * its unit labels from UNIT_LABELS, and shows no modulus column.
 */
#include "soil_curves/report/stiff_clay_heading.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_stiff_clay_heading(int ch, const StationValues& v, CurveSide /*side*/) {
    const UnitLabels& u = UNIT_LABELS;
    const double depth = CONTROL.IUNITS == 1 ? v.depth / 12.0 : v.depth;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,'CAVG',4X,'GAMMA AVG',5X,'E50')");
    // The group of five labels repeats for C, CAVG and GAMMA AVG, so the list must keep that
    // order, with UTWO closing the first two and UTHREE the third.
    write_fmt(ch, "(16X,A2,12X,A2,5X,3(A3,A1,A2,A2,A1,1X))",
              {u.UDEPTH2.first(2), u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTWO, u.UFRC3,
               u.USLASH, u.ULEN2, u.UPOW, u.UTWO, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE});
    write_fmt(ch, "(10X,F10.2,5X,F10.3,1P,3E10.2,1P,E12.4)",
              {depth, v.b, v.c, v.ca, v.gamma, v.e50});
    write_fmt(ch, "()");
    write_fmt(ch, "(38X,'Y',19X,'P')");
    write_fmt(ch, "(38X,A2,15X,A3,A1,A2)", {u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2});
}

}  // namespace korvan
