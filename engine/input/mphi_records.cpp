#include "engine/input/mphi_records.h"

#include "engine/records/text_records.h"

namespace korvan {

Found read_user_sets(UserMomentCurvature& u, int nudei) {
    if (nudei <= 0) return Found::Read;
    if (nudei > MAX_USER_SETS) return Found::BeyondRoom;
    int unused = 0;
    // I7, leading record: one integer, not used.
    read_list(CH_INPUT, unused);
    for (int k = 1; k <= nudei; ++k) {
        // I7, set record: the axial thrust.
        read_list(CH_INPUT, u.UTHR[k]);
        // I7, count record: an integer not used, the number of points.
        ReadAside npt(u.UNPT[k]);
        read_list(CH_INPUT, unused, npt);
        if (npt.value() > MAX_USER_POINTS) return Found::BeyondRoom;
        npt.store();
        for (int p = 1; p <= u.UNPT[k]; ++p) {
            // I7, point record: moment, curvature.
            read_list(CH_INPUT, u.UMOM[p][k], u.UCUR[p][k]);
        }
    }
    return Found::Read;
}

Found read_section_sets(SectionMomentCurvature& s, int ncs) {
    if (ncs > MAX_CROSS_SECTIONS) return Found::BeyondRoom;
    int unused = 0;
    for (int i = 1; i <= ncs; ++i) {
        // I8, section record: an integer not used, the number of sets.
        ReadAside nset(s.NSET[i]);
        read_list(CH_INPUT, unused, nset);
        if (nset.value() > MAX_SECTION_SETS) return Found::BeyondRoom;
        nset.store();
        for (int m = 1; m <= s.NSET[i]; ++m) {
            // I8, set record: the axial thrust and a second value.
            read_list(CH_INPUT, s.THR[i][m], s.THR2[i][m]);
            // I8, count record: an integer not used, the number of points.
            ReadAside npt(s.NPT[i][m]);
            read_list(CH_INPUT, unused, npt);
            if (npt.value() > MAX_SET_POINTS) return Found::BeyondRoom;
            npt.store();
            for (int p = 1; p <= s.NPT[i][m]; ++p) {
                // I8, point record: moment, curvature.
                read_list(CH_INPUT, s.MOM[i][m][p], s.CUR[i][m][p]);
            }
        }
    }
    return Found::Read;
}

}  // namespace korvan
