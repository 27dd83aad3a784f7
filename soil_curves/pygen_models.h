// The dispatch table of the soil models: per layer type code the model, its station heading,
// what is done around the model at every station, and the layouts and lines that the frame
// writes for it.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

struct SoilModelRow {
    int code;          // the type code, as in the table of soil types
    LayerEntry enter;  // nullptr when the model sets nothing on entry
    SoilModel model;
    StationHeading heading;
    const char* row_layout;         // report row of a point: y', p'
    const char* record_layout;      // curve-file record of a point: j, p', y'
    bool side_line;                 // the frame's "AT THE ... SIDE" line before the heading
    bool frame_multiplies_p;        // p' = p times the p-multiplier (else the model applies it)
    bool multiplier_line;           // the multiplier line after the 17th row
    bool small_deflection_warning;  // the warning after points whose deflection is below YMIN
};

// The row of a layer type code of the table of soil types (include/soil_types.h): 1 soft clay,
// 2 stiff clay with free water, 3 stiff clay without free water, 4 sand, 5 silt, 6 rock, 7 weak
// rock; any other code takes the soft-clay row.
const SoilModelRow& soil_model_row(int type);

}  // namespace korvan
