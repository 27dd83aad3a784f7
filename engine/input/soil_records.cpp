#include "engine/input/soil_records.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"

namespace korvan {

namespace {

// The unit strip of a continuous wall: one foot, in inches or (a single-precision value) in
// metres.
constexpr double ENGLISH_STRIP_WIDTH = 12.0;
constexpr double SI_STRIP_WIDTH = static_cast<double>(0.3048f);
// Surcharge distances are entered in millimetres in SI units.
constexpr double MILLIMETRES_PER_METRE = 1000.0;

// The soil values that a layer of the given type does not use are set to 0.
void clear_unused_values(int type, LayerValues& v) {
    const SoilTypeRow& t = soil_type(type);
    if (!t.uses_c) v.C = 0.0;
    if (!t.uses_phi) v.PHI = 0.0;
    if (!t.uses_e50) v.E50 = 0.0;
    if (!t.uses_kpy) v.KPY = 0.0;
}

void read_layer_values(LayerValues& v) {
    read_list(CH_INPUT, v.GAM, v.C, v.PHI, v.E50, v.KPY, v.KOPT);
}

// Records I16: NSURCH, then NSURCH records ISTYPE SQ SX SB SZ SFAC.
SoilBlockResult read_surcharges(bool si) {
    SurchTable& t = SURCH_TABLE;
    SoilBlockEntered& e = SOIL_BLOCK_ENTERED;
    int nsurch = t.NSURCH;
    read_list(CH_INPUT, nsurch);
    if (nsurch > MAX_SURCHARGES) return {SoilBlockRead::TooManySurcharges, nsurch};
    t.NSURCH = nsurch;
    for (int j = 1; j <= nsurch; ++j) {
        read_list(CH_INPUT, t.ISTYPE[j], t.SQ[j], e.SX_ENTERED[j], e.SB_ENTERED[j], e.SZ_ENTERED[j],
                  t.SFAC[j]);
        t.SX[j] = e.SX_ENTERED[j];
        t.SB[j] = e.SB_ENTERED[j];
        t.SZ[j] = e.SZ_ENTERED[j];
        if (si) {
            t.SX[j] = t.SX[j] / MILLIMETRES_PER_METRE;
            t.SB[j] = t.SB[j] / MILLIMETRES_PER_METRE;
            t.SZ[j] = t.SZ[j] / MILLIMETRES_PER_METRE;
        }
    }
    return {};
}

// Record I17, NLAYER ISTATIC NCYC, then per layer record I18: LTYPE ZTOPL ZBOTL, the top values
// and the bottom values.
SoilBlockResult read_layers() {
    SoilLayers& s = SOIL_LAYERS;
    SoilBlockEntered& e = SOIL_BLOCK_ENTERED;
    int nlayer = s.NLAYER;
    int istatic = s.ISTATIC;
    double ncyc = s.NCYC;
    read_list(CH_INPUT, nlayer, istatic, ncyc);
    if (nlayer > MAX_SOIL_LAYERS) return {SoilBlockRead::TooManyLayers, nlayer};
    s.NLAYER = nlayer;
    s.ISTATIC = istatic;
    s.NCYC = ncyc;
    for (int k = 1; k <= nlayer; ++k) {
        read_list(CH_INPUT, s.LTYPE[k], e.ZTOPL, e.ZBOTL);
        read_layer_values(s.TOP[k]);
        read_layer_values(s.BOTTOM[k]);
        s.ZTOP[k] = e.ZTOPL;
        s.THICK[k] = e.ZBOTL - e.ZTOPL;
        clear_unused_values(s.LTYPE[k], s.TOP[k]);
        clear_unused_values(s.LTYPE[k], s.BOTTOM[k]);
    }
    return {};
}

}  // namespace

SoilBlockResult read_soil_block() {
    const bool si = CONTROL.IUNITS == 2;
    SoilLayers& s = SOIL_LAYERS;
    // I14: HFREE WA WP ZWB ZWE FMOD IWATER BETAB BETAE
    read_list(CH_INPUT, s.HFREE, s.WA, s.WP, s.ZWB, s.ZWE, s.FMOD, s.IWATER, s.BETAB, s.BETAE);
    SoilBlockWidths& w = SOIL_BLOCK_WIDTHS;
    w.EP_WIDTH = s.WA;
    w.STRIP_WIDTH_FLAG = 1;
    w.STRIP_WIDTH = si ? SI_STRIP_WIDTH : ENGLISH_STRIP_WIDTH;
    // I15: QU XL QPOINT QLINE QSTRIP BSTRIP
    read_list(CH_INPUT, s.QU, s.XL, s.QPOINT, s.QLINE, s.QSTRIP, s.BSTRIP);
    if (SoilBlockResult r = read_surcharges(si); r.what != SoilBlockRead::Read) return r;
    return read_layers();
}

}  // namespace korvan
