#include "engine/input/problem_records.h"

#include "engine/records/text_records.h"

namespace korvan {

bool station_count_fits(int n) {
    // In 64 bits: n + 7 overflows for the largest counts an integer holds.
    return n >= 0 && static_cast<long long>(n) + 7 <= MAX_SLOTS;
}

bool condition_station_fits(int station, int n) {
    return station >= -1 && station <= n + 2;
}

void read_title(RunState& r) {
    read_text(CH_INPUT, r.TITLE, 70);
}

void read_end_key(RunState& r) {
    read_list(CH_INPUT, r.END_KEY);
}

void read_control_values(Control& c) {
    // I2: IUNITS NSPEC NSECT NCS NPMULT IOPT_EP IOPT_PY NPY NSTAGE NUDEI NTIEB IHINGE NWALES
    //     IWALESUP NSTRUT
    read_list(CH_INPUT, c.IUNITS, c.NSPEC, c.NSECT, c.NCS, c.NPMULT, c.IOPT_EP, c.IOPT_PY, c.NPY,
              c.NSTAGE, c.NUDEI, c.NTIEB, c.IHINGE, c.NWALES, c.IWALESUP, c.NSTRUT);
}

Found read_wall_values(Wall& w) {
    // I3: NINCR HINCR YMAX TOL XEXC WIDTH HWALL MAXIT IRSV1 IRSV2 IADJEI
    read_list(CH_INPUT, w.NINCR, w.HINCR, w.YMAX, w.TOL, w.XEXC, w.WIDTH, w.HWALL, w.MAXIT, w.IRSV1,
              w.IRSV2, w.IADJEI);
    return station_count_fits(w.NINCR) ? Found::Read : Found::BeyondRoom;
}

Found read_condition(SpecCond& sc, int m, int previous, int nincr) {
    // I4: KSPEC ISTA YSPEC SSPEC
    read_list(CH_INPUT, sc.KSPEC, sc.ISTA, sc.YSPEC[m], sc.SSPEC[m]);
    sc.STA[m] = sc.ISTA;
    if (sc.ISTA < previous) return Found::OutOfOrder;
    if (!condition_station_fits(sc.ISTA, nincr)) return Found::OutsideWall;
    return Found::Read;
}

}  // namespace korvan
