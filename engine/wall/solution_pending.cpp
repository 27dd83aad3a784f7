// p-y curve input, the solution and its results are not built yet.
#include "engine/problem_steps.h"

namespace korvan {
StepEnd read_pmult_table() { return StepEnd::Go; }
StepEnd take_py_curves() { return StepEnd::Go; }
StepEnd solve_wall() { return StepEnd::Go; }
void write_results() {}
void write_plot_block(int) {}
}  // namespace korvan
