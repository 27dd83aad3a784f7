// PRESSURE_TABLE_FILE, through which a generated pressure table passes to the driver: a
// free-format record of the row count, then one record per row of thirteen fields 1X, E12.5.
#pragma once

#include "earth_pressure/pressure_rows.h"

namespace korvan {

// The row count NPTS.
void write_pressure_table_count(int ch, int npts);
// One row: its thirteen columns in order, each a blank and 0.ddddd with a signed exponent.
void write_pressure_table_row(int ch, const PressureRow& row);

}  // namespace korvan
