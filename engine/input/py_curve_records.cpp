#include "engine/input/py_curve_records.h"

#include "engine/input/py_curve_file.h"
#include "engine/input/text_records.h"

namespace korvan {

namespace {

// Record I19 and the point record as they were last read. A value that a record leaves out keeps
// what it was for the curve, or the point, before it, in this problem or an earlier one; only
// the multipliers are preset to 1.0 at the start of every problem.
UserCurveRecord CURVE_RECORD;
UserCurvePoint CURVE_POINT;

}  // namespace

void preset_user_curve_multipliers() {
    CURVE_RECORD.PMCURVE = 1.0;
    CURVE_RECORD.YMCURVE = 1.0;
}

Found read_curve_record(UserCurveRecord& rec) {
    UserCurveRecord& r = CURVE_RECORD;
    read_list(CH_INPUT, r.ISTA, r.NPT, r.PMCURVE, r.YMCURVE);
    rec = r;
    if (r.NPT > MAX_PY_POINTS) return Found::BeyondRoom;
    if (!py_station_fits(r.ISTA)) return Found::OutsideWall;
    return Found::Read;
}

UserCurvePoint read_curve_point() {
    read_list(CH_INPUT, CURVE_POINT.y, CURVE_POINT.p);
    return CURVE_POINT;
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
