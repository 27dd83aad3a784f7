/*
 * Prepares the slot-indexed station model: wall constants, condition codes and zeroed shared
 * arrays. N7 must be derived on the global WALL before the station arrays are cleared, since it
 * bounds that loop. Codes must be cleared before conditions are set, or the conditions are lost.
 */
#include "engine/wall/station_model.h"

#include "include/solution.h"
#include "include/stations.h"

namespace korvan {

void derive_wall_length(Wall& w) {
    w.WALL_LENGTH = static_cast<double>(w.NINCR) * w.HINCR;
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
        // Station 1 has j = 5, so slots 4 and 6 are coded; a later condition on either overwrites
        // it.
        code(j - 1, 3);
        code(j + 1, 5);
    } else {
        code(j - 1, 3);
        code(j, 4);
        code(j + 1, 5);
    }
}

void clear_condition_codes(SpecCond& sc, int last) {
    // Only K is reset; M keeps its earlier condition number.
    for (int j = 1; j <= last; ++j) sc.K[j] = 1;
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
    // With NINCR = 40 these are slots 46 and 47, stations 42 and 43.
    DEFL_HISTORY.W[WALL.NINCR + 6] = 0.0;
    DEFL_HISTORY.W[n7] = 0.0;
}

}  // namespace korvan
