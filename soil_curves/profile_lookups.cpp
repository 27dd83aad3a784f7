#include "soil_curves/profile_lookups.h"

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile_stop.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "include/work_arrays.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// Below this a value of the strength curve counts as not given, at a layer boundary.
constexpr double NOT_GIVEN = 1.0e-20;
// CAVGIN takes CINTP's value this close below the layer's top point (a single-precision value).
constexpr double AT_LAYER_TOP = static_cast<double>(1.0e-5f);

// The repeated-depth rules of the strength lookups.
enum class Boundary {
    Deeper,  // the deeper layer's value when it is given
    Given,   // the value that is given, the mean when both are
};

// Notes the first depth beyond a profile; the generator ends the process on it.
void note_end(ProfileEnd end, double z) {
    ProfileStop& s = PROFILE_STOP;
    if (s.END != ProfileEnd::None) return;
    s.END = end;
    s.Z = z;
}

// The last point's value of a column, which a lookup beyond the curve returns while the end of
// the process is pending.
double last_value(double StrengthPoint::*v) {
    return STRENGTH_CURVE.POINT[STRENGTH_CURVE.NSTR].*v;
}

// Where the strength curve stands at z: the smallest i in 2..n with X(i) >= z, or 0 when there
// is none.
int segment_at(double z) {
    const StrengthCurve& sc = STRENGTH_CURVE;
    for (int i = 2; i <= sc.NSTR; ++i) {
        if (sc.POINT[i].X >= z) return i;
    }
    return 0;
}

// A column at z, with segment i of segment_at (not 0).
double column_at(double StrengthPoint::*v, double z, int i, Boundary rule) {
    const StrengthCurve& sc = STRENGTH_CURVE;
    const StrengthPoint* pt = sc.POINT;
    if (z == pt[sc.NSTR].X) return pt[i].*v;
    if (z == pt[i].X) {
        if (pt[i + 1].X != pt[i].X) return pt[i].*v;
        const double upper = pt[i].*v;
        const double deeper = pt[i + 1].*v;
        if (rule == Boundary::Deeper) return deeper >= NOT_GIVEN ? deeper : upper;
        if (deeper < NOT_GIVEN) return upper;
        if (upper < NOT_GIVEN) return deeper;
        return (upper + deeper) / 2.0;
    }
    const StrengthPoint& a = pt[i - 1];
    const StrengthPoint& b = pt[i];
    return a.*v + (b.*v - a.*v) * (z - a.X) / (b.X - a.X);
}

double friction_column(double StrengthPoint::*v, double z) {
    const int i = segment_at(z);
    if (i == 0) {
        note_end(ProfileEnd::BeyondPhi, z);
        return last_value(v);
    }
    return column_at(v, z, i, Boundary::Given);
}

}  // namespace

double CINTP(const double& z) {
    const int i = segment_at(z);
    if (i == 0) {
        note_end(ProfileEnd::BeyondStrength, z);
        return last_value(&StrengthPoint::C);
    }
    return column_at(&StrengthPoint::C, z, i, Boundary::Deeper);
}

double PHIINT(const double& z) {
    return friction_column(&StrengthPoint::PHI, z);
}

double KPYINT(const double& z) {
    return friction_column(&StrengthPoint::KPY, z);
}

double E50INT(const double& z) {
    return strength_value(&StrengthPoint::E50, z);
}

double strength_value(double StrengthPoint::*column, double z) {
    const int i = segment_at(z);
    if (i == 0) return last_value(column);
    return column_at(column, z, i, Boundary::Given);
}

