// The last step of the earth-pressure generator: the pressure table and its exchange file.
#include "earth_pressure/apparent_diagrams.h"
#include "earth_pressure/epgen.h"
#include "earth_pressure/pressure_grid.h"
#include "earth_pressure/pressure_rows.h"
#include "earth_pressure/report/pressure_table_file.h"
#include "engine/input/text_records.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/work_arrays.h"

namespace korvan {

void PDIAG() {
    const Epcom& ep = EPCOM;
    WorkArrays& w = WORK_ARRAYS;
    const int units = CONTROL.IUNITS;
    const PressureRows rows = pass_rows(ep, SURCH_TABLE, units, w);
    apply_apparent_diagram(ep, rows, w);
    open_output(CH_RUNFILE, RUN_FILES.PRESSURE_TABLE_FILE.trimmed());
    write_pressure_table_count(CH_RUNFILE, pressure_row_count(ep, units));
    for (int r = 1; r <= rows.rows; ++r) write_pressure_table_row(CH_RUNFILE, stored_row(w, r));
    close_channel(CH_RUNFILE);
}

}  // namespace korvan
