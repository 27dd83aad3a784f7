#include "engine/wall/recursion.h"

#include <cmath>

namespace korvan {

void forward_elimination(int n, double h, const StationData& sd, const WorkLoads& wl,
                         const SpecCond& sc, RecursionCoeffs& rc) {
    const double* F = sd.EI;
    const double* R = sd.R;
    const double* P = sd.P;
    const double* T = sd.T;
    const double* S = wl.SP;
    const double* Q = wl.QP;
    double* A = rc.A;
    double* B = rc.B;
    double* C = rc.C;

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
    int m = 1;  // the specified condition that the next deflection or slope row takes

    for (int j = 3; j <= n + 5; ++j) {
        const double a = F[j - 1] - hq * (R[j - 1] + h * P[j - 1]);
        const double b = -2.0 * (F[j - 1] + F[j]);
        const double c = F[j - 1] + 4.0 * F[j] + F[j + 1] + hcube * S[j] +
                         hq * (h * (P[j - 1] + P[j + 1]) + R[j - 1] + R[j + 1]);
        const double d = -2.0 * (F[j] + F[j + 1]);
        const double e = F[j + 1] - hq * (R[j + 1] + h * P[j + 1]);
        const double rhs = hcube * Q[j] + hsq2 * (T[j + 1] - T[j - 1]);

        const double bp = b + a * B[j - 2];
        const double D = c + bp * B[j - 1] + a * C[j - 2];
        const double G = D == 0.0 ? 0.0 : -1.0 / D;
        C[j] = G * e;
        B[j] = G * (d + bp * C[j - 1]);
        A[j] = G * (bp * A[j - 1] + a * A[j - 2] - rhs);

        switch (sc.K[j]) {
            case 2:  // specified deflection
                A[j] = sc.YSPEC[m];
                B[j] = 0.0;
                C[j] = 0.0;
                ++m;
                break;
            case 4:  // the deflection of a condition that also fixes the slope
                A[j] = sc.YSPEC[m];
                B[j] = 0.0;
                C[j] = 0.0;
                break;
            case 3:  // first row of a slope: (W(j+2) - W(j)) / 2h = slope
                a3 = A[j];
                b3 = B[j];
                c3 = C[j];
                g3 = G;
                A[j] = -h2 * sc.SSPEC[m];
                B[j] = 0.0;
                C[j] = 1.0;
                break;
            case 5: {  // last row of a slope: the equilibrium of the first row joins this one
                const double x = (c3 - 1.0 + B[j - 1] * b3) * G / g3;
                const double g = 1.0 / (1.0 - x);
                const double arow = A[j];
                const double brow = B[j];
                const double crow = C[j];
                B[j] = g * (brow + C[j - 1] * b3 * G / g3);
                C[j] = g * crow;
                A[j] = g * (arow + (a3 + h2 * sc.SSPEC[m] + A[j - 1] * b3) * G / g3);
                ++m;
                break;
            }
            default:
                break;
        }
    }
}

SweepCount back_substitution(int n, const RecursionCoeffs& rc, double ymax, double tol, double* W) {
    const double* A = rc.A;
    const double* B = rc.B;
    const double* C = rc.C;
    SweepCount count;

    W[n + 6] = 0.0;
    W[n + 7] = 0.0;
    W[n + 5] = A[n + 5] + B[n + 5] * W[n + 6] + C[n + 5] * W[n + 7];
    for (int j = n + 4; j >= 4; --j) {
        const double old = W[j];
        W[j] = A[j] + B[j] * W[j + 1] + C[j] * W[j + 2];
        if (std::fabs(W[j]) > ymax) ++count.NEXCEED;
        const double change = std::fabs(W[j] - old);
        if (change > tol) ++count.NCHANGE;
        if (change > count.MAXCHANGE) count.MAXCHANGE = change;
    }
    W[3] = A[3] + B[3] * W[4] + C[3] * W[5];
    return count;
}

}  // namespace korvan
