// Readers of a problem's pressure table into the work arrays: the specified table of the input
// (record I13) and the generated table read back from PRESSURE_TABLE_FILE.
#pragma once

#include "include/work_arrays.h"

namespace korvan {

// What a reader of a table found.
struct PressureRowsRead {
    bool fits = true;  // false: the count is beyond the rows of the work arrays (nothing stored)
    int count = 0;     // the row count read
};

// The number of rows the work arrays hold (0 when they are not allocated).
int work_rows(const WorkArrays& w);

// Record I13: NAP. The count is stored in w.NAP when it fits the arrays (a negative count as 0).
PressureRowsRead read_specified_row_count(WorkArrays& w);
// Record I13, row i: APDEPTH APPRESS into W03(i) and W02(i).
void read_specified_row(WorkArrays& w, int i);

// PRESSURE_TABLE_FILE on channel 8: the row count, then the first NAP rows of thirteen values
// into W03, W02, W18, W17, W16, W15, W11, W10, W13, W12, W09, W08, W07 (columns 1 to 13), as
// written; the file is closed after them. A count beyond the rows of the arrays is not stored
// and no row is read.
PressureRowsRead read_pressure_table_file(WorkArrays& w);

}  // namespace korvan
