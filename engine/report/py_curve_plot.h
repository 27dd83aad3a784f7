// The p-y records of the plot file: the count record of a problem's curves, and per curve its
// head record and one record per point; and the curve count of the curve file, as the standard
// error stream shows it.
#pragma once

#include "include/py_curves.h"

namespace korvan {

// The unit system and the number of curves that follow.
void write_curve_plot_count(int ch, int iunits, int count);
// A user curve of the input: its station and its number of points.
void write_curve_plot_station(int ch, int station, int npt);
// A curve read back from the curve file: its depth below the top of the wall and its number of
// points; a problem of generated curves alone writes them in a fixed layout.
void write_curve_plot_depth(int ch, double depth, int npt);
void write_generated_curve_plot_depth(int ch, double depth, int npt);
// One point: the deflection and the resistance.
void write_curve_plot_point(int ch, double y, double p);
// The points of curve c of the table as they stand, resistances before the increment.
void write_curve_plot_points(int ch, const PyCurveTable& t, int c);
// The number of curves in the curve file.
void write_curve_count_notice(int ch, int count);

}  // namespace korvan
