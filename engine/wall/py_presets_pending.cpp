// The user p-y curve records are not built yet.
#include "engine/problem_steps.h"

namespace korvan {
void preset_user_curve_multipliers() {}
}  // namespace korvan
