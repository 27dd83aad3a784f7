// The p-y curves of a problem as the solution takes them into PY_CURVE_TABLE: user curves of
// the input at their stations, blended with the next one at or below the excavation; user curves
// kept for the p-y generator; and the curves that the generator wrote, read back, with the two
// sides of a generated station joined into one curve.
#pragma once

#include "include/py_curves.h"

namespace korvan {

// A point of a user curve as the table takes it: its deflection and resistance times the
// multipliers of the curve.
struct CurvePoint {
    double ym;
    double pm;
};
CurvePoint scaled_point(double y, double p, double pmcurve, double ymcurve);

// User curve c of the input alone at station ista with npt points: at its own slot, blended
// with the next curve when it lies at or below the excavation xexc (depth ista * h).
void set_user_curve(PyCurveTable& t, int c, int ista, int npt, double h, double xexc);
// The layout of curve c's echo line: 1 above the excavation, 2 the first curve at or below it,
// 3 or 4 the curves after that.
int user_curve_layout(const PyCurveTable& t, int c);
// Point k of user curve c of the input alone, its resistance per station (times h).
void set_user_point(PyCurveTable& t, int c, int k, CurvePoint pt, double h);

// User curve c kept for the generator: its station and point count in PY_USER_CURVES, and point
// k there and in the table, without the increment (which the read-back applies).
void keep_user_curve(PyUserCurves& u, int c, int ista, int npt);
void keep_user_point(PyUserCurves& u, PyCurveTable& t, int c, int k, CurvePoint pt);

// Curve c of the curve file that stands for a user (or soil-movement) curve: its station and
// point count; its points stay in the table as they are.
void set_file_user_curve(PyCurveTable& t, int c, int station, int npt);
// The station of a generated curve at a depth below the top of the wall: the nearest one.
int generated_station(double depth, double h);
// Generated curve c at a station: the station block p, y joined into one curve of 33 points,
// marked as generated (its resistance held at its end values beyond its first and last point).
void set_generated_curve(PyCurveTable& t, int c, int station, const double* p, const double* y);

// Curve c's resistances from per unit length to per station.
void scale_by_increment(PyCurveTable& t, int c, double h);

}  // namespace korvan
