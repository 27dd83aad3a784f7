// The step of the moment-curvature sets: the user-defined sets (record I7) and the sets of every
// cross section (record I8) read and echoed, then the user sets handed to the sections of
// type 10.
#include "engine/input/mphi_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/mphi_echo.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/user_sets.h"
#include "include/problem.h"
#include "include/sections.h"

namespace korvan {

StepEnd read_mphi_sets() {
    const int nudei = CONTROL.NUDEI;
    const int ncs = CONTROL.NCS;
    if (read_user_sets(UDEI, nudei) != Found::Read) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    write_user_sets(CH_REPORT, UDEI, nudei, SECTION_TABLES);
    if (read_section_sets(MPHI_SECTION, ncs) != Found::Read) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    write_section_sets(CH_REPORT, MPHI_SECTION, SECTION_TABLES, ncs);
    const UserSetFault fault = hand_user_sets_to_sections(MPHI_SECTION, UDEI, SECTION_TABLES, ncs);
    if (fault.section != 0) {
        write_user_set_number_error(CH_REPORT, fault.section, fault.set);
        return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

}  // namespace korvan
