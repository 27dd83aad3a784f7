#include "engine/input/mphi_records.h"

#include "engine/input/text_records.h"
#include "engine/report/mphi_echo.h"
#include "engine/report/problem_echo.h"

namespace korvan {

StepEnd read_user_sets(UserMomentCurvature& u, int nudei) {
    if (nudei <= 0) return StepEnd::Go;
    if (nudei > MAX_USER_SETS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    int unused = 0;
    // I7, leading record: one integer, not used.
    read_list(CH_INPUT, unused);
    for (int k = 1; k <= nudei; ++k) {
        // I7, set record: the axial thrust.
        read_list(CH_INPUT, u.UTHR[k]);
        // I7, count record: an integer not used, the number of points.
        int npt = 0;
        read_list(CH_INPUT, unused, npt);
        if (npt > MAX_USER_POINTS) {
            write_too_much_data(CH_REPORT);
            return StepEnd::EndAnalysis;
        }
        u.UNPT[k] = npt;
        for (int p = 1; p <= npt; ++p) {
            // I7, point record: moment, curvature.
            read_list(CH_INPUT, u.UMOM[p][k], u.UCUR[p][k]);
        }
    }
    return StepEnd::Go;
}

StepEnd read_section_sets(SectionMomentCurvature& s, int ncs) {
    if (ncs > MAX_CROSS_SECTIONS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    int unused = 0;
    for (int i = 1; i <= ncs; ++i) {
        // I8, section record: an integer not used, the number of sets.
        int nset = 0;
        read_list(CH_INPUT, unused, nset);
        if (nset > MAX_SECTION_SETS) {
            write_too_much_data(CH_REPORT);
            return StepEnd::EndAnalysis;
        }
        s.NSET[i] = nset;
        for (int m = 1; m <= nset; ++m) {
            // I8, set record: the axial thrust and a second value.
            read_list(CH_INPUT, s.THR[i][m], s.THR2[i][m]);
            // I8, count record: an integer not used, the number of points.
            int npt = 0;
            read_list(CH_INPUT, unused, npt);
            if (npt > MAX_SET_POINTS) {
                write_too_much_data(CH_REPORT);
                return StepEnd::EndAnalysis;
            }
            s.NPT[i][m] = npt;
            for (int p = 1; p <= npt; ++p) {
                // I8, point record: moment, curvature.
                read_list(CH_INPUT, s.MOM[i][m][p], s.CUR[i][m][p]);
            }
        }
    }
    return StepEnd::Go;
}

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

StepEnd hand_user_sets_to_sections(SectionMomentCurvature& s, const UserMomentCurvature& u,
                                   const SectionTables& t, int ncs) {
    for (int i = 1; i <= ncs; ++i) {
        if (t.SECHDR[i][SECHDR_COL::IPROP] != 1 || t.NLSECI[i][NLSECI_COL::NLTYPE] != 10) continue;
        const int k = t.NLSECI[i][NLSECI_COL::UDEI_SET];
        if (k < 1 || k > MAX_USER_SETS) {
            write_user_set_number_error(CH_REPORT, i, k);
            return StepEnd::EndAnalysis;
        }
        copy_user_set(s, i, u, k);
    }
    return StepEnd::Go;
}

}  // namespace korvan
