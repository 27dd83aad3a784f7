/*
 * Formats two fatal soil-input messages; stopping the run is left to the caller.
 */
#include "earth_pressure/report/soil_profile_errors.h"

#include <cmath>

#include "earth_pressure/report/depth_line.h"
#include "engine/records/text_records.h"

namespace korvan {

void write_water_table_not_finite(int ch, double zwb, double zwe) {
    // Backfill is tested first and wins if both are infinite or NaN. Excavation is named without a
    // test, so call this only when at least one depth is not finite.
    const bool backfill = !std::isfinite(zwb);
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     ERROR STOP -- DEPTH TO THE WATER TABLE AT ',A,' IS NOT A FINITE NUMBER:',"
              "1P,E12.4)",
              {backfill ? "BACKFILL" : "EXCAVATION", backfill ? zwb : zwe});
}

void write_profile_above_wall_tip(int ch, double bottom, double tip) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_depth_line(ch,
                     "('     ERROR STOP -- THE SOIL LAYERS END AT DEPTH',1P,E10.3,A3,"
                     "' ABOVE THE WALL TIP AT',1P,E10.3,A3)",
                     bottom, tip);
}

}  // namespace korvan
