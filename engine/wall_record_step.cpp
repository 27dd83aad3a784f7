// The step of the wall record: read and echoed, the run ended by a negative iteration limit or a
// wall with more stations than the station arrays hold, and the constants of the station model
// derived from it.
#include "engine/input/problem_records.h"
#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/station_model.h"
#include "include/problem.h"

namespace korvan {

StepEnd read_wall_record() {
    Wall& w = WALL;
    const Found found = read_wall_values(w);
    derive_wall_length(w);
    write_wall_echo(CH_REPORT);
    if (w.MAXIT < 0) return StepEnd::EndAnalysis;
    if (w.MAXIT > 0) write_iteration_limits_echo(CH_REPORT);
    if (found == Found::BeyondRoom) {
        write_too_many_increments(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    derive_wall_constants(w);
    return StepEnd::Go;
}

}  // namespace korvan
