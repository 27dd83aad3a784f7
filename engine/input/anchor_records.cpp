#include "engine/input/anchor_records.h"

#include "engine/records/text_records.h"

namespace korvan {

void read_anchor_row(AnchorTable& a, int j, bool is_strut) {
    if (is_strut) {
        // Record I10, one per strut or raker: ADEPTH AAREA AMOD ALEN AANGLE ASPAC.
        read_list(CH_INPUT, a.ADEPTH[j], a.AAREA[j], a.AMOD[j], a.ALEN[j], a.AANGLE[j], a.ASPAC[j]);
        a.APRES[j] = 0.0;
    } else {
        // Record I10, one per tie-back: ADEPTH AAREA AMOD ALEN AANGLE ASPAC APRES.
        read_list(CH_INPUT, a.ADEPTH[j], a.AAREA[j], a.AMOD[j], a.ALEN[j], a.AANGLE[j], a.ASPAC[j],
                  a.APRES[j]);
    }
}

Found read_wale_records(WaleTable& w) {
    // Record I11: NWREC.
    ReadAside nwrec(w.NWREC);
    read_list(CH_INPUT, nwrec);
    if (nwrec.value() > MAX_WALE_RECORDS) return Found::BeyondRoom;
    nwrec.store();
    for (int i = 1; i <= w.NWREC; ++i) {
        // Record I11, one per wale record: IWREC WREC1 WREC2 WREC3.
        read_list(CH_INPUT, w.IWREC[i], w.WREC1[i], w.WREC2[i], w.WREC3[i]);
    }
    return Found::Read;
}

}  // namespace korvan
