/*
 * Writes the seven records that head a rock station, from values already worked out in v and from
 * UNIT_LABELS, which must be set beforehand.
 */
#include "soil_curves/report/rock_heading.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_rock_heading(int ch, const StationValues& v, CurveSide side) {
    const UnitLabels& u = UNIT_LABELS;
    // Both titles are 21 characters long, the shorter one padded with two blanks, because A takes
    // the width of its text and DIAM must keep its column.
    const char* depth_title =
        side == CurveSide::Excavation ? "DEPTH-EXCAVATION SIDE" : "DEPTH-BACKFILL SIDE  ";
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(17X,A,5X,'DIAM',8X,'C',7X)", {depth_title});
    write_fmt(ch, "(30X,A2,12X,A2,5X,A3,A1,A2,A2,A1,1X)",
              {u.ULEN2, u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2, u.UPOW, u.UTWO});
    write_fmt(ch, "(24X,F10.2,5X,F10.3,1P,E10.1)", {v.depth, v.b, v.c});
    write_fmt(ch, "(38X,'Y',19X,'P')");
    write_fmt(ch, "(38X,A2,15X,A3,A1,A2)", {u.ULEN2, u.UFRC3, u.USLASH, u.ULEN2});
}

}  // namespace korvan
