// The report's echo of the p-y curves entered by the user, "INPUTTED  SOIL RESISTANCE (P-Y)
// CURVES": the heading, per curve its line and the table of its points.
#pragma once

namespace korvan {

// Two empty lines and the framed title.
void write_user_curve_heading(int ch);
// Two empty lines, the column header, and the curve's line in the layout of v: 1 for a curve
// above the excavation, 2 for the first curve at or below it, 3 or 4 for the curves after that.
void write_user_curve_line(int ch, int v, int ista, int contd, double pm, double ym, int npt);
// An empty line and the Y and P column header with the unit labels.
void write_point_header(int ch);
// One point of a curve, multipliers applied.
void write_point_row(int ch, double y, double p);
// The end of a run whose p-y curve lies above the stations of the wall.
void write_py_station_outside(int ch, int station);

}  // namespace korvan
