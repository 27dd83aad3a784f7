#include "soil_curves/pygen.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/py_profile_stop.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/unit_labels.h"
#include "soil_curves/profile_tables.h"
#include "soil_curves/py_constants.h"
#include "soil_curves/pygen_layers.h"
#include "soil_curves/report/curve_report.h"
#include "soil_curves/report/soil_data_report.h"

namespace korvan {

namespace {

// Constants of the generation: pi as the models take it (a single-precision value), the
// smallest depth interval of the averaging lookups, the smallest deflection of a curve.
constexpr double GENERATION_PI = static_cast<double>(3.14159f);
constexpr double GENERATION_DZMIN = 1.0e-6;
constexpr double GENERATION_YMIN = 1.0e-14;
// The station offset d of the unit systems (single-precision values): SI, and English for every
// other unit code.
constexpr double SI_STATION_OFFSET = static_cast<double>(0.01f);
constexpr double ENGLISH_STATION_OFFSET = static_cast<double>(0.1f);
// Cyclic loading without a number of cycles takes this many.
constexpr double NO_CYCLES = 1.0e-6;
constexpr double DEFAULT_CYCLES = 100.0;
// The unit switches of SETUNITS.
constexpr int ENGLISH_LABELS = 1;
constexpr int SI_LABELS = -1;

StepEnd end_generation(StepEnd e) {
    close_channel(CH_PYFILE);
    return e;
}

}  // namespace

StepEnd PYGEN() {
    PyGeneration& g = PY_GENERATION;
    SoilLayers& s = SOIL_LAYERS;
    const bool si = CONTROL.IUNITS == 2;

    open_output(CH_PYFILE, RUN_FILES.PY_CURVE_FILE.trimmed());
    PROFILE_STOP = ProfileStop{};
    g.PY_PI = GENERATION_PI;
    g.DZMIN = GENERATION_DZMIN;
    g.YMIN = GENERATION_YMIN;
    write_fmt(CH_STDERR, "(' READ SOIL DATA....')");
    SETUNITS(si ? SI_LABELS : ENGLISH_LABELS);
    if (s.ISTATIC == 0 && s.NCYC < NO_CYCLES) s.NCYC = DEFAULT_CYCLES;

    g.PY_WIDTH = s.WP;
    WALL.XEXC = s.HFREE;
    g.ZTOP1 = s.ZTOP[1];
    g.GAMMA_W = si ? SI_WATER : ENGLISH_WATER;
    g.STATION_OFFSET = si ? SI_STATION_OFFSET : ENGLISH_STATION_OFFSET;
    // Curves are generated down to two increments below the tip of the wall.
    const double limit = WALL.WALL_LENGTH + 2.0 * WALL.HINCR - s.HFREE;
    if (!build_profile_tables(limit, g.GAMMA_W, g.STATION_OFFSET)) {
        write_profile_beyond_room(CH_REPORT, taken_layer_count(g.STATION_OFFSET));
        return end_generation(StepEnd::EndAnalysis);
    }
    friction_angles_to_radians();

    write_soil_data_section(CH_REPORT);
    const int npy = CONTROL.NPY > 0 ? CONTROL.NPY : 0;
    write_curve_count(CH_PYFILE, npy + PY_STATIONS.NST);
    write_user_curves(CH_PYFILE, npy);
    if (PMULT_TABLE.NPMULT_ECHO != 0) write_multiplier_echo(CH_REPORT);
    write_curves_data_heading(CH_REPORT);

    assign_stations();
    if (s.WP > 0.0) {
        const double r = s.WA / s.WP;
        g.SPACING_RATIO = r > 1.0 ? r : 1.0;
    } else if (!(g.SPACING_RATIO >= 1.0)) {
        g.SPACING_RATIO = 1.0;
    }
    return end_generation(PYSOIL());
}

}  // namespace korvan
