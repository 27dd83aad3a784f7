// What the sand and the silt (c-phi) models share: the friction angles of the wedge, the wedge,
// flow-around and Coulomb passive resistances, and the curve of Reese's form: an initial line
// k z y, a power law C y^(1/n) up to (ym, pm), a straight part up to (yu, pu), and a plateau at
// pu.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The earth-pressure coefficient at rest in the wedge (a single-precision value).
extern const double K0_WEDGE;

// The angles of the wedge for a friction angle phi (radians) with the model's pi: alpha = phi/2,
// beta = pi/4 + phi/2, the coefficient at rest K0, the Rankine active coefficient
// Ka = tan^2(pi/4 - phi/2) and Kp = tan^2 beta.
struct WedgeAngles {
    double phi = 0.0;
    double alpha = 0.0;
    double beta = 0.0;
    double K0 = 0.0;
    double Ka = 0.0;
    double Kp = 0.0;
};
WedgeAngles wedge_angles(double phi, double pi);

// The resistance of the wedge in front of a wall element of width b at depth z, with the active
// coefficient ka. With t = tan(theta) tan(beta) > 0 the excavation ground slopes down from the
// wall at theta: the wedge shrinks by 1/(1 + t) and its side friction by
// f = (4u - 3) u^2 + 1, u = t/(1 + t). t = 0 is level ground.
double wedge_resistance(double gamma, double z, double b, const WedgeAngles& w, double ka,
                        double t);

// The resistance of soil flowing around the element at depth z, with the active coefficient ka:
// b gamma z [ka (tan^8 beta - 1) + K0 tan phi tan^4 beta].
double flow_resistance(double gamma, double z, double b, const WedgeAngles& w, double ka);

// The root of the Coulomb passive coefficient with wall friction delta against ground that
// slopes down from the wall at theta_k: sin(phi + delta) sin(phi - theta_k) / (cos delta
// cos theta_k), negative when the slope is steeper than phi.
double coulomb_root_argument(double phi, double delta, double cos_delta, double theta_k);
// The coefficient: cos^2 phi / (cos delta (1 - sqrt(root argument))^2).
double coulomb_passive(double phi, double cos_delta, double root_argument);

// The soil values that sand and silt take on the excavation side at the station depth: the width,
// the mean unit weight, the friction angle (radians), the strength when the soil has cohesion,
// and the modulus as the strength curve holds it; and whether the wall is continuous.
void take_friction_values(const StationPlace& at, StationValues& v, bool cohesion);
// The wedge terms of the station in STATION_SOIL for the equivalent depth: the angles of the
// wedge and its active coefficient ka.
void store_wedge_terms(const WedgeAngles& w, double ka);

// The depth factors A and B of the curve's values at the depth: the static tables for ISTATIC 1,
// the cyclic ones for any other code.
void depth_factors(double depth, StationValues& v);

// The curve of Reese's form through (ym, pm) and (yu, pu) with the initial modulus kz = k z:
// the slope m of the straight part, the exponent n of the power law (with |m|), its factor C,
// and yk where the initial line meets the power law.
struct PowerCurve {
    double kz = 0.0;
    double pu = 0.0;
    double pm = 0.0;
    double ym = 0.0;
    double yu = 0.0;
    double m = 0.0;
    double n = 0.0;
    double C = 0.0;
    double yk = 0.0;
};
// The curve of a station at the resistance depth z: ym = w/60 and yu = 3 w/80 with w the width
// b, or the unit strip of a continuous wall when the soil block set it, and the initial modulus
// kpy z.
PowerCurve station_power_curve(const StationValues& v, double z, double pu, double pm);

// The 17 deflections of the power shape: when yk lies beyond yu (an initial line too soft to meet
// the power law before pu) ym and yu are first scaled to yu = pu / kz and yk becomes ym/10; the
// curve's constants keep their values. Then 0, ye/2, ye, nine points from ye to ym, ym, two
// points between ym and yu, yu and 1.2 yu, where ye = ym/10 when yk lies beyond ym/5, else yk.
void place_power_points(PowerCurve& c, double y[]);

// True when every point of the curve is a finite number.
bool finite_curve(const StationCurve& c);

// True when the model has refused the station's soil values.
bool refused(const StationCurve& c);

// A refusal naming a value that the model cannot take: quantity = value, need, bound.
CurveRefusal refuse(const char* quantity, double value, const char* need, double bound);

// The refusals that sand and silt share: a friction angle outside 0 to 90 degrees
// (phi_degrees), no depth below the ground surface. Empty when the values can be taken.
CurveRefusal refuse_friction(double phi_degrees);
CurveRefusal refuse_depth(double z);
// A slope of the excavation ground (degrees) steeper than the friction angle, where a formula
// takes the root of their difference.
CurveRefusal refuse_slope(double slope_degrees, double phi_degrees);
// A curve that holds a value that is not a number: names pu and pm.
CurveRefusal refuse_curve(double pu, double pm);

}  // namespace korvan
