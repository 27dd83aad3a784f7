// The earth-pressure input (specified and generated pressure tables) and the work arrays are not
// built yet: a problem that asks for them ends at this step with a message instead of running
// without its pressures.
#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "include/problem.h"

namespace korvan {

StepEnd read_earth_pressure() {
    if (CONTROL.IOPT_EP <= 0) return StepEnd::Go;
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "('     ERROR STOP -- EARTH-PRESSURE OPTION ',I11,' IS NOT AVAILABLE')",
              {CONTROL.IOPT_EP});
    return StepEnd::EndAnalysis;
}

void release_work_arrays() {}

}  // namespace korvan
