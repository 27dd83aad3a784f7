// The earth-pressure generator's steps in their order: each computes on EPCOM and writes its
// report section through the writers.
#include "earth_pressure/epgen.h"

#include <cmath>

#include "earth_pressure/coefficients.h"
#include "earth_pressure/constants.h"
#include "earth_pressure/layer_forces.h"
#include "earth_pressure/pressure_grid.h"
#include "earth_pressure/report/force_tables.h"
#include "earth_pressure/report/input_echo.h"
#include "earth_pressure/report/soil_profile_errors.h"
#include "earth_pressure/report/stress_tables.h"
#include "earth_pressure/soil_input.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/work_array_allocation.h"
#include "engine/records/text_records.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/soil_layers.h"

namespace korvan {

// The order matters: OUTPT stops on LEXC and SPLIT_OVERFLOW, so both must be settled before it
// runs, and the work arrays are allocated only once the soil block has passed its checks. The
// coefficients must be in EPCOM before FORCES and PDIAG run.
int EPGEN() {
    Epcom& ep = EPCOM;
    const SoilLayers& soil = SOIL_LAYERS;
    const int units = CONTROL.IUNITS;
    take_soil_record(ep, soil, units);
    take_input_layers(ep, soil);
    split_sublayers(ep, soil.ZTOP[1], soil.FMOD);
    locate_excavation_and_water(ep);
    OUTPT();
    if (!soil_block_gives_a_table()) return EPGEN_NO_TABLE;
    int stat = 0;
    EPALLOC(work_array_length(ep, units), stat);
    if (stat != 0) return stat;
    clear_layer_forces(ep);
    if (!overburden_and_coefficients()) return EPGEN_NO_TABLE;
    FORCES();
    return PDIAG();
}

void OUTPT() {
    Epcom& ep = EPCOM;
    const SurchTable& table = SURCH_TABLE;
    write_wall_information(CH_REPORT);
    write_surcharge_heading(CH_REPORT);
    // A table count above MAX_SURCHARGES is cut to that limit; a count of zero leaves the heading
    // without rows.
    const int loads = table.NSURCH < MAX_SURCHARGES ? table.NSURCH : MAX_SURCHARGES;
    for (int j = 1; j <= loads; ++j) {
        // Each pass overwrites the single surcharge in EPCOM, so its row is written before the
        // next load is taken. After the loop the last load taken remains there.
        take_tabulated_surcharge(ep, table, j);
        write_surcharge_row(CH_REPORT, j);
    }
    write_soil_information(CH_REPORT);
    // Both stops wait until the echo is written, so the report already shows the input that led to
    // them. When both conditions hold, the run ends with stop 1.
    if (ep.LEXC <= 0) stop_run(1);
    if (ep.SPLIT_OVERFLOW) stop_run(2);
}

bool soil_block_gives_a_table() {
    const Epcom& ep = EPCOM;
    // A water table that is not a finite depth leaves every pressure of its side without a
    // value.
    if (!std::isfinite(ep.ZWB) || !std::isfinite(ep.ZWE)) {
        write_water_table_not_finite(CH_REPORT, ep.ZWB, ep.ZWE);
        return false;
    }
    // Reached only with finite water depths, so a block failing both checks reports the water
    // table alone. ZTOP[NL + 1], one past the last sub-layer, is the depth at which the profile
    // ends.
    if (!profile_reaches_wall_tip(ep, CONTROL.IUNITS)) {
        write_profile_above_wall_tip(CH_REPORT, ep.ZTOP[ep.NL + 1], ep.WALL_LENGTH);
        return false;
    }
    return true;
}

bool overburden_and_coefficients() {
    Epcom& ep = EPCOM;
    set_wet_flags_and_stresses(ep);
    write_stress_heading(CH_REPORT);
    for (int i = 1; i <= ep.NL; ++i) write_stress_row(CH_REPORT, i);
    const CoefficientRows rows = set_coefficients(ep, SOIL_LAYERS.BETAB, ep.IOPT_EP);
    write_coefficient_heading(CH_REPORT);
    for (int i = 1; i <= ep.NL; ++i) {
        if (rows.SLOPE_WARNING[i]) {
            write_slope_warning(CH_MONITOR);
            write_slope_warning(CH_REPORT);
        }
        // The computed value is passed separately because ep.KA may already hold the optional
        // coefficient.
        write_coefficient_row(CH_REPORT, i, rows.KA_COMPUTED[i]);
    }
    write_coefficient_notes(CH_REPORT);
    // Tested after the loop so that the whole table, including the row without a value, is in the
    // report ahead of the message.
    if (rows.NO_REAL_KA != 0) {
        const int i = rows.NO_REAL_KA;
        write_coefficient_without_value(CH_REPORT, i, ep.PHI[i], SOIL_LAYERS.BETAB);
        return false;
    }
    return true;
}

void FORCES() {
    Epcom& ep = EPCOM;
    write_active_force_heading(CH_REPORT);
    set_active_forces(ep);
    // Rows stop just above sub-layer LEXC, the first below the excavation level: LEXC = 4 lists 1
    // to 3, and LEXC = 1 lists none.
    for (int i = 1; i <= ep.LEXC - 1; ++i) write_active_force_row(CH_REPORT, i);
    if (set_water_forces(ep)) {
        write_water_force_heading(CH_REPORT);
        for (int i = ep.LWT; i <= ep.LEXC - 1; ++i) {
            if (water_row_shown(ep, i)) write_water_force_row(CH_REPORT, i);
        }
    }
    // A positive net force smaller than the tolerance also draws the warning. It does not end the
    // run: EPGEN goes on to PDIAG either way.
    if (net_active_force(ep) < EP_TOLERANCE) {
        write_net_force_warning(CH_STDERR);
        write_net_force_warning(CH_REPORT);
    }
}

}  // namespace korvan
