// Reader of the soil block (records I14 to I18): the soil record, the uniform surface pressure
// and the single surcharge of the older form, the tabulated surcharge loads, the layer header
// and the soil layers, into SOIL_LAYERS, SURCH_TABLE and SOIL_BLOCK_WIDTHS.
#pragma once

namespace korvan {

// What the reader found.
enum class SoilBlockRead {
    Read,               // every record of the block read and stored
    TooManySurcharges,  // NSURCH above the room of SURCH_TABLE; nothing after it was read
    TooManyLayers,      // NLAYER above the room of SOIL_LAYERS; no layer record was read
};

struct SoilBlockResult {
    SoilBlockRead what = SoilBlockRead::Read;
    int count = 0;  // the count that was refused
};

// Reads the block from the input data file in the unit system of CONTROL.IUNITS. A count beyond
// the room of its table is refused before it is stored: the table keeps the count and the rows
// an earlier block left, and the reading stops there.
//
// After the soil record: EP_WIDTH = WA, the strip-width flag is set and STRIP_WIDTH is the unit
// strip of a continuous wall, one foot in English units (12 in) or 0.3048 m in SI units. In SI
// units the horizontal distance, the strip width and the vertical distance of each surcharge
// load are entered in millimetres and stored in metres. Each layer keeps ZTOP = its top depth and
// THICK = bottom depth minus top depth, and has the soil values that its type does not use set
// to 0 at its top and bottom.
SoilBlockResult read_soil_block();

}  // namespace korvan
