// The earth-pressure generator: from the soil block of a problem to its pressure table in
// PRESSURE_TABLE_FILE, with the report sections of the sub-layers, coefficients and forces.
#pragma once

namespace korvan {

// Copies the soil block into EPCOM, splits the soil into sub-layers, echoes the input (ending the
// process with stop 1 when no sub-layer starts at the excavation depth, stop 2 when the sub-layers
// do not fit), checks that the soil block gives a table, allocates the work arrays, computes
// stresses, coefficients and forces with their report sections, and builds the pressure table
// with its exchange file. Returns 0, the non-zero status of a failed allocation (nothing follows
// it and no table is written), or EPGEN_NO_TABLE.
int EPGEN();

// The status of a table that cannot be formed: a water table that is not a finite depth, soil
// layers that end above the wall tip, a sub-layer without a real active coefficient, or an
// apparent-pressure diagram without a finite value. Its message is in the report, no table is
// written, and the run ends through END OF ANALYSIS. The statuses of a failed allocation are
// positive.
constexpr int EPGEN_NO_TABLE = -1;

// The steps of EPGEN after the split, in their order.
// The echo of the input and its two stops; replaces the single surcharge by each tabulated one.
void OUTPT();
// False, with its message in the report, when the soil block cannot give the table the wall
// takes: a water table that is not a finite depth, or soil layers that end above the wall tip.
bool soil_block_gives_a_table();
// Wet flags, effective overburden stresses and coefficients, with their tables. False, with its
// message after the tables, when a sub-layer has no real active coefficient.
bool overburden_and_coefficients();
// The active and water forces above the excavation level with their tables, and the net-force
// warning.
void FORCES();
// The pressure table from the sub-layers, stresses and coefficients of EPCOM in the work arrays,
// the rows above the excavation level rewritten with the apparent-pressure diagram of options 3,
// 5 and 6, and every row written to PRESSURE_TABLE_FILE after the count of the rows the driver
// takes (down to the wall tip). Returns 0, or EPGEN_NO_TABLE with its message in the report
// and no file written when the diagram has no finite value.
int PDIAG();

}  // namespace korvan
