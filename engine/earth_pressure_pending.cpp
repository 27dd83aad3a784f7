// The earth-pressure input (specified and generated pressure tables) and the work arrays are not
// built yet: a problem that asks for them ends at this step with a message instead of running
// without its pressures. Without a pressure table (option 0 or below) the step reads the soil
// block when the p-y curves are generated from it.
#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "engine/soil_block_step.h"
#include "include/problem.h"

namespace korvan {

StepEnd read_earth_pressure() {
    if (CONTROL.IOPT_EP <= 0) {
        // Option 0 writes the plot record of no pressure rows.
        if (CONTROL.IOPT_EP == 0) write_list(CH_PLOT, {0});
        return CONTROL.IOPT_PY == 2 ? take_soil_block() : StepEnd::Go;
    }
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "('     ERROR STOP -- EARTH-PRESSURE OPTION ',I11,' IS NOT AVAILABLE')",
              {CONTROL.IOPT_EP});
    return StepEnd::EndAnalysis;
}

void release_work_arrays() {}

}  // namespace korvan
