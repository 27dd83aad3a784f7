// The sub-layers of the earth-pressure computation: the input layers stacked from the first
// layer's top and cut at the excavation depth and at the backfill water table, the sub-layers
// found at those two depths, the wet flags and the effective overburden stress at each top.
#pragma once

#include "include/epcom.h"

namespace korvan {

// The depths that cut the input layers, in ascending order: H and ZWB, one depth (the smaller)
// when they lie closer than the tolerance, and none that lies above the first layer's top or
// within the tolerance of it.
struct CutList {
    int count = 0;
    double depth[2] = {};
};
CutList cut_depths(double h, double zwb, double first_top);

// Cuts the input layers of the working copy (stacked by their thicknesses from first_top down to
// the end mark, or to a layer of negative thickness; a layer of no thickness gives no sub-layer)
// into sub-layers, each with the properties of its input layer and the modification factor
// fmod. Sets NL, ZTOP(1..NL+1) and SPLIT_OVERFLOW: the split stops with NL = 21 when it
// closes a 21st sub-layer, writing nothing beyond the 21 slots.
void split_sublayers(Epcom& ep, double first_top, double fmod);

// LEXC: the last sub-layer whose top lies within the tolerance of H, 0 when none does. LWT: the
// last sub-layer whose top lies within the tolerance of ZWB; when none does (a water table above
// the first top, or at or below the bottom of the profile), the first sub-layer whose top lies
// below ZWB, or NL+1 when every top lies above it.
void locate_excavation_and_water(Epcom& ep);

// The number of rows of the work arrays for a pressure table on the sub-layers: one row per inch
// (iunits 1) or per 0.05 length unit (any other code) of every sub-layer, and 10 more; 2000 at
// least. Beyond the integer range the result is the largest integer.
int work_array_length(const Epcom& ep, int iunits);

// Clears the forces of sub-layers 1..NL and gives their depths the marks of no force.
void clear_layer_forces(Epcom& ep);

// WET for sub-layers 1..NL, then SIGV: the total vertical stress at each top from QU down, less
// the pore pressure at the tops of the wet sub-layers; and ZTOP(NL+1), the bottom of the profile.
void set_wet_flags_and_stresses(Epcom& ep);

}  // namespace korvan
