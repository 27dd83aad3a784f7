#include "engine/input/run_file.h"

#include "engine/records/text_records.h"

namespace korvan {

bool read_run_file(RunFiles& f) {
    open_input(CH_RUNFILE, "NAMES.dat");
    // Line 1: the version text (A12); lines 2 and 3 (A256) and line 4 (free format) are reserved.
    read_text(CH_RUNFILE, f.VERSION, 12);
    FixedText<256> reserved;
    read_text(CH_RUNFILE, reserved, 256);
    read_text(CH_RUNFILE, reserved, 256);
    read_items(CH_RUNFILE, {});
    // Lines 5 to 10 (A255 each): input data file, report, plot file, monitor file, p-y curve
    // exchange file, pressure exchange file.
    FixedText<255>* const names[] = {&f.INPUT_FILE,   &f.REPORT_FILE,   &f.PLOT_FILE,
                                     &f.MONITOR_FILE, &f.PY_CURVE_FILE, &f.PRESSURE_TABLE_FILE};
    for (FixedText<255>* name : names) {
        const int status = read_text_status(CH_RUNFILE, *name, 255);
        if (status > 0) return false;
    }
    close_channel(CH_RUNFILE);
    return true;
}

}  // namespace korvan
