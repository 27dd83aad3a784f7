// The soil block of a problem (records I14 to I18): the soil record, the uniform surface pressure
// and the single surcharge of the older form, the soil layers, and the table of surcharge loads.
// Written by the soil-block reader, read by the p-y generator, the earth-pressure generator and
// the solution. Every table is 1-based (slot 0 is not used) and keeps its contents from one
// problem, and one call, to the next until a later soil block rewrites it.
#pragma once

namespace korvan {

// Room of the tables.
constexpr int MAX_SOIL_LAYERS = 21;  // layers of SOIL_LAYERS
constexpr int MAX_SURCHARGES = 20;   // loads of SURCH_TABLE

// The six values given at the top and at the bottom of a soil layer. For weak rock C is the
// compressive strength, E50 the strain factor, KPY the rock mass modulus and KOPT the rock
// quality designation in per cent.
struct LayerValues {
    double GAM = 0.0;   // unit weight
    double C = 0.0;     // cohesion or undrained strength
    double PHI = 0.0;   // friction angle, degrees
    double E50 = 0.0;   // strain at 50 % of the maximum stress
    double KPY = 0.0;   // subgrade modulus
    double KOPT = 0.0;  // optional earth-pressure coefficient
};

struct SoilLayers {
    // Soil record (record I14).
    double HFREE = 0.0;  // free height: the excavation depth of the generators
    double WA = 0.0;     // width of wall for earth pressure (0 until a soil record is read)
    double WP = 0.0;     // width of wall for soil resistance
    double ZWB = 0.0;    // depth of the water table on the backfill side
    double ZWE = 0.0;    // depth of the water table on the excavation side
    double FMOD = 0.0;   // modification factor for active earth pressure
    int IWATER = 0;      // water switch of the earth-pressure generator
    double BETAB = 0.0;  // slope of the backfill, degrees
    double BETAE = 0.0;  // slope of the excavation ground, degrees
    // Record I15: uniform surface pressure and the single surcharge of the older form.
    double QU = 0.0;
    double XL = 0.0;      // horizontal distance
    double QPOINT = 0.0;  // point load
    double QLINE = 0.0;   // line load
    double QSTRIP = 0.0;  // strip load
    double BSTRIP = 0.0;  // strip width
    // Layer header (record I17).
    int NLAYER = 0;     // number of soil layers
    int ISTATIC = 0;    // 1 static loading, otherwise cyclic
    double NCYC = 0.0;  // number of load cycles (the p-y generator may write a default back)
    // Per layer k = 1..NLAYER (records I18).
    int LTYPE[MAX_SOIL_LAYERS + 1] = {};
    double ZTOP[MAX_SOIL_LAYERS + 1] = {};   // depth of the layer's top
    double THICK[MAX_SOIL_LAYERS + 1] = {};  // bottom depth minus top depth as entered
    LayerValues TOP[MAX_SOIL_LAYERS + 1] = {};
    LayerValues BOTTOM[MAX_SOIL_LAYERS + 1] = {};
};
inline SoilLayers SOIL_LAYERS;

// Tabulated surcharge loads (record I16): per load j = 1..NSURCH the type (1 point, 2 line,
// 3 strip; other codes act as point loads), the load, the horizontal distance between wall and
// load, the strip width, the vertical distance between wall and load and a factor for the load.
// In SI units the three distances are entered in millimetres and stored in metres.
struct SurchTable {
    int NSURCH = 0;
    int ISTYPE[MAX_SURCHARGES + 1] = {};
    double SQ[MAX_SURCHARGES + 1] = {};
    double SX[MAX_SURCHARGES + 1] = {};
    double SB[MAX_SURCHARGES + 1] = {};
    double SZ[MAX_SURCHARGES + 1] = {};
    double SFAC[MAX_SURCHARGES + 1] = {};
};
inline SurchTable SURCH_TABLE;

// What the soil-block reader keeps of its records as they were last entered, for a record that
// leaves values out: the top and bottom depths of the last layer record (a layer record without
// them takes those of the layer before, or of an earlier problem or call), and per surcharge row
// the three distances as entered (millimetres in SI units, where SURCH_TABLE holds metres), so
// that a row that leaves one out keeps what was entered, not the table's metres divided once
// more.
struct SoilBlockEntered {
    double ZTOPL = 0.0;
    double ZBOTL = 0.0;
    double SX_ENTERED[MAX_SURCHARGES + 1] = {};
    double SB_ENTERED[MAX_SURCHARGES + 1] = {};
    double SZ_ENTERED[MAX_SURCHARGES + 1] = {};
};
inline SoilBlockEntered SOIL_BLOCK_ENTERED;

// Values the soil block sets for the pressure loads and the soil models: the width by which
// table pressures are multiplied, and the width of a continuous wall's unit strip with its flag
// (1 once a soil block has been read).
struct SoilBlockWidths {
    double EP_WIDTH = 0.0;
    double STRIP_WIDTH = 0.0;
    int STRIP_WIDTH_FLAG = 0;
};
inline SoilBlockWidths SOIL_BLOCK_WIDTHS;

}  // namespace korvan
