#!/usr/bin/env python3
"""An input run after another in one process gives the report it gives alone.

The fuzz target runs input after input in one process and sets the engine back to the state of
a fresh process before each; a finding replays only if nothing of an earlier run reaches a later
one. Each case runs input B alone in a process of its own, then input A and B one after the other
in another, through the fuzz target's entry (korvan_fuzz_replay), and holds the two reports of B
to be the same, byte for byte but for the date and time line and the name of the run folder
(each process works in a folder of its own).

The cases take every seed of fuzz/seeds/ (every earth-pressure option and soil model, both unit
systems, the soil block and the p-y generation) after a seed of the other unit system with another
option and soil, and the seed that leaves values of its soil block out (the top of its first layer
and the distance of its strip load, which a fresh process holds as 0) after two seeds that enter
them.

Usage: same_report_after_another_input.py REPLAY SEEDS_DIR
"""

import os
import re
import subprocess
import sys
import tempfile

# (A, B): B run after A. Seed names without the folder and the .dat.
CASES = [
    ("si_specified_weak_rock_slopes", "english_fhwa_stiff_clay_over_soft_clay_water_surcharges"),
    ("si_terzaghi_peck_stiff_clay_free_water_over_soft_clay_water_surcharges",
     "english_soil_movement_sand_slopes"),
    ("si_soil_movement_sand_over_soft_clay_water_surcharges",
     "english_specified_soft_clay_over_sand_water_surcharges"),
    ("si_fhwa_silt_slopes", "english_terzaghi_peck_rock_slopes"),
    ("si_uniform_clay_stiff_clay_slopes", "english_triangular_stiff_clay_free_water_slopes"),
    ("si_fhwa_soft_clay_slopes", "english_triangular_weak_rock_over_soft_clay_water_surcharges"),
    ("si_soil_movement_sand_over_soft_clay_water_surcharges",
     "english_uniform_clay_silt_over_soft_clay_water_surcharges"),
    ("english_terzaghi_peck_rock_slopes", "si_fhwa_silt_slopes"),
    ("english_uniform_clay_silt_over_soft_clay_water_surcharges", "si_fhwa_soft_clay_slopes"),
    ("english_triangular_stiff_clay_free_water_slopes",
     "si_soil_movement_sand_over_soft_clay_water_surcharges"),
    ("english_triangular_weak_rock_over_soft_clay_water_surcharges",
     "si_specified_weak_rock_slopes"),
    ("english_fhwa_stiff_clay_over_soft_clay_water_surcharges",
     "si_terzaghi_peck_stiff_clay_free_water_over_soft_clay_water_surcharges"),
    ("english_soil_movement_sand_slopes", "si_triangular_rock_over_soft_clay_water_surcharges"),
    ("english_specified_soft_clay_over_sand_water_surcharges",
     "si_uniform_clay_stiff_clay_slopes"),
    # The top of the first layer and the distance of the strip load left out: alone they are 0;
    # an earlier run's last layer top (6 m) and strip distance (2000 mm, or 60 in read as
    # millimetres) must not take their place.
    ("si_triangular_rock_over_soft_clay_water_surcharges",
     "si_triangular_sand_over_soft_clay_left_out_top_and_strip_distance"),
    ("english_fhwa_stiff_clay_over_soft_clay_water_surcharges",
     "si_triangular_sand_over_soft_clay_left_out_top_and_strip_distance"),
]

DATE_LINE = re.compile(rb"^               Date:  .*$", re.MULTILINE)
RUN_FOLDER = re.compile(rb"korvan-fuzz-[A-Za-z0-9]{6}")


def masked(report):
    report = DATE_LINE.sub(b"               Date:  <masked>", report)
    return RUN_FOLDER.sub(b"korvan-fuzz-<masked>", report)


def reports(replay, inputs):
    """The reports of the inputs run one after another in one process."""
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([replay, out] + inputs, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        result = []
        for i in range(1, len(inputs) + 1):
            with open(os.path.join(out, "%d.out" % i), "rb") as f:
                result.append(f.read())
        return result


def first_difference(a, b):
    lines_a = a.split(b"\n")
    lines_b = b.split(b"\n")
    for n, (x, y) in enumerate(zip(lines_a, lines_b), start=1):
        if x != y:
            return "line %d: alone %r, after %r" % (n, x, y)
    return "alone %d lines, after %d lines" % (len(lines_a), len(lines_b))


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    replay, seeds = argv[1], argv[2]
    path = lambda name: os.path.join(seeds, name + ".dat")
    alone = {}
    failures = 0
    # The run file NAMES.dat that a run of a seed through the host leaves beside it is no seed.
    names = [f[:-4] for f in os.listdir(seeds) if f.endswith(".dat") and f != "NAMES.dat"]
    for name in sorted(names):
        if name not in (b for _, b in CASES):
            failures += 1
            print("FAIL the seed %s is run after no other input" % name)
    for a, b in CASES:
        if b not in alone:
            alone[b] = masked(reports(replay, [path(b)])[0])
        after = masked(reports(replay, [path(a), path(b)])[1])
        if after != alone[b]:
            failures += 1
            print("FAIL %s after %s: %s" % (b, a, first_difference(alone[b], after)))
    print("%d failures in %d cases" % (failures, len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
