// The read-back of PY_CURVE_FILE: the curves that the p-y generator wrote, user curves first,
// into PY_CURVE_TABLE, with their records in the plot file.
#pragma once

#include "engine/problem_steps.h"

namespace korvan {

// What precedes the generated curves in the file.
enum class CurveFileUse {
    GeneratedOnly,      // no user curve
    AfterUserCurves,    // the user curves of the input, already in the table
    AfterSoilMovement,  // the soil-movement curves of earth-pressure option 4, already in the table
};

// Opens the file on channel 8, reads the count and every curve, writes the plot records and
// closes it. The count must lie within the room of the table; a negative count ends the run
// without a message. The curve count of the table becomes the file's count.
StepEnd read_py_curve_file(CurveFileUse use);

// One generated station block joined into one curve of 33 points for both directions: rows
// 1-17 of p and y (1-based) are the excavation side, rows 18-34 the backfill side. The backfill
// side comes first in reverse order with its deflections negated, then the excavation side's
// points 2 to 17 with their resistances negated. Y and P are 1-based.
void join_generated_curve(const double* p, const double* y, double* Y, double* P);

// Whether a curve at a station can be taken: not above station -3, the first slot of the
// station arrays, and not so far below that its slot number would overflow an integer. A curve
// below the wall is taken; the springs skip what lies below station N.
bool py_station_fits(int station);
// The end of a run whose p-y curve lies above the stations of the wall, or below the last
// station that a curve can take.
void write_py_station_outside(int ch, int station);

}  // namespace korvan
