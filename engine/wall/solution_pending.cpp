// The results of the solution are not built yet.
#include "engine/problem_steps.h"

namespace korvan {
void write_results() {}
void write_plot_block(int) {}
}  // namespace korvan
