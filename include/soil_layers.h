// The soil record and the soil layers, written by the earth-pressure input and read by the p-y
// generator, the earth-pressure generator and the solution.
#pragma once

namespace korvan {

// Only the field that the solution reads is here so far: WA, the width of wall for earth
// pressure (record I14), 0 until a soil record has been read.
struct SoilLayers {
    double WA = 0.0;
};
inline SoilLayers SOIL_LAYERS;

}  // namespace korvan
