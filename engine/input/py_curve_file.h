// Readers of PY_CURVE_FILE, the curves that the p-y generator wrote, on CH_EXCHANGE: the count
// record, the blocks of the user curves and the blocks of the generated stations.
#pragma once

#include "engine/input/reader_findings.h"
#include "include/py_curves.h"

namespace korvan {

// Whether a curve at a station can be taken: not above station -3, the first slot of the
// station arrays. A curve below the wall is taken; the springs skip what lies below station N.
bool py_station_fits(int station);

// The count record: the number of curves in the file.
int read_curve_count();

// A user curve's block: KU NU, then NU records j PM YM, read and dropped (the table keeps the
// points as they came from the input or from the soil-movement curves). BeyondRoom, with no
// point record read, for more points than a curve holds; OutsideWall for a station above -3.
Found read_user_curve_block(int& station, int& npt);

// A generated station's block: the depth below the top of the wall and a count, which is not
// used, then 34 records j p y, the excavation side's 17 points and the backfill side's, into
// p[1..34] and y[1..34].
void read_generated_block(double& depth, double* p, double* y);

}  // namespace korvan
