#include "soil_curves/profile_tables.h"

#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// A layer reaches the generation limit unless the limit lies at least this far below its
// bottom (a single-precision value).
constexpr double LIMIT_MARGIN = static_cast<double>(1.0e-8f);

// A layer from top to bottom holds a station: it has a depth d inside both its boundaries.
bool holds_station(double top, double bottom, double d) {
    return top + d <= bottom - d;
}

// Whether input layer u, with its bottom at the absolute depth bottom_abs, is passed over as the
// first layer of the tables: it ends at or above HFREE, or its part below HFREE is too thin to
// hold a station while a layer follows it, which is then extended up to HFREE as the first layer
// is. A boundary so close below the excavation level counts as lying on it.
bool passed_over_at_top(int u, double bottom_abs, double d) {
    const SoilLayers& s = SOIL_LAYERS;
    if (bottom_abs <= s.HFREE) return true;
    return u < s.NLAYER && !holds_station(0.0, bottom_abs - s.HFREE, d);
}

// The first input layer taken (0 when none is). The bottom of layer u lies at the top of layer 1
// plus the thicknesses of layers 1 to u.
int first_taken_layer(double d) {
    const SoilLayers& s = SOIL_LAYERS;
    double bottom = s.ZTOP[1];
    for (int u = 1; u <= s.NLAYER; ++u) {
        bottom = bottom + s.THICK[u];
        if (!passed_over_at_top(u, bottom, d)) return u;
    }
    return 0;
}

// The stations of a layer from top to b: d inside its top, at its quarter points and d inside
// its bottom, so that each lies within its own layer and off its boundaries. In a layer thinner
// than 4d a quarter point closer than d to a boundary is moved to d inside it, and a depth met
// twice gives one station; a layer thinner than 2d holds no station. Writes z[1..n] in depth
// order and returns n.
int layer_stations(double top, double b, double d, double* z) {
    if (!holds_station(top, b, d)) return 0;
    const double upper = top + d;
    const double lower = b - d;
    const double placed[STATIONS_PER_LAYER] = {upper, top + 0.25 * (b - top), top + 0.5 * (b - top),
                                               top + 0.75 * (b - top), lower};
    int n = 0;
    for (double at : placed) {
        if (at < upper) at = upper;
        if (at > lower) at = lower;
        if (n > 0 && !(at > z[n])) continue;
        n += 1;
        z[n] = at;
    }
    return n;
}

// The value at depth z on the straight line from v_top at top to v_bottom at bottom.
double on_layer_line(double v_top, double v_bottom, double top, double bottom, double z) {
    return v_top + (v_bottom - v_top) * (z - top) / (bottom - top);
}

}  // namespace

int taken_layer_count(double d) {
    const int first = first_taken_layer(d);
    return first == 0 ? 0 : SOIL_LAYERS.NLAYER - first + 1;
}

