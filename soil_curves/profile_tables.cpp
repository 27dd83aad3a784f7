#include "soil_curves/profile_tables.h"

#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// A layer reaches the generation limit unless the limit lies at least this far below its
// bottom (a single-precision value).
constexpr double LIMIT_MARGIN = static_cast<double>(1.0e-8f);

// The first input layer whose bottom lies below HFREE (0 when none does). The bottom of layer u
// lies at the top of layer 1 plus the thicknesses of layers 1 to u.
int first_taken_layer() {
    const SoilLayers& s = SOIL_LAYERS;
    double bottom = s.ZTOP[1];
    for (int u = 1; u <= s.NLAYER; ++u) {
        bottom = bottom + s.THICK[u];
        if (bottom > s.HFREE) return u;
    }
    return 0;
}

// The value at depth z on the straight line from v_top at top to v_bottom at bottom.
double on_layer_line(double v_top, double v_bottom, double top, double bottom, double z) {
    return v_top + (v_bottom - v_top) * (z - top) / (bottom - top);
}

}  // namespace

int taken_layer_count() {
    const int first = first_taken_layer();
    return first == 0 ? 0 : SOIL_LAYERS.NLAYER - first + 1;
}

bool build_profile_tables(double z_lim, double gamma_w, double d) {
    if (taken_layer_count() > MAX_PROFILE_LAYERS) return false;
    const SoilLayers& s = SOIL_LAYERS;
    PyLayers& l = PY_LAYERS;
    StrengthCurve& sc = STRENGTH_CURVE;
    GammaCurve& gc = GAMMA_CURVE;
    PyStations& st = PY_STATIONS;

    int k = 0;
    int cut = 0;
    double reached = 0.0;  // depth below HFREE reached so far
    double bottom_abs = s.ZTOP[1];
    for (int u = 1; u <= s.NLAYER; ++u) {
        bottom_abs = bottom_abs + s.THICK[u];
        double t = 0.0;
        if (k == 0) {
            if (bottom_abs <= s.HFREE) continue;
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
        if (z_lim >= bottom + LIMIT_MARGIN) {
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
        const double b = l.PY_LAYER_BOTTOM[k];
        double* z = &st.Z[STATIONS_PER_LAYER * (k - 1)];
        z[1] = top + d;
        z[2] = top + 0.25 * (b - top);
        z[3] = top + 0.5 * (b - top);
        z[4] = top + 0.75 * (b - top);
        z[5] = b - d;
    }
    gc.NGAM = 2 * k;
    l.NPYL = cut != 0 ? cut : k;
    sc.NSTR = 2 * l.NPYL;
    st.NST = STATIONS_PER_LAYER * l.NPYL;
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
    if (nst == 0 || npyl < 1) return;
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
