// The pressure table of a generated problem and PRESSURE_TABLE_FILE.
#pragma once

namespace korvan {

// Builds the pressure table from the sub-layers, stresses and coefficients of EPCOM in the work
// arrays, rewrites the rows above the excavation level with the apparent-pressure diagram of
// options 3, 5 and 6, and writes every row to PRESSURE_TABLE_FILE after the count of the rows the
// driver takes (down to the wall tip).
void PDIAG();

}  // namespace korvan
