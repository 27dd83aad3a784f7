// The working area in which the beam-column solution keeps its p-y curves from one iteration to
// the next (prepared and used by the soil springs), beside the working arrays of solution.h.
#pragma once

#include <vector>

#include "include/py_curves.h"
#include "include/stations.h"

namespace korvan {

// What a curve gives beyond its ends.
enum class CurveEnds : unsigned char {
    Extended,  // its first and last segments go on beyond its first and last point (a curve of
               // the input: a two-point curve is a linear spring)
    Held,      // the resistance stays at the value of its first point below the first point's
               // deflection and at that of its last point above the last point's: stiffness 0,
               // the end value as load (a curve generated from the soil layers, whose ends are
               // the soil's ultimate or residual resistance)
};

// Segment k of a curve: the deflections Y(k-1) and Y(k) that bound it (the first segment's lower
// bound and the last's upper bound open when the curve's ends are extended), and its line's
// stiffness and load, which do not depend on the deflection (zeros for a segment of no width).
// A curve with held ends has two segments more, 1 below its first point and npt + 1 above its
// last, of no stiffness and the end point's resistance as load.
struct CurveSegment {
    double ylo = 0.0;
    double yhi = 0.0;
    double s = 0.0;
    double icpt = 0.0;
};

// How the segment of a curve at a deflection is found.
enum class CurveSearch : unsigned char {
    None,    // fewer than two points: no spring
    Step,    // deflections that never decrease from the second point on, and from the first
             // for a curve with held ends (as the curves of the input and of the generator have;
             // two points among them): by stepping from a segment near it
    Search,  // any other curve: the first segment from the start that holds the deflection
};

// One visit of a slot by a single curve or by a pair of curves, in the order the springs are
// added: the slot, the curve (the first of a pair) and the second curve of a pair (0 for a single
// curve), the blend t toward the second curve with u = 1 - t, the slot's weight in its range (1
// inside, 0.5 at an end), and the segment each curve took at the slot in the last iteration, from
// which the next iteration steps (the deflections change little from one iteration to the next).
struct SpringVisit {
    int slot = 0;
    int curve1 = 0;
    int curve2 = 0;
    int k1 = 2;
    int k2 = 2;
    // The segments k1 and k2 of stepped curves as places in CurveLines::segments (counted from
    // its start); for a single curve the second is a segment that holds every deflection, for a
    // visit with a searched curve both are one that holds none.
    int seg1 = 0;
    int seg2 = 0;
    bool stepped = false;  // every curve of the visit is stepped
    int next_visit = -1;   // the next visit of the same slot in the list (-1: none)
    // The bounds of the two segments at seg1 and seg2: the lower ones, then the upper ones.
    double lower[2] = {};
    double upper[2] = {};
    double t = 0.0;
    double u = 1.0;
    double weight = 1.0;
};

// What the solution keeps about its curves, found once per solution before its iterations: how
// each curve's segment is found, the lines of its segments, and the visits of the slots in the
// order the springs are added, which depend only on the curves and the wall's length (their list
// keeps its room from one solution to the next). An iteration in which no visit of a slot takes
// another segment than in the iteration before gives the slot the springs it had: the loads and
// stiffnesses of such slots are left as they are, and those of the slots marked changed are
// formed anew.
constexpr int SEGMENT_ROW = MAX_PY_POINTS + 2;  // places of one curve's segments
struct CurveLines {
    CurveSearch search[MAX_PY_CURVES + 1] = {};
    CurveEnds ends[MAX_PY_CURVES + 1] = {};
    int npt[MAX_PY_CURVES + 1] = {};  // the points taken: no more than the table holds
    // Segments 2..npt of curves 1..nc (1..npt+1 of a curve with held ends); row 0 (no curve)
    // holds the segment of every deflection (place 0) and the segment of none (place 1).
    CurveSegment segments[MAX_PY_CURVES + 1][SEGMENT_ROW] = {};
    std::vector<SpringVisit> visits;
    int first_visit[SLOT_ROOM] = {};  // the first visit of each slot in the list (-1: none)
    bool runs_back = false;           // a pair of curves runs backwards: no springs can be formed
    bool loads_formed = false;        // the work loads hold the springs of the last iteration
    // The slots whose springs change in an iteration, each once.
    bool changed[SLOT_ROOM] = {};
    int changed_slots[SLOT_ROOM] = {};
};
inline CurveLines CURVE_LINES;

}  // namespace korvan
