// The earth-pressure input and the work arrays are not built yet.
#include "engine/problem_steps.h"

namespace korvan {
StepEnd read_earth_pressure() {
    return StepEnd::Go;
}
void release_work_arrays() {}
}  // namespace korvan