bool build_profile_tables(double z_lim, double gamma_w, double d) {
    if (taken_layer_count(d) > MAX_PROFILE_LAYERS) return false;
    const SoilLayers& s = SOIL_LAYERS;
    PyLayers& l = PY_LAYERS;
    StrengthCurve& sc = STRENGTH_CURVE;
    GammaCurve& gc = GAMMA_CURVE;
    PyStations& st = PY_STATIONS;

    int k = 0;
    int cut = 0;
    int nst = 0;           // stations placed so far
    double reached = 0.0;  // depth below HFREE reached so far
    double bottom_abs = s.ZTOP[1];
    for (int u = 1; u <= s.NLAYER; ++u) {
        bottom_abs = bottom_abs + s.THICK[u];
        double t = 0.0;
        if (k == 0) {
            if (passed_over_at_top(u, bottom_abs, d)) continue;
            t = bottom_abs - s.HFREE;
        } else {
            t = s.THICK[u];
        }
        k += 1;
        const double top = reached;
        const double bottom = reached + t;
        reached = bottom;
        l.PY_LAYER_TOP[k] = top;
        l.PY_LAYER_TYPES[k] = s.LTYPE[u];
        l.PY_LAYER_KPY[k] = s.TOP[u].KPY;

        const double gam = s.TOP[u].GAM;
        gc.X[2 * k - 1] = top;
        gc.GAM[2 * k - 1] = s.HFREE + top >= s.ZWB ? gam - gamma_w : gam;
        gc.X[2 * k] = bottom;
        gc.GAM[2 * k] = s.HFREE + bottom > s.ZWB ? gam - gamma_w : gam;

        // The layers after the cut one give no strength points and no stations.
        if (cut != 0) continue;
        const LayerValues& vt = s.TOP[u];
        const LayerValues& vb = s.BOTTOM[u];
        sc.POINT[2 * k - 1] = {top, vt.C, vt.PHI, vt.E50, vt.KPY, vt.KOPT};
        StrengthPoint& pb = sc.POINT[2 * k];
        if (z_lim >= bottom + LIMIT_MARGIN && u < s.NLAYER && !holds_station(bottom, z_lim, d)) {
            // The layers below would reach the limit too thin to hold a station: this one is
            // taken down to the limit with its bottom values, as if its bottom lay there.
            pb = {z_lim, vb.C, vb.PHI, vb.E50, vb.KPY, vb.KOPT};
            l.PY_LAYER_BOTTOM[k] = z_lim;
            cut = k;
        } else if (z_lim >= bottom + LIMIT_MARGIN) {
            pb = {bottom, vb.C, vb.PHI, vb.E50, vt.KPY, vb.KOPT};
            l.PY_LAYER_BOTTOM[k] = bottom;
        } else {
            auto at_limit = [&](double v_top, double v_bottom) {
                return on_layer_line(v_top, v_bottom, top, bottom, z_lim);
            };
            pb = {z_lim,
                  at_limit(vt.C, vb.C),
                  at_limit(vt.PHI, vb.PHI),
                  at_limit(vt.E50, vb.E50),
                  at_limit(vt.KPY, vb.KPY),
                  at_limit(vt.KOPT, vb.KOPT)};
            l.PY_LAYER_BOTTOM[k] = z_lim;
            cut = k;
        }
        nst += layer_stations(top, l.PY_LAYER_BOTTOM[k], d, &st.Z[nst]);
    }
    gc.NGAM = 2 * k;
    l.NPYL = cut != 0 ? cut : k;
    sc.NSTR = 2 * l.NPYL;
    st.NST = nst;
    return true;
}

void friction_angles_to_radians() {
    StrengthCurve& sc = STRENGTH_CURVE;
    for (int j = 1; j <= sc.NSTR; ++j) sc.POINT[j].PHI = sc.POINT[j].PHI * PI_SINGLE / 180.0;
}

void assign_stations() {
    PyLayers& l = PY_LAYERS;
    const PyStations& st = PY_STATIONS;
    const int nst = st.NST;
    const int npyl = l.NPYL;
    if (npyl < 1) return;
    if (nst == 0) {
        // Every layer too thin to hold a station: none has a curve.
        for (int j = 1; j <= npyl; ++j) l.PY_LAYER_FIRST[j] = l.PY_LAYER_LAST[j] = 0;
        return;
    }
    const double* z = st.Z;
    const double* b = l.PY_LAYER_BOTTOM;
    l.PY_LAYER_LAST[npyl] = nst;
    int k = 1;
    while (k < npyl && b[k] <= z[1]) {
        l.PY_LAYER_FIRST[k] = 0;
        k += 1;
    }
    l.PY_LAYER_FIRST[k] = 1;
    for (int s = 2; s <= nst; ++s) {
        if (b[k] >= z[s] || k == npyl) continue;
        k += 1;
        while (k < npyl && b[k] < z[s]) {
            l.PY_LAYER_FIRST[k] = 0;
            l.PY_LAYER_LAST[k - 1] = s - 1;
            k += 1;
        }
        l.PY_LAYER_LAST[k - 1] = s - 1;
        l.PY_LAYER_FIRST[k] = s;
    }
    for (int j = k + 1; j <= npyl; ++j) l.PY_LAYER_FIRST[j] = 0;
    for (int j = k; j <= npyl; ++j) l.PY_LAYER_LAST[j] = nst;
}

}  // namespace korvan
