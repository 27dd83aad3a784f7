// How a step of a problem ends: the type that every step of the problem loop returns, the steps
// of the subsystems among them.
#pragma once

namespace korvan {

enum class StepEnd {
    Go,           // carry on with the next step
    EndAnalysis,  // end the run through the end of the analysis (its message already written)
};

}  // namespace korvan
