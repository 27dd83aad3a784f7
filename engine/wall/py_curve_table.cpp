#include "engine/wall/py_curve_table.h"

#include "include/nearest.h"

namespace korvan {

CurvePoint scaled_point(double y, double p, double pmcurve, double ymcurve) {
    return {y * ymcurve, p * pmcurve};
}

void set_user_curve(PyCurveTable& t, int c, int ista, int npt, double h, double xexc) {
    // At or below the excavation a curve blends with the next one.
    t.CONTD[c] = static_cast<double>(ista) * h >= xexc ? 1 : 0;
    t.FROM[c] = ista + 4;
    t.TO[c] = ista + 4;
    t.NPT[c] = npt;
    t.GENERATED[c] = 0;
}

int user_curve_layout(const PyCurveTable& t, int c) {
    const int before = c > 1 ? t.CONTD[c - 1] : 0;
    return t.CONTD[c] + 2 * before + 1;
}

void set_user_point(PyCurveTable& t, int c, int k, CurvePoint pt, double h) {
    t.Y[c][k] = pt.ym;
    t.P[c][k] = pt.pm * h;
}

void keep_user_curve(PyUserCurves& u, int c, int ista, int npt) {
    u.KU[c] = ista;
    u.NU[c] = npt;
}

void keep_user_point(PyUserCurves& u, PyCurveTable& t, int c, int k, CurvePoint pt) {
    u.PM[c][k] = pt.pm;
    u.YM[c][k] = pt.ym;
    t.Y[c][k] = pt.ym;
    t.P[c][k] = pt.pm;
}

void set_file_user_curve(PyCurveTable& t, int c, int station, int npt) {
    t.NPT[c] = npt;
    t.FROM[c] = station + 4;
    t.TO[c] = station + 4;
    t.CONTD[c] = 1;
    t.GENERATED[c] = 0;
}

int generated_station(double depth, double h) {
    const double at = depth / h;
    return nearest(at);  // the least integer for a depth beyond them or NaN
}

namespace {

// One generated station block joined into one curve of 33 points for both directions: rows
// 1-17 of p and y (1-based) are the excavation side, rows 18-34 the backfill side. The backfill
// side comes first in reverse order with its deflections negated, then the excavation side's
// points 2 to 17 with their resistances negated. Y and P are 1-based.
void join_generated_curve(const double* p, const double* y, double* Y, double* P) {
    for (int k = 1; k <= 17; ++k) {
        Y[k] = -y[35 - k];
        P[k] = p[35 - k];
    }
    for (int k = 18; k <= JOINED_POINTS; ++k) {
        Y[k] = y[k - 16];
        P[k] = -p[k - 16];
    }
}

}  // namespace

void set_generated_curve(PyCurveTable& t, int c, int station, const double* p, const double* y) {
    t.FROM[c] = station + 4;
    t.TO[c] = station + 4;
    t.CONTD[c] = 1;
    t.NPT[c] = JOINED_POINTS;
    t.GENERATED[c] = 1;
    join_generated_curve(p, y, t.Y[c], t.P[c]);
}

void scale_by_increment(PyCurveTable& t, int c, double h) {
    for (int k = 1; k <= t.NPT[c]; ++k) t.P[c][k] = t.P[c][k] * h;
}

}  // namespace korvan
