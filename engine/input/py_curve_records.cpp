#include "engine/input/py_curve_records.h"

#include "engine/input/py_curve_file.h"
#include "engine/input/text_records.h"

namespace korvan {

namespace {

// The multipliers of the user curve record; a record that leaves them out keeps the last
// curve's values. Preset to 1.0 at the start of every problem.
double PMCURVE = 1.0;
double YMCURVE = 1.0;

}  // namespace

void preset_user_curve_multipliers() {
    PMCURVE = 1.0;
    YMCURVE = 1.0;
}

Found read_curve_record(UserCurveRecord& rec) {
    int ista = 0;
    int npt = 0;
    read_list(CH_INPUT, ista, npt, PMCURVE, YMCURVE);
    rec = {ista, npt, PMCURVE, YMCURVE};
    if (npt > MAX_PY_POINTS) return Found::BeyondRoom;
    if (!py_station_fits(ista)) return Found::OutsideWall;
    return Found::Read;
}

void read_curve_point(double& y, double& p) {
    read_list(CH_INPUT, y, p);
}

Found read_pmult_records(PmultTable& t, int rows) {
    if (rows > MAX_PMULT_ROWS) return Found::BeyondRoom;
    t.NPMULT_ECHO = rows;
    t.NPMULT_LOOKUP = rows;
    if (rows <= 0) return Found::Read;
    read_list(CH_INPUT, t.IPMFORM);
    for (int i = 1; i <= rows; ++i) read_list(CH_INPUT, t.PMX[i], t.PMF[i], t.YMF[i]);
    return Found::Read;
}

}  // namespace korvan
