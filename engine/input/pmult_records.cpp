// Reduction factors for closely spaced wall elements.
#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "engine/report/problem_echo.h"
#include "include/problem.h"
#include "include/py_curves.h"

namespace korvan {

// Records I12: one record IPMFORM, then NPMULT records PMX PMF YMF (depth, p-factor,
// y-factor), read only when NPMULT > 0. Both row counts take NPMULT, also when it is 0 or less.
StepEnd read_pmult_table() {
    const int rows = CONTROL.NPMULT;
    if (rows > MAX_PMULT_ROWS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    PmultTable& t = PMULT_TABLE;
    t.NPMULT_ECHO = rows;
    t.NPMULT_LOOKUP = rows;
    if (rows <= 0) return StepEnd::Go;
    read_list(CH_INPUT, t.IPMFORM);
    for (int i = 1; i <= rows; ++i) read_list(CH_INPUT, t.PMX[i], t.PMF[i], t.YMF[i]);
    return StepEnd::Go;
}

}  // namespace korvan
