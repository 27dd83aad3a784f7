// Readers of a problem's pressure table into the work arrays: the specified table of the input
// (record I13) and the generated table read back from PRESSURE_TABLE_FILE.
#pragma once

#include "engine/input/reader_findings.h"
#include "include/work_arrays.h"

namespace korvan {

// The number of rows the work arrays hold (0 when they are not allocated).
int work_rows(const WorkArrays& w);

// Record I13: NAP. The count is stored in w.NAP when it fits the arrays (a negative count as 0);
// BeyondRoom, with nothing stored, for more rows than the arrays hold.
Found read_specified_row_count(WorkArrays& w);
// Record I13, row i: APDEPTH APPRESS into W03(i) and W02(i). OutOfOrder when its depth lies above
// the depth of row i - 1 (rows at one depth are in order: a step in the pressure).
Found read_specified_row(WorkArrays& w, int i);

// PRESSURE_TABLE_FILE on channel 8: the row count, then the first NAP rows of thirteen values
// into W03, W02, W18, W17, W16, W15, W11, W10, W13, W12, W09, W08, W07 (columns 1 to 13), as
// written; the file is closed after them. BeyondRoom, with no row read, for a count beyond the
// rows of the arrays.
Found read_pressure_table_file(WorkArrays& w);

}  // namespace korvan
