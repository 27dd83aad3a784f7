// The pressure table of a generated problem and PRESSURE_TABLE_FILE.
#pragma once

namespace korvan {

// Builds the pressure table from the sub-layers, stresses, coefficients and forces of EPCOM in the
// work arrays and writes PRESSURE_TABLE_FILE. Returns 0 when the file is written, or
// EP_TABLE_NOT_BUILT (epgen.h).
int PDIAG();

}  // namespace korvan
