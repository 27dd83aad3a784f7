/*
 * Writes the heading above the points of a sand station, in one of two forms chosen by
 * v.continuous: a continuous wall shows the single value ps, any other station shows pst and psd
 * side by side. Only the depth and the angle are converted here, so CONTROL, UNIT_LABELS and
 * PY_GENERATION must be set before the call.
 */
#include "soil_curves/report/sand_heading.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/py_generation.h"

namespace korvan {

void write_sand_heading(int ch, const StationValues& v, CurveSide /*side*/) {
    const UnitLabels& u = UNIT_LABELS;
    const double depth = CONTROL.IUNITS == 1 ? v.depth / 12.0 : v.depth;
    // v.phi is in radians; dividing by the same PY_PI that produced it brings the input angle
    // back.
    const double phi_degrees = v.phi * 180.0 / PY_GENERATION.PY_PI;
    const std::string_view force2 = u.UFRC3.first(2);
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    if (v.continuous) {
        write_fmt(ch,
                  "(11X,'DEPTH BELOW GS',2X,'DIAM',3X,'PHI',2X,'GAMMA AVG',4X,'KPY',8X,'A',5X,"
                  "'B',5X,'PC ')");
        write_fmt(ch, "(17X,A2,9X,A2,9X,A3,A1,A2,A2,A1,1X,A3,A1,A2,A2,A1,15X,A2,' /',A2)",
                  {u.UDEPTH2.first(2), u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE,
                   u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE, force2, u.ULEN2});
        // A scale factor holds until the next one, so 0P must come before the A and B factors:
        // under 1P an F field would show 0.88 as 8.80.
        write_fmt(ch, "(10X,F10.2,4X,F7.2,F7.2,1X,1P,E9.2,1X,1P,E9.2,2X,0P,F5.2,1X,F5.2,1P,E9.2)",
                  {depth, v.b, phi_degrees, v.gamma, v.kpy, v.a_factor, v.b_factor, v.ps});
    } else {
        write_fmt(ch,
                  "(11X,'DEPTH BELOW GS',2X,'DIAM',3X,'PHI',2X,'GAMMA AVG',4X,'KPY',8X,'A',5X,"
                  "'B',5X,'PCT',6X,'PCD')");
        write_fmt(ch,
                  "(17X,A2,9X,A2,9X,A3,A1,A2,A2,A1,1X,A3,A1,A2,A2,A1,15X,A2,' /',A2,3X,A2,' /',"
                  "A2)",
                  {u.UDEPTH2.first(2), u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE,
                   u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE, force2, u.ULEN2, force2, u.ULEN2});
        write_fmt(ch, "(10X,F10.2,4X,F7.2,F7.2,1X,1P,E9.2,1X,1P,E9.2,2X,0P,F5.2,1X,F5.2,1P,2E9.2)",
                  {depth, v.b, phi_degrees, v.gamma, v.kpy, v.a_factor, v.b_factor, v.pst, v.psd});
    }
    write_fmt(ch, "()");
    write_fmt(ch, "(38X,'Y',19X,'P')");
    write_fmt(ch, "(38X,A2,15X,A3,A1,A2)", {u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2});
}

}  // namespace korvan
