// The lateral pressure on a wall from surface loads, in the forms of the elastic solution as
// adjusted for walls: n = depth / H and m = distance / H, with the free height H of the wall. The
// surcharge pressure of the pressure table and the surcharge of the layer forces share them.
#pragma once

namespace korvan {

// A point load q: for m above 0.4 the form 1.77 q m^2 n^2 / (H^2 (m^2 + n^2)^3), otherwise the
// form of a load near the wall, 0.28 q n^2 / (H^2 (0.16 + n^2)^3).
double point_load_pressure(double q, double m, double n, double h);

// A line load q near the wall (m up to 0.4): 0.203 q n / (H (0.16 + n^2)^2).
double near_line_load_pressure(double q, double n, double h);

}  // namespace korvan
