// Apparent-pressure diagrams of braced and anchored excavations: the trapezoid after FHWA shaped
// by the support levels (option 3), the same for a uniform clay layer (option 5), and the
// rectangle for sand or trapezoid for clay of Terzaghi and Peck (option 6). They take the place
// of the layer-by-layer active pressure in the rows above the excavation level.
#pragma once

#include <vector>

#include "earth_pressure/pressure_rows.h"
#include "include/epcom.h"
#include "include/work_arrays.h"

namespace korvan {

// The shape of a diagram, lengths down from depth 0: a ramp over the top r1, a constant part to
// depth e, and a ramp over r3 below it.
struct DiagramShape {
    double r1 = 0.0;
    double e = 0.0;
    double r3 = 0.0;
};

// The diagram of magnitude p at depth z: p z / r1 on the top ramp, p from r1 to e, falling by
// (z - e) p / r3 below e (p when r3 is 0).
double diagram_value(const DiagramShape& shape, double p, double z);

// A diagram with its two magnitudes: p2 of the total active force (column 2) and p11 of the
// effective one (column 11).
struct ApparentDiagram {
    DiagramShape shape;
    double p2 = 0.0;
    double p11 = 0.0;
};

// Option 3 (FHWA, anchored walls): the ramps to two thirds of the top support's depth and over
// two thirds of the height below the lowest support (one support: below it, with a constant part
// of a third of the height); the area 1.3 times the active force above the excavation level,
// PATOT for p2 and PAEFF for p11. No support: a diagram of zero height.
ApparentDiagram fhwa_diagram(const SupportLevels& sup, double h, double patot, double paeff);

// Option 5 (anchored walls in a uniform clay layer): the shape of option 3, or, when the first
// soil layer is soft clay, a ramp over the top quarter and constant below it; p2 from PATOT as
// option 3; p11 the active pressure without cohesion at the excavation level.
ApparentDiagram uniform_clay_diagram(const Epcom& ep, int first_soil_type, double patot);

// Option 6 (Terzaghi and Peck) from the sub-layers above the excavation level: for a sand
// fraction of one half or more a rectangle 0.65 Ka gamma H, Ka of the mean friction angle over
// the height, in which a sub-layer without friction counts with atan(C / the total vertical
// stress at its bottom); else a trapezoid gamma H - 2 c with quarter ramps (stability number
// gamma H / c of 6 or more: the top ramp alone); p11 times the first sub-layer's modification
// factor; p2 = 1.95 PATOT / H.
ApparentDiagram terzaghi_peck_diagram(const Epcom& ep, double patot);

// The diagram of the earth-pressure option (3, 5 or 6) in rows 2..rH of the row store, and under
// options 5 and 6 the water moved into the earth pressure in the rows below; other options
// change nothing. The diagram stands from the top of the wall (depth 0) to the excavation level:
// rows above the top of the wall, and all of them when the excavation level is not below the
// top, take no diagram pressure. False when a diagram value (column 2 or 11) is not a finite
// number in a row from which a station takes its load (loaded[r], earth_pressure/station_rows.h):
// a magnitude or a ramp divided by zero, as when the top support lies 2 H deeper than the lowest
// one; such a table must not load the wall.
bool apply_apparent_diagram(const Epcom& ep, const PressureRows& rows, WorkArrays& w,
                            const std::vector<bool>& loaded);

}  // namespace korvan
