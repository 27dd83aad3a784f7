// The step of the reduction factors for closely spaced wall elements: the p-multiplier table
// (records I12), which the p-y generator echoes and applies.
#include "engine/input/py_curve_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/problem_echo.h"
#include "include/problem.h"
#include "include/py_curves.h"

namespace korvan {

StepEnd read_pmult_table() {
    if (read_pmult_records(PMULT_TABLE, CONTROL.NPMULT) == Found::BeyondRoom) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

}  // namespace korvan
