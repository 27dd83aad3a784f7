#!/usr/bin/env python3
"""Writes the input data file of the whole-run benchmark: a free-head pile held by user p-y curves.

A steel pipe pile of 24 inches, 40 ft long in 400 increments of 1.2 in (English units), loaded by
60 kips at its free head, held by 200 user p-y curves at stations 0, 2, ..., 398, each of 33
points resisting deflection in both directions. The curves have the static soft-clay shape
p = 0.5 pu (y / y50)**(1/3) up to y = 8 y50 and pu beyond, with pu the lesser of
(3 + gamma z / c + 0.5 z / b) c b and 9 c b: c = 3.5 psi, gamma = 0.02 pci, e50 = 0.01,
b = 24 in, y50 = 2.5 e50 b.

    make_pile_input.py OUTPUT.dat
"""

import sys

NINCR = 400
HINCR = 1.2
CURVES = 200
B = 24.0
C = 3.5
GAMMA = 0.02
Y50 = 2.5 * 0.01 * B
# Deflections of one side in multiples of y50; with 0 and the other side, 33 points.
Y_RATIOS = (0.1, 0.2, 0.3, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 15.0, 20.0)


def resistance(z, ratio):
    pu = min((3.0 + GAMMA * z / C + 0.5 * z / B) * C * B, 9.0 * C * B)
    return pu if ratio >= 8.0 else 0.5 * pu * ratio ** (1.0 / 3.0)


def records():
    yield "FREE-HEAD PILE IN SOFT CLAY, 200 USER P-Y CURVES OF 33 POINTS"
    # IUNITS NSPEC NSECT NCS NPMULT IOPT_EP IOPT_PY NPY NSTAGE NUDEI NTIEB IHINGE NWALES IWALESUP
    # NSTRUT
    yield f"1 0 1 1 0 0 1 {CURVES} 1 0 0 0 0 0 0"
    # NINCR HINCR YMAX TOL XEXC WIDTH HWALL MAXIT IRSV1 IRSV2 IADJEI
    yield f"{NINCR} {HINCR} 100.0 1.0E-5 0.0 {B} {NINCR * HINCR:.1f} 100 0 0 0"
    yield f"0.0 {NINCR * HINCR / 12.0:.1f} 1"  # the wall section, in feet
    yield "0 0 0 0"
    yield "'STEEL PIPE 24 X 0.5'"
    yield f"{B} 0 0 0 0 0 0 0"
    yield "0 0 0 2549.0 0 0 0 0 29.0E6 0 0 0"
    yield "0 0 0.0 0 0 0 0 0 0"
    yield "'NONE'"
    yield "0 0"
    yield "1"
    yield "1 0 0 60000.0 0.0 0.0"
    yield "0"
    for k in range(CURVES):
        station = 2 * k
        z = station * HINCR
        yield f"{station} 33 1.0 1.0"
        points = [(-r * Y50, resistance(z, r)) for r in reversed(Y_RATIOS)]
        points.append((0.0, 0.0))
        points += [(r * Y50, -resistance(z, r)) for r in Y_RATIOS]
        for y, p in points:
            yield f"{y:.6g} {p:.6g}"
    yield "0"


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1], "w", newline="") as out:
        for r in records():
            out.write(r + "\r\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
