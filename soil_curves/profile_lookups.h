// The lookups through which the soil models read the soil profile at a depth. Depths are below
// the excavation level unless a lookup says otherwise; arguments are taken by reference, as the
// models hold them. A depth beyond a profile ends the process: the lookup notes it in
// PROFILE_STOP (the first such depth) and returns a value that the model may go on with, and the
// generator writes the warnings and stops once the model has returned (see each lookup).
#pragma once

#include "include/py_profile.h"

namespace korvan {

// A column of the strength curve at z: the point at z, or the straight line through the
// points around z (a depth above the first point extends the first segment). Where two points
// share the depth z (a layer boundary) the rule of the lookup applies:
//   CINTP                  the deeper value unless it is below 1.0E-20, then the upper one;
//   PHIINT, KPYINT, E50INT the one value that is not below 1.0E-20, else their mean.
// Beyond the last point CINTP ends the process with stop 1 and PHIINT and KPYINT with a plain
// stop, after their warnings (they return the last point's value meanwhile); E50INT makes no test
// and returns the last point's value.
double CINTP(const double& z);
double PHIINT(const double& z);
double E50INT(const double& z);
double KPYINT(const double& z);
// The rule of E50INT on any column, for the models that read other columns by it.
double strength_value(double StrengthPoint::*column, double z);

// The mean effective unit weight from the excavation-side surface down to z (the trapezoidal
// average of the unit-weight curve): 0 above the surface, the first positive unit weight within
// DZMIN of it. A depth beyond the curve ends the process with stop 4.
double GAMAVG(const double& z);

// The vertical effective stress at z measured from the top of input layer 1, from the soil
// layers themselves: the surface pressure QU, the unit weights of the layers above z, less the
// water in the sand layers below the backfill water table. A depth below the last layer ends the
// process with stop 4 after a warning in the report.
double SIGVZ(const double& z);

// The pressure of the work arrays (column W01 against the depths W03) at z below the top of the
// wall, divided by the increment; 0 when the problem has no work arrays or no rows.
double PAINT(const double& z);

// The width of the wall element, whatever the element and depth.
double WIDTHZ(const int& element, const double& z);

// The mean strength of p-y layer k from its top down to z, from its two strength points: 0 above
// the surface, CINTP(z) within 1.0E-5 below the layer's top point, 0 at or below its bottom point
// within the curve or when its points are less than DZMIN apart. Beyond the whole curve the
// report gets a warning (noted in PROFILE_STOP) and the layer's line is extended.
double CAVGIN(const double& z, const int& k);

}  // namespace korvan
