// The station load and stiffness table, anchors and wales are not built yet.
#include "engine/problem_steps.h"

namespace korvan {
StepEnd read_station_table() { return StepEnd::Go; }
StepEnd read_anchors_and_wales() { return StepEnd::Go; }
StepEnd check_station_table_end() { return StepEnd::Go; }
}  // namespace korvan