double GAMAVG(const double& z) {
    const GammaCurve& g = GAMMA_CURVE;
    const int m = g.NGAM;
    const double z0 = PY_LAYERS.PY_LAYER_TOP[1];
    if (z < z0) return 0.0;
    if (z - z0 < PY_GENERATION.DZMIN) {
        for (int j = 1; j <= m; ++j) {
            if (g.GAM[j] > 0.0) return g.GAM[j];
        }
        return g.GAM[m];
    }
    double sum = 0.0;
    for (int i = 2; i <= m; ++i) {
        if (g.X[i] <= z) {
            sum += 0.5 * (g.GAM[i - 1] + g.GAM[i]) * (g.X[i] - g.X[i - 1]) / (z - z0);
            continue;
        }
        if (g.X[i] - g.X[i - 1] < PY_GENERATION.DZMIN) return sum;
        const double gz =
            g.GAM[i - 1] + (g.GAM[i] - g.GAM[i - 1]) * (z - g.X[i - 1]) / (g.X[i] - g.X[i - 1]);
        sum += 0.5 * (g.GAM[i - 1] + gz) * (z - g.X[i - 1]) / (z - z0);
        return sum;
    }
    if (z > g.X[m]) note_end(ProfileEnd::BeyondUnitWeight, z);
    return sum;
}

double SIGVZ(const double& z) {
    const SoilLayers& s = SOIL_LAYERS;
    const double gamma_w = CONTROL.IUNITS == 2 ? SI_WATER : ENGLISH_WATER;
    double bottom_all = 0.0;
    for (int u = 1; u <= s.NLAYER; ++u) bottom_all = bottom_all + s.THICK[u];
    if (z > bottom_all) note_end(ProfileEnd::BeyondSoilLayers, z);

    // The unit weights of the parts of the layers above z, then the water of the layers among
    // them that are buoyant below the water table (sand) and reach below it.
    double sigma = s.QU;
    double top = 0.0;
    for (int u = 1; u <= s.NLAYER && top < z; ++u) {
        const double bottom = top + s.THICK[u];
        sigma += s.TOP[u].GAM * ((z < bottom ? z : bottom) - top);
        top = bottom;
    }
    bool wet_above = false;  // a buoyant layer above has reached below the water table
    top = 0.0;
    for (int u = 1; u <= s.NLAYER && top < z; ++u) {
        const double bottom = top + s.THICK[u];
        const double reach = z < bottom ? z : bottom;  // the deepest point of the part above z
        if (soil_type(s.LTYPE[u]).buoyant_below_water && reach > s.ZWB) {
            // The first such layer takes the water from the table down, whatever lies between.
            sigma -= gamma_w * (wet_above ? reach - top : reach - s.ZWB);
            wet_above = true;
        }
        top = bottom;
    }
    return sigma;
}

double PAINT(const double& z) {
    const WorkArrays& w = WORK_ARRAYS;
    // Rows beyond the arrays' length are never read.
    const int room = static_cast<int>(w.W01.size() < w.W03.size() ? w.W01.size() : w.W03.size());
    const int n = w.NAP < room - 1 ? w.NAP : room - 1;
    if (n < 1) return 0.0;
    const double h = WALL.HINCR;
    const double* x = w.W03.data();
    const double* p = w.W01.data();
    if (x[1] >= z) return p[1] / h;
    if (z >= x[n]) return p[n] / h;
    for (int i = 2; i <= n; ++i) {
        if (x[i] == z) return p[i] / h;
        if (x[i] > z)
            return (p[i - 1] + (p[i] - p[i - 1]) * (z - x[i - 1]) / (x[i] - x[i - 1])) / h;
    }
    return p[n] / h;
}

double WIDTHZ(const int& /*element*/, const double& /*z*/) {
    return PY_GENERATION.PY_WIDTH;
}

double CAVGIN(const double& z, const int& k) {
    if (z < PY_LAYERS.PY_LAYER_TOP[1]) return 0.0;
    const StrengthCurve& sc = STRENGTH_CURVE;
    const StrengthPoint& t = sc.POINT[2 * k - 1];
    const StrengthPoint& b = sc.POINT[2 * k];
    if (z - t.X < AT_LAYER_TOP) return CINTP(z);
    if (!(b.X > z)) {
        if (z <= sc.POINT[sc.NSTR].X) return 0.0;
        PROFILE_STOP.AVERAGE_BEYOND = true;
        PROFILE_STOP.AVERAGE_Z = z;
    }
    if (b.X - t.X < PY_GENERATION.DZMIN) return 0.0;
    const double cz = t.C + (b.C - t.C) * (z - t.X) / (b.X - t.X);
    return (t.C + cz) / 2.0;
}

}  // namespace korvan
