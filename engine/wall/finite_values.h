// The values of a problem that the beam-column solution takes, tested for being finite numbers.
// A value that is not (a NaN or an infinity from the input, or from arithmetic on it such as a
// spring of an anchor of zero length) would spread through the elimination to every deflection;
// the solution stops on it before its first solve instead.
#pragma once

#include "include/py_curves.h"
#include "include/solution.h"
#include "include/stations.h"

namespace korvan {

// The first value that is not a finite number: the increment length h cubed, then slot by slot
// from 1 to n+7 the flexural rigidity, load, spring, couple term, rotational restraint and axial
// load of STATION_DATA. Nothing (kind None) when all are finite.
NonFiniteValue first_non_finite_station_value(int n, double h, const StationData& d);

// The first point of the p-y curves 1..ncurves (each with its NPT points, at most the room of a
// curve) whose deflection or resistance is not a finite number; nothing when all are finite.
NonFiniteValue first_non_finite_curve_point(int ncurves, const PyCurveTable& t);

}  // namespace korvan
