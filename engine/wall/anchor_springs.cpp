#include "engine/wall/anchor_springs.h"

#include <cmath>

#include "engine/wall/table_placement.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/widened_constants.h"

namespace korvan {

namespace {

// The horizontal spring over WIDTH of wall: the axial stiffness of the unbonded length, times
// the cosine, shared out over the width per anchor spacing. English units (iunits = 1): length
// and spacing in feet, width in inches; otherwise all in one length unit.
double anchor_spring(int iunits, double area, double modulus, double cosa, double length,
                     double spacing, double width) {
    if (iunits == 1) return (area * modulus * cosa) / ((12.0 * length) * (12.0 * spacing / width));
    // SI, and any other unit code, in one length unit.
    return (area * modulus * cosa) / ((spacing / width) * length);
}

}  // namespace

void convert_anchor(int j) {
    AnchorTable& a = ANCHOR_TABLE;
    const int iunits = CONTROL.IUNITS;
    a.STA[j] = depth_station(a.ADEPTH[j], WALL.HINCR, iunits);
    a.COSA[j] = anchor_cosine(a.AANGLE[j]);
    a.SPRING[j] =
        anchor_spring(iunits, a.AAREA[j], a.AMOD[j], a.COSA[j], a.ALEN[j], a.ASPAC[j], WALL.WIDTH);
    a.LOAD[j] = anchor_load(iunits, a.ASPAC[j], WALL.WIDTH, a.APRES[j], a.COSA[j]);
}

bool anchor_station_on_wall(int station, int nincr) {
    return station >= 0 && station <= nincr;
}

double anchor_cosine(double angle_deg) {
    return std::cos(angle_deg * PI_SINGLE / 180.0);
}

double anchor_load(int iunits, double spacing, double width, double prestress, double cosa) {
    if (iunits == 1) return -(width / (12.0 * spacing)) * prestress * cosa;
    return -(width / spacing) * prestress * cosa;
}

AnchorForces anchor_forces(int iunits, double load, double spring, double cosa, double y,
                           double spacing, double width) {
    AnchorForces f;
    f.H = load - spring * y;
    f.F = f.H / cosa;
    if (iunits == 1) {
        f.each = spacing * 12.0 * f.F / width;
    } else if (iunits == 2) {
        f.each = spacing * f.F / width;
    } else {
        f.each = f.F;
    }
    return f;
}

WaleForces wale_forces(int iunits, int iwalesup, double H, double spacing, double width) {
    WaleForces w;
    if (iunits == 1) {
        w.reaction = std::fabs(H) * 12.0 * spacing / width;
    } else if (iunits == 2) {
        w.reaction = std::fabs(H) * spacing / width;
    } else {
        w.reaction = std::fabs(H);
    }
    w.load = w.reaction / spacing;
    const double span = spacing;
    if (iwalesup == 1) {
        w.moment = 0.125 * span * span * w.load;
    } else {
        w.moment = span * span * w.load / 10.0;
    }
    return w;
}

}  // namespace korvan
