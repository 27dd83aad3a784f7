/*
 * Writes the curve records of the plot file and the curve count notice. A reader depends on the
 * order: count record, then for each curve its head record and as many points as that head
 * announces. The generated-curve head has a fixed layout; the others go through write_list.
 */
#include "engine/report/py_curve_plot.h"

#include "engine/records/text_records.h"

namespace korvan {

void write_curve_plot_count(int ch, int iunits, int count) {
    write_list(ch, {iunits, count});
}

void write_curve_plot_station(int ch, int station, int npt) {
    write_list(ch, {station, npt});
}

void write_curve_plot_depth(int ch, double depth, int npt) {
    write_list(ch, {depth, npt});
}

void write_generated_curve_plot_depth(int ch, double depth, int npt) {
    write_fmt(ch, "(1X,F10.2,1X,I5)", {depth, npt});
}

void write_curve_plot_point(int ch, double y, double p) {
    write_list(ch, {y, p});
}

void write_curve_plot_points(int ch, const PyCurveTable& t, int c) {
    // Curves and points are numbered from 1; a curve with NPT 0 writes no records.
    for (int k = 1; k <= t.NPT[c]; ++k) write_curve_plot_point(ch, t.Y[c][k], t.P[c][k]);
}

void write_curve_count_notice(int ch, int count) {
    write_list(ch, {count});
}

}  // namespace korvan
