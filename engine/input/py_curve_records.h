// The p-y curves of a problem: user curves (record I19), generated curves read back from the
// curve file, or both.
#pragma once

#include "engine/problem_steps.h"

namespace korvan {

// The p-y step with the given curve generator, which writes PY_CURVE_FILE for the paths that
// generate curves, or ends the run; take_py_curves() is this step with PYGEN.
StepEnd take_py_curves_from(StepEnd (*generator)());

}  // namespace korvan
