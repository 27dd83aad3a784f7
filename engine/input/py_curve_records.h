// Readers of the p-y records of the input: the user curves (record I19 and its point records)
// and the p-multiplier table (records I12).
#pragma once

#include "engine/input/reader_findings.h"
#include "include/py_curves.h"

namespace korvan {

// The multipliers of the user curve records, which a record that leaves them out takes from
// the curve before it: preset to 1.0 at the start of every problem.
void preset_user_curve_multipliers();

// Record I19 as read: the station, the number of points and the curve's multipliers.
struct UserCurveRecord {
    int ISTA = 0;
    int NPT = 0;
    double PMCURVE = 1.0;
    double YMCURVE = 1.0;
};
// Record I19: ISTA NPT PMCURVE YMCURVE. BeyondRoom for more points than a curve holds,
// OutsideWall for a station above the stations of the wall (py_station_fits).
Found read_curve_record(UserCurveRecord& rec);
// One of the NPT records after record I19: y p, as entered.
void read_curve_point(double& y, double& p);

// Records I12: one record IPMFORM, then rows records PMX PMF YMF (depth, p-factor, y-factor),
// read only when rows > 0. Both row counts take rows, also when it is 0 or less. BeyondRoom,
// with nothing read or stored, for more rows than the table holds.
Found read_pmult_records(PmultTable& t, int rows);

}  // namespace korvan
