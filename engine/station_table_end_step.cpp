// The end check of Table 4, once the pressure loads are in: nothing may stand at the two stations
// below the bottom of the wall.
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/station_table_echo.h"
#include "engine/wall/table_placement.h"
#include "include/problem.h"
#include "include/stations.h"

namespace korvan {

StepEnd check_station_table_end() {
    if (table_sum_beyond_end(STATION_DATA, WALL.NINCR) != 0.0) {
        write_table_data_beyond_end(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

}  // namespace korvan
