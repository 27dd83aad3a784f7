// The soil block as the earth-pressure generator takes it into EPCOM: the soil record's values and
// the working copy of the input layers from which the sub-layers are cut.
#pragma once

#include "include/epcom.h"
#include "include/soil_layers.h"

namespace korvan {

// The free height, the water tables, the uniform surface pressure, the unit weight of water of
// the unit system (SI for iunits 2, English for every other code), the water switch and the
// single surcharge of the soil record.
void take_soil_record(Epcom& ep, const SoilLayers& soil, int iunits);

// The working copy of the input layers: thickness and top values, the drained flag and the soil
// type, with the end mark after the last layer. Rock and weak rock take no optional coefficient;
// a layer drains when it is not clay (type 4 or above) or has an optional coefficient. Every slot
// of the sub-layers' FMOD is set to 1.0.
void take_input_layers(Epcom& ep, const SoilLayers& soil);

// The single surcharge replaced by tabulated surcharge j of a point (1), line (2) or strip (3)
// type, without its factor; a strip also gives its width. A row of any other type changes
// nothing.
void take_tabulated_surcharge(Epcom& ep, const SurchTable& table, int j);

}  // namespace korvan
