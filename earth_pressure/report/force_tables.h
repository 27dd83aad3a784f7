// The report tables of the sub-layers' active and water forces above the excavation level, and
// the warning on a net active force that is not positive.
#pragma once

namespace korvan {

void write_active_force_heading(int ch);
// PA1 to PA4 of sub-layer i with their depths (feet in English units).
void write_active_force_row(int ch, int i);
void write_water_force_heading(int ch);
// The water forces of sub-layer i, printed positive, with their depths.
void write_water_force_row(int ch, int i);
void write_net_force_warning(int ch);

}  // namespace korvan
