#include "engine/wall/table_placement.h"

#include <initializer_list>
#include <limits>

#include "include/anchors.h"
#include "include/nearest.h"

namespace korvan {

namespace {

double* column(StationData& sd, int c) {
    switch (c) {
        case COL_EI:
            return sd.EI;
        case COL_Q:
            return sd.Q;
        case COL_S:
            return sd.S;
        case COL_T:
            return sd.T;
        case COL_R:
            return sd.R;
        default:
            return sd.P;
    }
}

ColumnSet columns_of(std::initializer_list<int> list) {
    ColumnSet s;
    for (int c : list) s.on[c] = true;
    return s;
}

// Whether a station lies within the stations -3 .. nincr+3 that the station arrays hold: the
// wall's stations 0 .. nincr and the imaginary stations off either end of it.
bool station_in_arrays(long long station, int nincr) {
    return station >= -3 && station <= static_cast<long long>(nincr) + 3;
}

}  // namespace

ColumnSet wall_section_columns() {
    return columns_of({COL_EI});
}
ColumnSet load_columns() {
    return columns_of({COL_Q, COL_T, COL_P});
}
ColumnSet stiffness_columns() {
    return columns_of({COL_Q, COL_S, COL_T, COL_R, COL_P});
}

int range_code(const RangeState& st, int ic) {
    const long long v = ic + 2 * st.prev_contd;
    return v >= 1 && v <= 4 ? static_cast<int>(v) : 0;
}

int contd_of(int ic) {
    return ic == std::numeric_limits<int>::min() ? ic : ic - 1;
}

Placement place_row(RangeState& st, StationData& sd, const TableRow& row, const ColumnSet& cols,
                    int nincr) {
    const int v = range_code(st, row.IC);
    st.prev_contd = static_cast<long long>(row.IC) - 1;
    // Every row's own stations lie within the arrays, whatever its code: the restraint results go
    // through FROM to TO of every stiffness row as it was read. (A row of code 1 has them as its
    // range, tested below after the order.)
    if (v != 1 && (!station_in_arrays(row.FROM, nincr) || !station_in_arrays(row.TO, nincr))) {
        st.range_start = row.FROM;
        st.range_end = row.TO;
        return Placement::OutsideWall;
    }

    int start = 0;
    const double* v0 = nullptr;
    switch (v) {
        case 2:
            st.start = row.FROM;
            for (int c = 0; c < NCOLUMNS; ++c) st.start_values[c] = row.V[c];
            return Placement::Opened;
        case 1:
            start = row.FROM;
            v0 = row.V;
            break;
        case 3:
        case 4:
            start = st.start;
            v0 = st.start_values;
            break;
        default:
            return Placement::NoEffect;
    }
    const int end = row.TO;
    const double* v1 = row.V;
    st.range_start = start;
    st.range_end = end;

    const long long n = static_cast<long long>(end) - start;
    if (n < 0) return Placement::NotInOrder;
    if (!station_in_arrays(start, nincr) || !station_in_arrays(end, nincr))
        return Placement::OutsideWall;

    const double dn = static_cast<double>(n);
    for (int c = 0; c < NCOLUMNS; ++c) {
        if (!cols.on[c]) continue;
        double* col = column(sd, c);
        if (n == 0) {
            col[slot_of(start)] += v0[c];
            continue;
        }
        for (long long k = 0; k <= n; ++k) {
            const int station = start + static_cast<int>(k);
            col[slot_of(station)] += v0[c] + (v1[c] - v0[c]) * static_cast<double>(k) / dn;
        }
        // The two ends of a range get half their values, so that two ranges that meet at a
        // station add up to one full value there.
        col[slot_of(start)] += -0.5 * v0[c];
        col[slot_of(end)] += -0.5 * v1[c];
    }

    if (v == 4) {
        st.start = row.TO;
        for (int c = 0; c < NCOLUMNS; ++c) st.start_values[c] = row.V[c];
    }
    return Placement::Placed;
}

TableRow table_row(const LastTableRow& row, double p) {
    TableRow t;
    t.IC = row.IC;
    t.FROM = row.FROM;
    t.TO = row.TO;
    t.V[COL_Q] = row.Q;
    t.V[COL_S] = row.S;
    t.V[COL_T] = row.T;
    t.V[COL_R] = row.R;
    t.V[COL_P] = p;
    return t;
}

double ei_at(const StationData& sd, int station, int nincr) {
    if (!station_in_arrays(station, nincr)) return 0.0;
    return sd.EI[slot_of(station)];
}

double couple_value(double t, double h2) {
    return t == 0.0 ? 0.0 : t / h2;
}

void note_support_row(SupportLevels& levels, bool first, bool last, int from, int to, double h) {
    if (from != to) return;
    const double depth = static_cast<double>(from) * h;
    if (first) levels.SUP_TOP = depth;
    if (last) levels.SUP_LOW = depth;
}

int support_row_count(int nload, int nstiff) {
    return (nload > 0 ? nload : 0) + (nstiff > 0 ? nstiff : 0) + tieback_count() + strut_count();
}

double table_sum_beyond_end(const StationData& sd, int nincr) {
    const int j1 = slot_of(nincr + 1);
    const int j2 = slot_of(nincr + 2);
    double sum = sd.EI[j1] + sd.Q[j1] + sd.S[j1] + sd.T[j1] + sd.R[j1] + sd.P[j1];
    sum = sum + sd.EI[j2] + sd.T[j2] + sd.R[j2] + sd.P[j2];
    return sum;
}

int depth_station(double depth, double hincr, int iunits) {
    if (iunits == 1) return nearest(12.0 * depth / hincr);
    return nearest(depth / hincr);
}

}  // namespace korvan
