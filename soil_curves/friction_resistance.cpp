/*
 * Works out the resistance of soil with friction against a wall element and shapes it into a curve
 * of p over y. take_friction_values looks up the soil at a station, wedge_angles turns a friction
 * angle into the terms that the wedge and flow-around formulas take, and station_power_curve fits
 * the curve constants to pu and pm. place_power_points has to follow that fit, because it reads
 * and may rescale ym, yu and yk. The refusal helpers describe values that the formulas cannot
 * take.
 */
#include "soil_curves/friction_resistance.h"

#include <cmath>

#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/ab_coefficients.h"
#include "soil_curves/profile_lookups.h"
#include "soil_curves/station_conditions.h"

namespace korvan {

namespace {

// The power law ends at ym = w/60, the straight part at yu = 3 w/80.
constexpr double YM_WIDTHS = 60.0;
// The last point of the power shape lies this far beyond yu (a single-precision value).
constexpr double BEYOND_YU = static_cast<double>(1.2f);
// Friction angles that the wedge can take lie between these, in degrees.
constexpr double PHI_LEAST = 0.0;
constexpr double PHI_MOST = 90.0;

}  // namespace

const double K0_WEDGE = static_cast<double>(0.4f);

WedgeAngles wedge_angles(double phi, double pi) {
    WedgeAngles w;
    w.phi = phi;
    w.alpha = phi / 2.0;
    w.beta = pi / 4.0 + phi / 2.0;
    w.K0 = K0_WEDGE;
    const double ta = std::tan(pi / 4.0 - phi / 2.0);
    w.Ka = ta * ta;
    const double tb = std::tan(w.beta);
    w.Kp = tb * tb;
    return w;
}

double wedge_resistance(double gamma, double z, double b, const WedgeAngles& w, double ka,
                        double t) {
    // Level ground, t = 0, gives u = 0 and f = 1, so the slope drops out. With t = 1, u is 0.5 and
    // f = (2 - 3) x 0.25 + 1 = 0.75, while the width b counts half.
    const double u = t / (1.0 + t);
    const double f = (4.0 * u - 3.0) * (u * u) + 1.0;
    const double tan_phi = std::tan(w.phi);
    const double sin_beta = std::sin(w.beta);
    const double tan_beta = std::tan(w.beta);
    const double tan_alpha = std::tan(w.alpha);
    // beta - phi equals pi/4 - phi/2, which stays above 0 only for phi below 90 degrees; the sum
    // below divides by this tangent twice.
    const double tan_beta_phi = std::tan(w.beta - w.phi);
    return gamma * z *
           (f * w.K0 * z * tan_phi * sin_beta / (tan_beta_phi * std::cos(w.alpha)) +
            f * w.K0 * z * tan_beta * (tan_phi * sin_beta - tan_alpha) +
            (tan_beta / tan_beta_phi) * (b + z * tan_beta * tan_alpha / (1.0 + t)) / (1.0 + t) -
            ka * b);
}

double flow_resistance(double gamma, double z, double b, const WedgeAngles& w, double ka) {
    const double tan_beta = std::tan(w.beta);
    // Repeated squaring gives the high powers: at 30 degrees t2 = 3, t4 = 9 and t8 = 81.
    const double t2 = tan_beta * tan_beta;
    const double t4 = t2 * t2;
    const double t8 = t4 * t4;
    return b * gamma * z * (ka * (t8 - 1.0) + w.K0 * std::tan(w.phi) * t4);
}

double coulomb_root_argument(double phi, double delta, double cos_delta, double theta_k) {
    return std::sin(phi + delta) * std::sin(phi - theta_k) / (cos_delta * std::cos(theta_k));
}

double coulomb_passive(double phi, double cos_delta, double root_argument) {
    const double cos_phi = std::cos(phi);
    // A negative argument makes the root not a number, and an argument of 1 makes the divisor 0.
    // For phi = 30 degrees, no wall friction and level ground it is 0.25, so s = 0.5 and the
    // result is 0.75 / 0.25 = 3, equal to Kp.
    const double s = 1.0 - std::sqrt(root_argument);
    return cos_phi * cos_phi / (cos_delta * (s * s));
}

void take_friction_values(const StationPlace& at, StationValues& v, bool cohesion) {
    const int element = 1;
    v.b = WIDTHZ(element, at.z_st);
    v.gamma = GAMAVG(at.z_st);
    v.phi = PHIINT(at.z_st);
    // Without cohesion, c keeps the value the caller left in it.
    if (cohesion) v.c = CINTP(at.z_st);
    v.kpy = KPYINT(at.z_st);
    v.continuous = continuous_wall();
}

void store_wedge_terms(const WedgeAngles& w, double ka) {
    StationSoil& ss = STATION_SOIL;
    ss.phi = w.phi;
    ss.alpha = w.alpha;
    ss.beta = w.beta;
    ss.K0 = w.K0;
    // Taken from the argument, which may differ from w.Ka.
    ss.Ka = ka;
    ss.Kp = w.Kp;
}

void depth_factors(double depth, StationValues& v) {
    const bool static_loading = SOIL_LAYERS.ISTATIC == 1;
    v.a_factor = ABCOEF(depth, static_loading ? A_STATIC : A_CYCLIC);
    v.b_factor = ABCOEF(depth, static_loading ? B_STATIC : B_CYCLIC);
}

namespace {

// The constants of the curve of Reese's form (PowerCurve) through (ym, pm) and (yu, pu) with the
// initial modulus kz.
PowerCurve power_curve(double kz, double pu, double pm, double ym, double yu) {
    PowerCurve c;
    c.kz = kz;
    c.pu = pu;
    c.pm = pm;
    c.ym = ym;
    c.yu = yu;
    c.m = (pu - pm) / (yu - ym);
    // This n gives the power law the slope pm / (n ym) = |m| at ym, so with pu above pm it joins
    // the straight part without a kink.
    c.n = pm / (std::fabs(c.m) * ym);
    c.C = pm / std::pow(ym, 1.0 / c.n);
    // Solves kz y = C y^(1/n) for y, which needs a kz other than 0 and an n other than 1.
    c.yk = std::pow(c.C / kz, c.n / (c.n - 1.0));
    return c;
}

}  // namespace

PowerCurve station_power_curve(const StationValues& v, double z, double pu, double pm) {
    const double width = deflection_width(v.b);
    // A width of 12 gives ym = 0.2 and yu = 0.45.
    const double ym = width / YM_WIDTHS;
    const double yu = 3.0 * width / 80.0;
    return power_curve(v.kpy * z, pu, pm, ym, yu);
}

void place_power_points(PowerCurve& c, double y[]) {
    if (c.yk > c.yu) {
        // ym must be scaled first, while yu still holds its old value; this keeps the ratio ym /
        // yu.
        c.ym = c.ym * (c.pu / c.kz) / c.yu;
        c.yu = c.pu / c.kz;
        c.yk = c.ym / 10.0;
    }
    // With ym = 0.2, a yk of 0.05 exceeds 0.04, so ye = 0.02 and the loop below runs from 0.038 to
    // 0.182 in steps of 0.018.
    const double ye = c.yk > c.ym / 5.0 ? c.ym / 10.0 : c.yk;
    y[1] = 0.0;
    y[2] = ye / 2.0;
    y[3] = ye;
    for (int i = 1; i <= 9; ++i) y[3 + i] = ye + ((c.ym - ye) * i) / 10.0;
    y[13] = c.ym;
    y[14] = (c.yu + 2.0 * c.ym) / 3.0;
    y[15] = (2.0 * c.yu + c.ym) / 3.0;
    y[16] = c.yu;
    y[17] = BEYOND_YU * c.yu;
}

bool finite_curve(const StationCurve& c) {
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        if (!std::isfinite(c.y[j]) || !std::isfinite(c.p[j])) return false;
    }
    // The offset has to be finite as well as the points.
    return std::isfinite(c.offset);
}

