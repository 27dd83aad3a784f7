// Run-level state of one call of the engine and the names of the run's files.
#pragma once

#include "include/fixed_text.h"

namespace korvan {

// Counters and flags of a run. They start at zero in every call (reset_run_state); the title
// texts are read per problem.
struct RunState {
    int IPROB = 0;  // number of the current problem, counted from 1
    // 1 when the last problem that came to its results has no result tables (its solution
    // ended with a warning, or its wall has no sections and nothing was solved), 0 when it wrote
    // them; while it is 1 a plot block is the short one. A problem that ends the run before its
    // results leaves it as it was.
    int WARN_FLAG = 0;
    int END_KEY = 0;  // the value read at the end of a problem
    FixedText<80> TITLE;
    FixedText<80> RUN_TITLE;  // the first problem's title
    int PRINT_STEP = 0;       // row step of the pressure echo
    int PRINTED_ROWS = 0;     // row count of the pressure echo
    int NSTIFF = 0;           // rows of RESTRAINT_TABLE
    int NCURVES = 0;          // curves of PY_CURVE_TABLE
    int IGENEP = 0;           // "generate earth pressure" echo flag, never set back within a call
    int IGENPY = 0;           // "generate p-y curves" echo flag, never set back within a call
    int LABEL_CODE = 0;       // the unit switch given to SETUNITS: 1 English, -1 SI, 0 generic
};
inline RunState RUN_STATE;

// The names read from the run file. They keep their values from one call to the next when a
// call does not read them.
struct RunFiles {
    FixedText<12> VERSION;
    FixedText<255> INPUT_FILE;
    FixedText<255> REPORT_FILE;
    FixedText<255> PLOT_FILE;
    FixedText<255> MONITOR_FILE;
    FixedText<255> PY_CURVE_FILE;
    FixedText<255> PRESSURE_TABLE_FILE;
};
inline RunFiles RUN_FILES;

// True while the process is ending through a fatal error or a stop: the failures of the writes
// that close the files are then ignored, the exit status being decided already.
inline bool ENDING_PROCESS = false;

}  // namespace korvan
