// The ends of a run whose soil block leaves the pressure table without the values the wall needs:
// a water table that is not a finite depth, or soil layers that end above the wall tip.
#pragma once

namespace korvan {

// Two empty lines and "ERROR STOP -- DEPTH TO THE WATER TABLE AT BACKFILL (or EXCAVATION) IS NOT
// A FINITE NUMBER:" with the value, for the first of the two depths that is not finite.
void write_water_table_not_finite(int ch, double zwb, double zwe);

// Two empty lines and "ERROR STOP -- THE SOIL LAYERS END AT DEPTH x ABOVE THE WALL TIP AT y"
// (depths in feet in English units).
void write_profile_above_wall_tip(int ch, double bottom, double tip);

}  // namespace korvan
