// The anchors of the tests of the anchor results, set up in the shared areas without any
// file.
#pragma once

#include "include/anchors.h"
#include "include/problem.h"
#include "include/stations.h"
#include "include/unit_labels.h"

namespace korvan::testing {

// English units on a 12 in strip: a tie-back at 10 ft (station 20 on 6 in) every 8 ft with
// k = 22656.25 lbs/in and a prestress load of -5000 lbs, and a horizontal strut at 8 ft
// (station 16) every 10 ft with k = 1000 lbs/in; wales continuous. The deflections w (by slot)
// are -0.125 in at the tie-back, 0.5 in at the strut and zero elsewhere.
inline void set_english_anchors(double* w) {
    SETUNITS(1);
    CONTROL = Control{};
    CONTROL.IUNITS = 1;
    CONTROL.NTIEB = 1;
    CONTROL.NSTRUT = 1;
    CONTROL.NWALES = 1;
    CONTROL.IWALESUP = 2;
    WALL = Wall{};
    WALL.WIDTH = 12.0;
    ANCHOR_TABLE = AnchorTable{};
    AnchorTable& a = ANCHOR_TABLE;
    a.ADEPTH[1] = 10.0;
    a.ASPAC[1] = 8.0;
    a.STA[1] = 20;
    a.COSA[1] = 1.0;
    a.SPRING[1] = 22656.25;
    a.LOAD[1] = -5000.0;
    a.ADEPTH[2] = 8.0;
    a.ASPAC[2] = 10.0;
    a.STA[2] = 16;
    a.COSA[2] = 1.0;
    a.SPRING[2] = 1000.0;
    a.LOAD[2] = -0.0;
    for (int j = 0; j < SLOT_ROOM; ++j) w[j] = 0.0;
    w[slot_of(20)] = -0.125;
    w[slot_of(16)] = 0.5;
}

}  // namespace korvan::testing
