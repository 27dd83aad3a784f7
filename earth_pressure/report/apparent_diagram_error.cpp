/*
 * Writes the message that ends a run: the diagram's name, then the inputs it was formed from,
 * stopping after the free height when the option uses no support levels.
 */
#include "earth_pressure/report/apparent_diagram_error.h"

#include <string_view>

#include "earth_pressure/report/depth_line.h"
#include "engine/records/text_records.h"

namespace korvan {

namespace {

std::string_view diagram_name(int iopt_ep) {
    // Options 5 and 6 have their own names; 3 and any other code fall through to the FHWA name, so
    // a new option needs a test here.
    if (iopt_ep == 5) return "(ANCHORED WALLS IN UNIFORM CLAY LAYER)";
    if (iopt_ep == 6) return "(ANCHORED WALLS, TERZAGHI AND PECK)";
    return "(ANCHORED WALLS, FHWA)";
}

}  // namespace

void write_diagram_without_value(int ch, int iopt_ep, double h, const SupportLevels& sup) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- THE APPARENT-PRESSURE DIAGRAM ',A,' HAS NO FINITE VALUE')",
              {diagram_name(iopt_ep)});
    write_depth_line(ch, "('     FREE HEIGHT OF WALL          = ',1P,E10.3,A3)", h);
    // The Terzaghi and Peck diagrams take no support levels.
    if (iopt_ep == 6) return;
    write_fmt(ch, "('     NUMBER OF SUPPORT LEVELS     = ',I10)", {sup.SUP_COUNT});
    write_depth_line(ch, "('     DEPTH OF THE TOP SUPPORT     = ',1P,E10.3,A3)", sup.SUP_TOP);
    write_depth_line(ch, "('     DEPTH OF THE LOWEST SUPPORT  = ',1P,E10.3,A3)", sup.SUP_LOW);
}

}  // namespace korvan
