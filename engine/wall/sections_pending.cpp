// Wall sections and moment-curvature sets are not built yet.
#include "engine/problem_steps.h"

namespace korvan {
StepEnd read_wall_sections() { return StepEnd::Go; }
StepEnd read_mphi_sets() { return StepEnd::Go; }
}  // namespace korvan
