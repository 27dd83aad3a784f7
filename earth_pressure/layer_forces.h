// The resultant active and water forces per unit width of wall of the sub-layers above the
// excavation level, and their net force.
#pragma once

#include "include/epcom.h"

namespace korvan {

// PA1..PA4 with Z1..Z3 of sub-layers 1..LEXC-1: the overburden rectangle with the pressure of the
// single surcharge, the triangle of the sub-layer's own weight (effective below the water table
// where it drains), the cohesion, and, where cohesion opens a tension crack, the triangle below
// the crack in their place (a sub-layer whose net pressure is the same at its top and bottom is
// cracked through, or not at all when that pressure is positive). Sub-layers at and below the
// excavation level keep what clear_layer_forces left.
void set_active_forces(Epcom& ep);

// A force with the pressure of the single surcharge over a sub-layer from z0 down by thickness t
// added: for each of the point, line and strip loads whose magnitude exceeds 1.0E-4 in turn, the
// sum of its pressures at the bottoms of ten equal steps, times the step.
double with_single_surcharge(const Epcom& ep, double force, double z0, double t);

// Whether the water section runs (LWT above LEXC), and, when it does, PW1 and PW2 of sub-layers
// LWT..LEXC-1 that drain and lie at or below the water table (the others get no water force),
// with WATER_FLAG set to 1.
bool set_water_forces(Epcom& ep);
// Whether sub-layer i has a row in the water table: it drains and its top lies at or below the
// backfill water table (a top within the tolerance of it counts as at it, as for the wet flag).
bool water_row_shown(const Epcom& ep, int i);

// The net active force of the sub-layers above the excavation level.
double net_active_force(const Epcom& ep);

}  // namespace korvan
