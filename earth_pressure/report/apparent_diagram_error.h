// The end of a run whose apparent-pressure diagram has no finite value.
#pragma once

#include "include/epcom.h"

namespace korvan {

// Two empty lines, "ERROR STOP -- THE APPARENT-PRESSURE DIAGRAM (...) HAS NO FINITE VALUE" with
// the diagram of earth-pressure option iopt_ep (3, 5 or 6), then what the diagram is formed from:
// the free height, and for options 3 and 5 the number of support levels and the depths of the top
// and the lowest support (depths in feet in English units).
void write_diagram_without_value(int ch, int iopt_ep, double h, const SupportLevels& sup);

}  // namespace korvan
