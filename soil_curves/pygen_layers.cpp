#include "soil_curves/pygen_layers.h"

#include "engine/records/text_records.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "soil_curves/pygen_frame.h"
#include "soil_curves/pygen_models.h"
#include "soil_curves/report/soil_data_report.h"

namespace korvan {

StepEnd PYSOIL() {
    const PyLayers& l = PY_LAYERS;
    PyGeneration& g = PY_GENERATION;
    g.EXC_SURFACE = l.PY_LAYER_TOP[1];
    // The models divide by the width: a wall of no width would hand the solution curves that are
    // not numbers.
    if (l.NPYL > 0 && !(g.PY_WIDTH > 0.0)) {
        write_width_not_positive(CH_REPORT, g.PY_WIDTH);
        return StepEnd::EndAnalysis;
    }
    for (int k = 1; k <= l.NPYL; ++k) {
        const int first = l.PY_LAYER_FIRST[k];
        const int last = l.PY_LAYER_LAST[k];
        const int last_before = k == 1 ? 0 : l.PY_LAYER_LAST[k - 1];
        if (last == last_before || first == 0) {
            // No station of its own, so no resistance for the equivalent depth of the layers
            // below (not the sum that an earlier generation left in its place).
            EQUIVALENT_DEPTHS.PU_INTEGRAL[k] = 0.0;
            continue;
        }
        const int type = l.PY_LAYER_TYPES[k];
        g.LAYER_TYPE = type;
        g.LAYER_FIRST = first;
        g.LAYER_LAST = last;
        const SoilModelRow& row = soil_model_row(type);
        if (write_layer_curves(k, row) != StepEnd::Go) return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

}  // namespace korvan
