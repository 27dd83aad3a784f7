/*
 * Writes the generated pressure table: the count first, then one row per call, which the caller
 * must match in number.
 */
#include "earth_pressure/report/pressure_table_file.h"

#include "engine/records/text_records.h"

namespace korvan {

void write_pressure_table_count(int ch, int npts) {
    write_list(ch, {npts});
}

void write_pressure_table_row(int ch, const PressureRow& row) {
    // Columns count from 1, so COL[0] is not written.
    const double* c = row.COL;
    write_fmt(ch, "(13(1X,E12.5))",
              {c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13]});
}

}  // namespace korvan
