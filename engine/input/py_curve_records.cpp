/*
 * Reads user curves and the p-multiplier table from CH_INPUT; the multipliers are preset before a
 * problem's first curve record.
 */
#include "engine/input/py_curve_records.h"

#include "engine/input/py_curve_file.h"
#include "engine/records/text_records.h"

namespace korvan {

void preset_user_curve_multipliers() {
    PY_RECORDS_READ.CURVE.PMCURVE = 1.0;
    PY_RECORDS_READ.CURVE.YMCURVE = 1.0;
}

Found read_curve_record(UserCurveRecord& rec) {
    UserCurveRecord& r = PY_RECORDS_READ.CURVE;
    read_list(CH_INPUT, r.ISTA, r.NPT, r.PMCURVE, r.YMCURVE);
    // The shared record keeps the multipliers for the next curve; rec gets its copy before the
    // checks, so it is filled even on a refusal.
    rec = r;
    if (r.NPT > MAX_PY_POINTS) return Found::BeyondRoom;
    if (!py_station_fits(r.ISTA)) return Found::OutsideWall;
    return Found::Read;
}

UserCurvePoint read_curve_point() {
    UserCurvePoint& pt = PY_RECORDS_READ.POINT;
    read_list(CH_INPUT, pt.y, pt.p);
    return pt;
}

Found read_pmult_records(PmultTable& t, int rows) {
    if (rows > MAX_PMULT_ROWS) return Found::BeyondRoom;
    t.NPMULT_ECHO = rows;
    t.NPMULT_LOOKUP = rows;
    if (rows <= 0) return Found::Read;
    read_list(CH_INPUT, t.IPMFORM);
    // With rows = 2 this fills elements 1 and 2; later elements keep their old values.
    for (int i = 1; i <= rows; ++i) read_list(CH_INPUT, t.PMX[i], t.PMF[i], t.YMF[i]);
    return Found::Read;
}

}  // namespace korvan
