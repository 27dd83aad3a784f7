// The iteration monitoring table of the monitor file: its heading and one row per iteration.
#pragma once

namespace korvan {

// Two empty records, the title "ITERATION MONITORING" and the three header lines.
void write_monitor_header(int ch);
// One iteration: its number, the stations changed by more than the tolerance, the largest
// change and the deflections of stations 0 to 3.
void write_monitor_row(int ch, int iter, int nchange, double maxchange, const double* W);

}  // namespace korvan