bool refused(const StationCurve& c) {
    return c.refusal.quantity != nullptr;
}

CurveRefusal refuse(const char* quantity, double value, const char* need, double bound) {
    return {quantity, value, need, bound};
}

CurveRefusal refuse_friction(double phi_degrees) {
    // The negated comparison also refuses an angle that is not a number.
    if (!(phi_degrees > PHI_LEAST)) {
        return refuse("FRICTION ANGLE (DEGREES)", phi_degrees, "MUST BE ABOVE", PHI_LEAST);
    }
    if (!(phi_degrees < PHI_MOST)) {
        return refuse("FRICTION ANGLE (DEGREES)", phi_degrees, "MUST BE BELOW", PHI_MOST);
    }
    return {};
}

CurveRefusal refuse_depth(double z) {
    if (!(z > 0.0)) return refuse("DEPTH BELOW THE GROUND SURFACE", z, "MUST BE ABOVE", 0.0);
    return {};
}

CurveRefusal refuse_slope(double slope_degrees, double phi_degrees) {
    return refuse("SLOPE OF THE EXCAVATION GROUND (DEGREES)", slope_degrees,
                  "IS STEEPER THAN THE FRICTION ANGLE (DEGREES)", phi_degrees);
}

CurveRefusal refuse_curve(double pu, double pm) {
    return refuse("ULTIMATE RESISTANCE", pu, "GIVES NO FINITE CURVE WITH PM =", pm);
}

}  // namespace korvan
