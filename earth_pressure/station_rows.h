// The rows of a pressure table from which the stations of the wall take their loads. The rows
// 1..rows of a table lie at depths that grow down the table; station s lies at depth s h.
// Stations 1 to the table's last station take a load (station 0 none): the value interpolated
// between the first row whose depth reaches the station's and the row before it; the first row's
// own value at that row's depth and nothing above it; and below the last row the value of the
// station before.
#pragma once

#include <vector>

namespace korvan {

// The first row from `from` on (of rows 1..rows of `depth`) whose depth reaches x, 0 when none
// does. For depths that grow from one call to the next, the search may start at the row the call
// before found: the rows above it lie above the shallower depth already.
int first_row_reaching(const std::vector<double>& depth, int rows, double x, int from = 1);

// A ratio of a depth to the increment as a station number that an int holds: nearest(at), the
// ratio kept within a billion stations either way.
int station_of_depth(double at);

// The last station that takes a load from the table: nearest(depth(rows) / h), but no station
// below nincr + 3, the lowest with a slot; -1 without rows.
int last_loaded_station(const std::vector<double>& depth, int rows, double h, int nincr);

// Visits the stations s = 1..last, at depth x = s h, each with the first row i whose depth
// reaches x (0 when none does): visit(s, x, i).
template <typename Visit>
void visit_loaded_stations(const std::vector<double>& depth, int rows, double h, int last,
                           Visit visit) {
    int from = 1;  // the stations' depths grow with h > 0: each search goes on from the last
    for (int s = 1; s <= last; ++s) {
        const double x = static_cast<double>(s) * h;
        const int i = first_row_reaching(depth, rows, x, from);
        if (h > 0.0 && i != 0) from = i;
        visit(s, x, i);
    }
}

// Rows 1..rows flagged (slot 0 is not used) where the stations of a wall of nincr increments of h
// take their loads from them.
std::vector<bool> loaded_rows(const std::vector<double>& depth, int rows, double h, int nincr);

}  // namespace korvan
