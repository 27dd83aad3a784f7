/*
 * Copies the soil record, its layers and the tabulated surcharges into the generator's Epcom
 * state. take_soil_record sets the same loads that take_tabulated_surcharge replaces, so the
 * record must be taken first.
 */
#include "earth_pressure/soil_input.h"

#include "earth_pressure/constants.h"
#include "include/soil_types.h"

namespace korvan {

void take_soil_record(Epcom& ep, const SoilLayers& soil, int iunits) {
    ep.H = soil.HFREE;
    ep.ZWB = soil.ZWB;
    ep.ZWE = soil.ZWE;
    ep.QU = soil.QU;
    ep.GAMW = iunits == 2 ? SI_WATER : ENGLISH_WATER;
    ep.WATER_FLAG = soil.IWATER;
    ep.XL = soil.XL;
    ep.QPOINT = soil.QPOINT;
    ep.QLINE = soil.QLINE;
    ep.QSTRIP = soil.QSTRIP;
    ep.BSTRIP = soil.BSTRIP;
}

void take_input_layers(Epcom& ep, const SoilLayers& soil) {
    EpInputLayers& in = ep.INPUT_LAYERS;
    // The soil-block reader keeps NLAYER within the room of SOIL_LAYERS.
    int n = soil.NLAYER;
    if (n < 0) n = 0;
    if (n > MAX_SOIL_LAYERS) n = MAX_SOIL_LAYERS;
    in.NLAYER = n;
    for (int j = 1; j <= n; ++j) {
        const LayerValues& top = soil.TOP[j];
        const SoilTypeRow& type = soil_type(soil.LTYPE[j]);
        in.THICK[j] = soil.THICK[j];
        in.C[j] = top.C;
        in.PHI[j] = top.PHI;
        in.GAM[j] = top.GAM;
        in.KOPT[j] = type.rock ? 0.0 : top.KOPT;
        // Uses the KOPT stored just above, already zeroed for rock, so a coefficient given for a
        // rock layer has no say here.
        in.DRAINED[j] = type.drained || in.KOPT[j] > KOPT_GIVEN;
        in.LTYPE[j] = soil.LTYPE[j];
    }
    // A negative thickness follows the last layer; with n = 0 it lands in THICK[1], and a full
    // table needs one extra slot.
    in.THICK[n + 1] = -1.0;
    for (int i = 1; i <= SUBLAYER_SLOTS; ++i) ep.FMOD[i] = 1.0;
}

void take_tabulated_surcharge(Epcom& ep, const SurchTable& table, int j) {
    const int type = table.ISTYPE[j];
    if (type < 1 || type > 3) return;
    // Clearing the other two loads keeps an earlier surcharge from lingering; BSTRIP keeps its old
    // value unless the type is 3.
    ep.QPOINT = type == 1 ? table.SQ[j] : 0.0;
    ep.QLINE = type == 2 ? table.SQ[j] : 0.0;
    ep.QSTRIP = type == 3 ? table.SQ[j] : 0.0;
    ep.XL = table.SX[j];
    if (type == 3) ep.BSTRIP = table.SB[j];
}

}  // namespace korvan
