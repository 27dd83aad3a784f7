// The report tables of the sub-layers' effective overburden stress and earth-pressure
// coefficients, with the notes under the coefficients and the warning on a backfill slope too
// steep for a sand layer.
#pragma once

namespace korvan {

void write_stress_heading(int ch);
// The depth of sub-layer i's top (feet in English units) and its effective overburden stress.
void write_stress_row(int ch, int i);
void write_coefficient_heading(int ch);
// Sub-layer i's active coefficient as computed, its passive and its optional coefficient.
void write_coefficient_row(int ch, int i, double ka);
void write_coefficient_notes(int ch);
void write_slope_warning(int ch);
// The end of a table whose sub-layer i has no real active coefficient under the backfill slope:
// two empty lines, the error stop, the friction angle and the slope (degrees).
void write_coefficient_without_value(int ch, int i, double phi, double betab);

}  // namespace korvan
