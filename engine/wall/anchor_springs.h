// Tie-backs and struts: the horizontal spring and load that an anchor gives its station, and the
// forces in it once the wall has deflected.
#pragma once

namespace korvan {

// Turns the anchor of ANCHOR_TABLE entry j, as entered, into its station, the cosine of its
// angle, its spring and its load, for the unit system and the wall of the problem.
void convert_anchor(int j);

// Whether an anchor's station lies on the wall, 0 .. nincr: the solution holds the wall only at
// these stations, so an anchor above the top or below the bottom would hold nothing.
bool anchor_station_on_wall(int station, int nincr);

// The cosine of the anchor's angle from the horizontal (degrees), with pi taken as 3.1416 in
// single precision.
double anchor_cosine(double angle_deg);

// The horizontal load over WIDTH of wall from the prestress force (negative: towards the soil
// behind the wall).
double anchor_load(int iunits, double spacing, double width, double prestress, double cosa);

// The forces of an anchor at the final deflection y of its station.
struct AnchorForces {
    double H = 0.0;     // horizontal force over WIDTH of wall
    double F = 0.0;     // axial force over WIDTH of wall
    double each = 0.0;  // axial force of one anchor
};
AnchorForces anchor_forces(int iunits, double load, double spring, double cosa, double y,
                           double spacing, double width);

// The wale under an anchor row, a beam spanning the anchor spacing.
struct WaleForces {
    double reaction = 0.0;  // horizontal reaction of one anchor
    double load = 0.0;      // equivalent distributed load on the wale
    double moment = 0.0;    // maximum moment of the wale
};
// iwalesup = 1: simply supported spans, otherwise continuous.
WaleForces wale_forces(int iunits, int iwalesup, double H, double spacing, double width);

}  // namespace korvan
