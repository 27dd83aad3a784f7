// The p-y generator is not built yet. It says so in the report and hands the driver a curve file
// whose negative count ends the analysis.
#include "engine/input/text_records.h"
#include "include/run_state.h"
#include "soil_curves/pygen.h"

namespace korvan {

void PYGEN() {
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "('     ERROR STOP -- P-Y CURVES FROM SOIL LAYERS ARE NOT AVAILABLE')");
    open_output(CH_PYFILE, RUN_FILES.PY_CURVE_FILE.trimmed());
    write_list(CH_PYFILE, {-1});
    close_channel(CH_PYFILE);
}

}  // namespace korvan
