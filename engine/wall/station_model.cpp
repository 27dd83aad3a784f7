#include "engine/wall/station_model.h"

#include <cmath>

#include "engine/input/text_records.h"
#include "engine/report/problem_echo.h"
#include "include/solution.h"
#include "include/stations.h"

namespace korvan {

bool station_count_fits(int n) {
    // In 64 bits: n + 7 overflows for the largest counts an integer holds.
    return n >= 0 && static_cast<long long>(n) + 7 <= MAX_SLOTS;
}

bool closure_tolerance_fits(double tol) {
    return std::isfinite(tol) && tol > 0.0;
}

bool condition_station_fits(int station, int n) {
    return station >= -1 && station <= n + 2;
}

void derive_wall_constants(Wall& w) {
    w.H2 = w.HINCR + w.HINCR;
    w.HSQ = w.HINCR * w.HINCR;
    w.HCUBE = w.HSQ * w.HINCR;
    w.N4 = w.NINCR + 4;
    w.N5 = w.NINCR + 5;
    w.N7 = w.NINCR + 7;
}

void set_condition_codes(int kspec, int j, int m, SpecCond& sc) {
    auto code = [&](int slot, int k) {
        sc.K[slot] = k;
        sc.M[slot] = m;
    };
    if (kspec <= 1) {
        code(j, 2);
    } else if (kspec == 2) {
        code(j - 1, 3);
        code(j + 1, 5);
    } else {
        code(j - 1, 3);
        code(j, 4);
        code(j + 1, 5);
    }
}

void clear_station_arrays() {
    StationData& sd = STATION_DATA;
    const int n7 = WALL.N7;
    for (int j = 1; j <= n7; ++j) {
        sd.EI[j] = 0.0;
        sd.Q[j] = 0.0;
        sd.S[j] = 0.0;
        sd.T[j] = 0.0;
        sd.R[j] = 0.0;
        sd.P[j] = 0.0;
    }
    RecursionCoeffs& rc = RECURSION_COEFFS;
    for (int j = 1; j <= 2; ++j) {
        rc.A[j] = 0.0;
        rc.B[j] = 0.0;
        rc.C[j] = 0.0;
    }
    DEFL_HISTORY.W[WALL.NINCR + 6] = 0.0;
    DEFL_HISTORY.W[n7] = 0.0;
}

StepEnd start_wall_sections() {
    if (CONTROL.NSECT < 0) return StepEnd::EndAnalysis;
    if (CONTROL.NSECT == 0) {
        write_empty_table_mark(CH_REPORT);
        return StepEnd::Go;
    }
    return StepEnd::Go;
}

}  // namespace korvan
