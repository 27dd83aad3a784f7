// The steps of one problem that the problem loop calls in its fixed order (and the soil block,
// which the earth-pressure step takes within itself), each in a file of its own beside the loop
// (NAME_step.cpp). A step reads a record group through the readers of engine/input/, computes
// what it defines through engine/wall/, echoes it through the writers of engine/report/ and ends
// the run on its errors: the steps are the only code that sequences reading, computing and
// writing. A step that can end the run says how.
#pragma once

#include "include/step_end.h"

namespace korvan {

// Record I2: the unit switch and the "generate" echo flags.
void read_control_record();
// The unit labels and the control echo.
void set_units_and_echo_control();
// Record I3 with its echo and the derived values. A negative iteration limit ends the run; so
// does a wall with more stations than the station arrays hold.
StepEnd read_wall_record();
// Records I4, NSPEC times, with their echo and the condition codes of the station slots.
StepEnd read_specified_conditions();
// Wall sections (record I5) and cross sections (record group I6) with their echo.
StepEnd read_wall_sections();
// Moment-curvature sets (records I7 and I8) with their echo.
StepEnd read_mphi_sets();
// Station load and stiffness table: wall-section rows, load rows I9, stiffness rows I10.
StepEnd read_station_table();
// Tie-backs, struts and wales.
StepEnd read_anchors_and_wales();
// The p-multiplier table (records I12).
StepEnd read_pmult_table();
// The earth-pressure option's data and the station loads from pressure.
StepEnd read_earth_pressure();
// The earth-pressure step with the given pressure-table generator, which returns 0 once it has
// written PRESSURE_TABLE_FILE, EPGEN_NO_TABLE when it has ended the table with its message, or
// the status of a failed allocation; read_earth_pressure() is this step with EPGEN.
StepEnd read_earth_pressure_with(int (*generator)());
// The soil block of a problem (records I14 to I18), read within the earth-pressure step for the
// options that generate a pressure table and for generated p-y curves: into SOIL_LAYERS and
// SURCH_TABLE. More surcharge loads or soil layers than the tables hold end the run with a
// message in the report.
StepEnd take_soil_block();
// The check that the station table holds nothing beyond the bottom of the wall.
StepEnd check_station_table_end();
// The p-y curves of the problem, from the input or from the generator.
StepEnd take_py_curves();
// The p-y step with the given curve generator, which writes PY_CURVE_FILE for the paths that
// generate curves, or ends the run; take_py_curves() is this step with PYGEN.
StepEnd take_py_curves_from(StepEnd (*generator)());
// What precedes the generated curves in PY_CURVE_FILE.
enum class CurveFileUse {
    GeneratedOnly,      // no user curve
    AfterUserCurves,    // the user curves of the input, already in the table
    AfterSoilMovement,  // the soil-movement curves of earth-pressure option 4, already in the table
};
// The read-back of PY_CURVE_FILE on channel 8: the count and every curve into PY_CURVE_TABLE,
// with their plot records; the file is closed again. The count must lie within the room of the
// table; a negative count ends the run without a message. The curve count of the table becomes
// the file's count.
StepEnd read_py_curve_file(CurveFileUse use);
// The beam-column solution, iterated to closure.
StepEnd solve_wall();
// The results of the solved problem: works out the station, restraint, anchor and wale results
// and the node reactions and writes their tables, or writes the solution warning that replaces
// them; sets WARN_FLAG.
void take_results();

}  // namespace korvan
