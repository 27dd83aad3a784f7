// The result block of a problem in the plot file.
#pragma once

namespace korvan {

// The header record (plot code, row count, unit system), the station rows of RESULT_ARRAYS and
// the anchor and wale rows of ANCHOR_TABLE as they stand; after a solution warning only the
// header record, with plot code 0 and the row count of the last tables.
void write_plot_block(int plot_code);

}  // namespace korvan
