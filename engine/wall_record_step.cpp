// The step of the wall record: read and echoed, the run ended by a negative iteration limit, a
// wall with more stations than the station arrays hold or a closure tolerance that the iteration
// could never meet, and the constants of the station model derived from it.
#include "engine/input/problem_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/station_model.h"
#include "engine/wall/wall_solution.h"
#include "include/epcom.h"
#include "include/problem.h"

namespace korvan {

StepEnd read_wall_record() {
    Wall& w = WALL;
    const Found found = read_wall_values(w);
    derive_wall_length(w);
    EPCOM.WALL_LENGTH = w.WALL_LENGTH;
    write_wall_echo(CH_REPORT);
    if (w.MAXIT < 0) return StepEnd::EndAnalysis;
    if (w.MAXIT > 0) write_iteration_limits_echo(CH_REPORT);
    if (found == Found::BeyondRoom) {
        write_too_many_increments(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    // The iteration needs a tolerance it can meet; a single solve (MAXIT 0) does not test one.
    if (w.MAXIT > 0 && !closure_tolerance_fits(w.TOL)) {
        write_tolerance_refused(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    derive_wall_constants(w);
    return StepEnd::Go;
}

}  // namespace korvan
