// The earth-pressure data area: the soil-record values the earth-pressure generator works with,
// the input layers as it takes them, the sub-layers with their stresses, coefficients and forces,
// and the values that cross between the driver and the generator (the earth-pressure option, the
// wall length, the support levels and the surcharge pressure). Fixed storage for the life of the
// process: nothing is reset between problems or calls except what a step writes. Every table is
// 1-based (slot 0 is not used).
#pragma once

#include "include/soil_layers.h"

namespace korvan {

// Room of the sub-layer tables: 21 slots, of which at most 20 hold sub-layers; the split stops
// with an overflow when it closes the 21st.
constexpr int SUBLAYER_SLOTS = 21;
constexpr int MAX_SUBLAYERS = SUBLAYER_SLOTS - 1;
// Room of the working copy of the input layers: every soil layer and the end mark after them.
constexpr int INPUT_LAYER_SLOTS = MAX_SOIL_LAYERS + 1;

// The support levels of the wall for the apparent-pressure diagrams: the number of load,
// stiffness, tie-back and strut rows, the depth of the top support and of the lowest one (input
// length unit). Written by the station table; never reset: a field that a problem does not write
// keeps the value of the last problem that wrote it.
struct SupportLevels {
    int SUP_COUNT = 0;
    double SUP_TOP = 0.0;
    double SUP_LOW = 0.0;
};

// The input soil layers as the generator cuts them into sub-layers: per layer j = 1..NLAYER the
// thickness, the values at the layer's top (cohesion or strength, friction angle, total unit
// weight, optional earth-pressure coefficient), whether it drains, and its soil type. After the
// last layer, slot NLAYER+1 holds the end mark: a thickness of -1.0. NLAYER is the count the
// driver reads back.
struct EpInputLayers {
    int NLAYER = 0;
    double THICK[INPUT_LAYER_SLOTS + 1] = {};
    double C[INPUT_LAYER_SLOTS + 1] = {};
    double PHI[INPUT_LAYER_SLOTS + 1] = {};
    double GAM[INPUT_LAYER_SLOTS + 1] = {};
    double KOPT[INPUT_LAYER_SLOTS + 1] = {};
    bool DRAINED[INPUT_LAYER_SLOTS + 1] = {};
    int LTYPE[INPUT_LAYER_SLOTS + 1] = {};
};

struct Epcom {
    // Copied from the soil record by the generator.
    double H = 0.0;     // free height of the wall (the excavation depth), HFREE
    double ZWB = 0.0;   // depth of the water table on the backfill side
    double ZWE = 0.0;   // depth of the water table on the excavation side
    double QU = 0.0;    // uniform surface pressure
    double GAMW = 0.0;  // unit weight of water of the unit system
    // The single surcharge: copied from the soil record, then replaced by each tabulated
    // surcharge in turn as the input echo takes them; the layer forces add the last one.
    double XL = 0.0;      // horizontal distance
    double QPOINT = 0.0;  // point load
    double QLINE = 0.0;   // line load
    double QSTRIP = 0.0;  // strip load
    double BSTRIP = 0.0;  // strip width
    // Switch of the water columns of the pressure table: the soil record's IWATER, set to 1 when
    // the water forces are computed.
    int WATER_FLAG = 0;

    EpInputLayers INPUT_LAYERS;

    // The split of the input layers at the excavation depth and the backfill water table.
    int NL = 0;                   // number of sub-layers
    bool SPLIT_OVERFLOW = false;  // the sub-layers did not fit (NL is then 21)
    int LEXC = 0;                 // sub-layer whose top lies at the excavation depth (0: none)
    int LWT = 0;                  // sub-layer whose top lies at the backfill water table

    // Per sub-layer i = 1..NL. Slot NL+1 of ZTOP holds the bottom of the profile.
    double THICK[SUBLAYER_SLOTS + 1] = {};  // thickness
    double ZTOP[SUBLAYER_SLOTS + 1] = {};   // depth of the top
    double C[SUBLAYER_SLOTS + 1] = {};      // cohesion or strength
    double PHI[SUBLAYER_SLOTS + 1] = {};    // friction angle, degrees
    double GAM[SUBLAYER_SLOTS + 1] = {};    // total unit weight
    double KOPT[SUBLAYER_SLOTS + 1] = {};   // optional earth-pressure coefficient
    double FMOD[SUBLAYER_SLOTS + 1] = {};   // modification factor for active pressure
    int LTYPE[SUBLAYER_SLOTS + 1] = {};     // soil type of the input layer it was cut from
    bool DRAINED[SUBLAYER_SLOTS + 1] = {};  // drained behaviour
    bool WET[SUBLAYER_SLOTS + 1] = {};      // top at or below the backfill water table
    double SIGV[SUBLAYER_SLOTS + 1] = {};   // effective overburden stress at the top
    double KA[SUBLAYER_SLOTS + 1] = {};     // active coefficient
    double SQKA[SUBLAYER_SLOTS + 1] = {};   // the root of KA used with the cohesion
    double KP[SUBLAYER_SLOTS + 1] = {};     // passive coefficient
    double SQKP[SUBLAYER_SLOTS + 1] = {};   // its root
    double K0[SUBLAYER_SLOTS + 1] = {};     // at-rest coefficient
    // Active resultants per unit width of wall and their depths: the overburden rectangle with
    // the surcharge (PA1 at Z1), the sub-layer's own weight (PA2 at Z2), the cohesion (PA3), the
    // triangle below a tension crack (PA4 at Z3); the water rectangle and triangle (PW1 at Z1,
    // PW2 at Z2), stored negative.
    double PA1[SUBLAYER_SLOTS + 1] = {};
    double PA2[SUBLAYER_SLOTS + 1] = {};
    double PA3[SUBLAYER_SLOTS + 1] = {};
    double PA4[SUBLAYER_SLOTS + 1] = {};
    double Z1[SUBLAYER_SLOTS + 1] = {};
    double Z2[SUBLAYER_SLOTS + 1] = {};
    double Z3[SUBLAYER_SLOTS + 1] = {};
    double PW1[SUBLAYER_SLOTS + 1] = {};
    double PW2[SUBLAYER_SLOTS + 1] = {};

    // Values that cross between the driver and the generator.
    int IOPT_EP = 0;           // earth-pressure option of the control record
    double WALL_LENGTH = 0.0;  // NINCR * HINCR of the wall record
    SupportLevels SUPPORT_LEVELS;
    double SURCH_RESULT = 0.0;  // surcharge pressure at the depth of the last SURCHG call
};
inline Epcom EPCOM;

}  // namespace korvan
