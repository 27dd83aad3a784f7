// Echo of Table 4 under "STIFFNESS AND LOAD DATA".
#pragma once

namespace korvan {

// The heading, the legend, the column line and the units line.
void write_station_table_heading(int ch);

// One row as read, in the layout of its range code v (1 a range of its own, 2 opening a
// continued range: no TO, 3 or 4 closing or continuing one: no FROM). The six values are EI, Q,
// S, T, R and P.
void write_station_table_row(int ch, int v, int from, int to, int contd, double ei, double q,
                             double s, double t, double r, double p);

// The end of a run whose table row ranges over stations beyond -3 .. N+3.
void write_table_range_outside_wall(int ch, int from, int to);

// The end of a run whose table holds something at station N+1 or N+2.
void write_table_data_beyond_end(int ch);

}  // namespace korvan
