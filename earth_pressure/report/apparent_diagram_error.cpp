#include "earth_pressure/report/apparent_diagram_error.h"

#include <string_view>

#include "engine/input/text_records.h"
#include "include/problem.h"

namespace korvan {

namespace {

std::string_view diagram_name(int iopt_ep) {
    if (iopt_ep == 5) return "(ANCHORED WALLS IN UNIFORM CLAY LAYER)";
    if (iopt_ep == 6) return "(ANCHORED WALLS, TERZAGHI AND PECK)";
    return "(ANCHORED WALLS, FHWA)";
}

// A depth after its text: in feet in English units, else in the input length unit.
void write_depth(int ch, std::string_view layout, double depth) {
    const UnitLabels& u = UNIT_LABELS;
    if (CONTROL.IUNITS == 1) {
        write_fmt(ch, layout, {depth / 12.0, u.UDEPTH1.first(3)});
    } else {
        write_fmt(ch, layout, {depth, u.ULEN3});
    }
}

}  // namespace

void write_diagram_without_value(int ch, int iopt_ep, double h, const SupportLevels& sup) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- THE APPARENT-PRESSURE DIAGRAM ',A,' HAS NO FINITE VALUE')",
              {diagram_name(iopt_ep)});
    write_depth(ch, "('     FREE HEIGHT OF WALL          = ',1P,E10.3,A3)", h);
    write_fmt(ch, "('     NUMBER OF SUPPORT LEVELS     = ',I10)", {sup.SUP_COUNT});
    write_depth(ch, "('     DEPTH OF THE TOP SUPPORT     = ',1P,E10.3,A3)", sup.SUP_TOP);
    write_depth(ch, "('     DEPTH OF THE LOWEST SUPPORT  = ',1P,E10.3,A3)", sup.SUP_LOW);
}

}  // namespace korvan
