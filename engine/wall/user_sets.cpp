#include "engine/wall/user_sets.h"

namespace korvan {

void copy_user_set(SectionMomentCurvature& s, int i, const UserMomentCurvature& u, int k) {
    s.NSET[i] = 1;
    s.THR[i][1] = u.UTHR[k];
    s.THR2[i][1] = 0.0;
    // The user set's count as far as its table has room; set 1 of a section has room for every
    // point of a user set.
    static_assert(MAX_USER_POINTS <= MAX_SET_POINTS);
    const int npt = within_room(u.UNPT[k], MAX_USER_POINTS);
    s.NPT[i][1] = npt;
    for (int p = 1; p <= npt; ++p) {
        s.MOM[i][1][p] = u.UMOM[p][k];
        s.CUR[i][1][p] = u.UCUR[p][k];
    }
}

UserSetFault hand_user_sets_to_sections(SectionMomentCurvature& s, const UserMomentCurvature& u,
                                        const SectionTables& t, int ncs) {
    for (int i = 1; i <= ncs; ++i) {
        if (t.SECHDR[i][SECHDR_COL::IPROP] != 1 || t.NLSECI[i][NLSECI_COL::NLTYPE] != 10) continue;
        const int k = t.NLSECI[i][NLSECI_COL::UDEI_SET];
        if (k < 1 || k > MAX_USER_SETS) return {i, k};
        copy_user_set(s, i, u, k);
    }
    return {};
}

}  // namespace korvan
