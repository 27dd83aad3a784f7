// Readers of the records that open and close a problem: the title, the control record (I2), the
// wall record (I3), the specified deflections and slopes (I4) and the end key.
#pragma once

#include "engine/input/reader_findings.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/stations.h"

namespace korvan {

// Whether a wall of n increments fits the station arrays (slots 1 to n+7 of MAX_SLOTS).
bool station_count_fits(int n);
// Whether a specified condition at a station keeps its slots (station+3 to station+5) within the
// slots 1 to n+7 of a wall of n increments: stations -1 to n+2.
bool condition_station_fits(int station, int n);

// The title line (A70) into TITLE.
void read_title(RunState& r);
// The end key into END_KEY.
void read_end_key(RunState& r);
// Record I2: fifteen integers.
void read_control_values(Control& c);
// Record I3: eleven values. BeyondRoom when the wall has more stations than the station arrays
// hold.
Found read_wall_values(Wall& w);
// Record I4 of condition m: its kind and station into KSPEC and ISTA, the station into STA(m),
// the deflection and slope into YSPEC(m) and SSPEC(m). OutOfOrder when the station lies above
// the previous condition's, OutsideWall when its slots fall outside those of a wall of nincr
// increments.
Found read_condition(SpecCond& sc, int m, int previous, int nincr);

}  // namespace korvan
