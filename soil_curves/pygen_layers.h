// The dispatcher of the p-y layers to their soil models.
#pragma once

#include "include/step_end.h"

namespace korvan {

// Sets the excavation-side surface and hands every p-y layer that has stations of its own to
// the model of its type (pygen_models.h), layer by layer; the current layer's type, first and
// last station stand in PY_GENERATION meanwhile. A layer whose last station is that of the
// layer before, or whose first station is 0, is passed over, with no resistance summed for the
// equivalent depth of the layers below. A width for soil resistance that is not above 0 when
// there is a layer to generate, and a station whose model gives no curve, end the run
// (EndAnalysis) with a message.
StepEnd PYSOIL();

}  // namespace korvan
