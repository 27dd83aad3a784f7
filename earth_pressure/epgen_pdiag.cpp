// The last step of the earth-pressure generator: the pressure table and its exchange file.
#include <vector>

#include "earth_pressure/apparent_diagrams.h"
#include "earth_pressure/epgen.h"
#include "earth_pressure/pressure_grid.h"
#include "earth_pressure/pressure_rows.h"
#include "earth_pressure/report/apparent_diagram_error.h"
#include "earth_pressure/report/pressure_table_file.h"
#include "earth_pressure/station_rows.h"
#include "engine/records/text_records.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/work_arrays.h"

namespace korvan {

int PDIAG() {
    const Epcom& ep = EPCOM;
    WorkArrays& w = WORK_ARRAYS;
    const int units = CONTROL.IUNITS;
    const PressureRows rows = pass_rows(ep, SURCH_TABLE, units, w);
    // The driver takes the rows down to the wall tip and loads the stations from them.
    const int taken = pressure_row_count(ep, units);
    const std::vector<bool> loaded =
        loaded_rows(w.W20, taken < rows.rows ? taken : rows.rows, WALL.HINCR, WALL.NINCR);
    if (!apply_apparent_diagram(ep, rows, w, loaded)) {
        write_diagram_without_value(CH_REPORT, ep.IOPT_EP, ep.H, ep.SUPPORT_LEVELS);
        return EPGEN_NO_TABLE;
    }
    open_output(CH_RUNFILE, RUN_FILES.PRESSURE_TABLE_FILE.trimmed());
    write_pressure_table_count(CH_RUNFILE, taken);
    for (int r = 1; r <= rows.rows; ++r) write_pressure_table_row(CH_RUNFILE, stored_row(w, r));
    close_channel(CH_RUNFILE);
    return 0;
}

}  // namespace korvan
