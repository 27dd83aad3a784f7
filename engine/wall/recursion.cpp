#include "engine/wall/recursion.h"

#include <cmath>

namespace korvan {

ConditionCheck check_condition_rows(int n, const SpecCond& sc) {
    const int* K = sc.K;
    const int* M = sc.M;
    for (int j = 1; j <= n + 7; ++j) {
        if (K[j] == 1) continue;
        if (j < 3 || j > n + 5) return {ConditionFault::OutsideRows, j};
        bool paired = true;
        if (K[j] == 3) {
            const bool middle_free = K[j + 1] == 1 || K[j + 1] == 2 || M[j + 1] == M[j];
            paired = j + 2 <= n + 5 && K[j + 2] == 5 && M[j + 2] == M[j] && middle_free;
            if (j + 2 > n + 5) return {ConditionFault::OutsideRows, j + 2};
        } else if (K[j] == 5) {
            paired = K[j - 2] == 3 && M[j - 2] == M[j];
        } else if (K[j] == 4) {
            paired = K[j - 1] == 3 && M[j - 1] == M[j];
        }
        if (!paired) return {ConditionFault::Overlap, j};
    }
    return {};
}

void forward_elimination(int n, double h, const StationData& sd, const WorkLoads& wl,
                         const SpecCond& sc, RecursionCoeffs& rc) {
    const double* __restrict F = sd.EI;
    const double* __restrict R = sd.R;
    const double* __restrict P = sd.P;
    const double* __restrict T = sd.T;
    const double* __restrict S = wl.SP;
    const double* __restrict Q = wl.QP;
    const int* __restrict K = sc.K;
    double* __restrict A = rc.A;
    double* __restrict B = rc.B;
    double* __restrict C = rc.C;

    const double h2 = h + h;
    const double hsq = h * h;
    const double hcube = hsq * h;
    const double hq = h / 4.0;
    const double hsq2 = hsq / 2.0;

    for (int j = 1; j <= 2; ++j) {
        A[j] = 0.0;
        B[j] = 0.0;
        C[j] = 0.0;
    }

    // The row of the first slot of a specified slope, held until its last slot two rows on.
    double a3 = 0.0;
    double b3 = 0.0;
    double c3 = 0.0;
    double g3 = 0.0;

    // The coefficients of the two rows before, carried from row to row.
    double a2 = 0.0, b2 = 0.0, cc2 = 0.0;  // slot j-2
    double a1 = 0.0, b1 = 0.0, cc1 = 0.0;  // slot j-1
    for (int j = 3; j <= n + 5; ++j) {
        const double a = F[j - 1] - hq * (R[j - 1] + h * P[j - 1]);
        const double b = -2.0 * (F[j - 1] + F[j]);
        const double c = F[j - 1] + 4.0 * F[j] + F[j + 1] + hcube * S[j] +
                         hq * (h * (P[j - 1] + P[j + 1]) + R[j - 1] + R[j + 1]);
        const double d = -2.0 * (F[j] + F[j + 1]);
        const double e = F[j + 1] - hq * (R[j + 1] + h * P[j + 1]);
        const double rhs = hcube * Q[j] + hsq2 * (T[j + 1] - T[j - 1]);

        const double bp = b + a * b2;
        const double D = c + bp * b1 + a * cc2;
        const double G = D == 0.0 ? 0.0 : -1.0 / D;
        double cj = G * e;
        double bj = G * (d + bp * cc1);
        double aj = G * (bp * a1 + a * a2 - rhs);

        switch (K[j]) {
            case 2:  // specified deflection
                aj = sc.YSPEC[sc.M[j]];
                bj = 0.0;
                cj = 0.0;
                break;
            case 4:  // the deflection of a condition that also fixes the slope
                aj = sc.YSPEC[sc.M[j]];
                bj = 0.0;
                cj = 0.0;
                break;
            case 3:  // first row of a slope: (W(j+2) - W(j)) / 2h = slope
                a3 = aj;
                b3 = bj;
                c3 = cj;
                g3 = G;
                aj = -h2 * sc.SSPEC[sc.M[j]];
                bj = 0.0;
                cj = 1.0;
                break;
            case 5: {  // last row of a slope: the equilibrium of the first row joins this one
                const double x = (c3 - 1.0 + b1 * b3) * G / g3;
                const double g = 1.0 / (1.0 - x);
                const double arow = aj;
                const double brow = bj;
                const double crow = cj;
                bj = g * (brow + cc1 * b3 * G / g3);
                cj = g * crow;
                aj = g * (arow + (a3 + h2 * sc.SSPEC[sc.M[j]] + a1 * b3) * G / g3);
                break;
            }
            default:
                break;
        }
        A[j] = aj;
        B[j] = bj;
        C[j] = cj;
        a2 = a1;
        b2 = b1;
        cc2 = cc1;
        a1 = aj;
        b1 = bj;
        cc1 = cj;
    }
}

SweepCount back_substitution(int n, const RecursionCoeffs& rc, double ymax, double tol, double* W) {
    const double* __restrict A = rc.A;
    const double* __restrict B = rc.B;
    const double* __restrict C = rc.C;
    int nexceed = 0;
    int nchange = 0;
    double maxchange = 0.0;

    W[n + 6] = 0.0;
    W[n + 7] = 0.0;
    // The deflections of the two slots below, carried from row to row.
    double w2 = 0.0;
    double w1 = A[n + 5] + B[n + 5] * 0.0 + C[n + 5] * 0.0;
    W[n + 5] = w1;
    for (int j = n + 4; j >= 4; --j) {
        const double old = W[j];
        const double w = A[j] + B[j] * w1 + C[j] * w2;
        W[j] = w;
        // Written as negations so that a deflection that is not a number counts as exceeding
        // the allowable and as changed: a broken solve never passes for a closed one.
        if (!(std::fabs(w) <= ymax)) ++nexceed;
        const double change = std::fabs(w - old);
        if (!(change <= tol)) ++nchange;
        if (change > maxchange) maxchange = change;
        w2 = w1;
        w1 = w;
    }
    W[3] = A[3] + B[3] * w1 + C[3] * w2;

    SweepCount count;
    count.NEXCEED = nexceed;
    count.NCHANGE = nchange;
    count.MAXCHANGE = maxchange;
    return count;
}

}  // namespace korvan
