#!/usr/bin/env python3
"""The layering of the engine, checked over the #include lines of every source file.

The calls go one way: the steps on top, the readers, the computation and the writers beneath
them, the shared areas at the bottom.

  include/                  the shared areas and shared types: include only include/.
  engine/records/           the text-record layer, on which the readers and the writers both
                            stand: include/ and engine/records/.
  engine/input/             readers: include/, engine/records/ and engine/input/.
  engine/wall/              computation: include/, engine/wall/ and the models of
                            soil_curves/ and earth_pressure/; never a file, so never
                            engine/records/ or engine/input/.
  engine/report/            writers: include/, engine/report/ and, of engine/records/, only the
                            text-record header engine/records/text_records.h, the one thing the
                            writers share with the readers (their tests also its test files).
  engine/*                  the problem loop and its steps: anything in engine/, include/,
                            soil_curves/ and earth_pressure/ except the subsystems' writers.
  soil_curves/, earth_pressure/
    models                  include/ and the models of their own subsystem.
    steps                   the entry step (files named pygen* in soil_curves/, epgen* in
                            earth_pressure/) and the report writers (files under report/):
                            include/, their own subsystem, engine/records/text_records.h and the
                            report line helpers engine/report/line_helpers.h (their tests also
                            the text-record test files). A writer includes no step.
    The two subsystems never include each other.
  host/                     nothing of the repository (it loads the engine by name).
  tests/                    only tests/.
  bench/, fuzz/             the engine: engine/, include/, soil_curves/, earth_pressure/ (and
                            their own folder).

Nothing beneath the steps includes a step: no rule above lets engine/records/, engine/input/,
engine/wall/, engine/report/, include/ or a model reach a file directly in engine/. A test
(NAME_test.cpp) and a test support header follow the rule of the folder they sit in. Quoted
includes name a file of the repository from its root, and no header name stands in two folders.

Usage: include_layers.py ROOT       check the tree under ROOT
       include_layers.py --self-test  check the rules on a table of cases
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # the scripts run from the source tree: leave no cache there
import check_cli  # noqa: E402

SOURCE_DIRS = ("engine", "include", "soil_curves", "earth_pressure", "host", "tests", "bench",
               "fuzz")
SUBSYSTEMS = {"soil_curves": "pygen", "earth_pressure": "epgen"}

TEXT_RECORD_HEADER = "engine/records/text_records.h"
TEXT_RECORD_TEST_FILES = "engine/records/test_channel_files.h"
LINE_HELPERS = "engine/report/line_helpers.h"

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def is_test(path):
    name = os.path.basename(path)
    return name.endswith("_test.cpp") or "test_support" in name or "test_fixture" in name


def layer(path):
    """The layer of a repository path."""
    parts = path.split("/")
    top = parts[0]
    if top == "engine":
        if len(parts) == 2:
            return "step"
        folders = {"records": "text records", "input": "reader", "wall": "computation",
                   "report": "writer"}
        if parts[1] in folders:
            return folders[parts[1]]
        return "engine/" + parts[1]
    if top in SUBSYSTEMS:
        if parts[1] == "report":
            return top + " writer"
        if os.path.basename(path).startswith(SUBSYSTEMS[top]):
            return top + " step"
        return top + " model"
    return top


def allowed(src, dst):
    """Why src may not include dst, or None when it may."""
    src_layer = layer(src)
    dst_layer = layer(dst)
    if src_layer == "include":
        ok = dst_layer == "include"
        rule = "the shared areas include only include/"
    elif src_layer == "text records":
        ok = dst_layer in ("include", "text records")
        rule = "the text-record layer engine/records/ includes only include/ and itself"
    elif src_layer == "reader":
        ok = dst_layer in ("include", "text records", "reader")
        rule = "a reader includes only include/, engine/records/ and engine/input/"
    elif src_layer == "computation":
        ok = dst_layer in ("include", "computation", "soil_curves model", "earth_pressure model")
        rule = ("engine/wall/ includes only include/, engine/wall/ and the subsystems' models: it "
                "neither reads nor writes a file")
    elif src_layer == "writer":
        shared = {TEXT_RECORD_HEADER} | ({TEXT_RECORD_TEST_FILES} if is_test(src) else set())
        ok = dst_layer in ("include", "writer") or dst in shared
        rule = ("a writer includes only include/, engine/report/ and the text-record header "
                + TEXT_RECORD_HEADER)
    elif src_layer == "step":
        ok = (dst.startswith("engine/") or dst_layer == "include"
              or dst_layer in ("soil_curves model", "soil_curves step",
                               "earth_pressure model", "earth_pressure step"))
        rule = "the steps include engine/, include/ and the subsystems' steps and models"
    elif src_layer.endswith(" model"):
        subsystem = src_layer.split()[0]
        ok = dst_layer in ("include", subsystem + " model")
        rule = "a model includes only include/ and the models of its own subsystem"
    elif src_layer.endswith(" writer") or src_layer.endswith(" step"):
        subsystem, kind = src_layer.split()
        own = dst_layer.startswith(subsystem + " ") and not (
            kind == "writer" and dst_layer == subsystem + " step")
        shared = {TEXT_RECORD_HEADER, LINE_HELPERS}
        if is_test(src):
            shared.add(TEXT_RECORD_TEST_FILES)
        ok = dst_layer == "include" or own or dst in shared
        rule = ("the subsystem's steps and writers include only include/, their own subsystem, "
                + TEXT_RECORD_HEADER + " and " + LINE_HELPERS + " (a writer no step)")
    elif src_layer == "host":
        ok = False
        rule = "the host includes nothing of the repository"
    elif src_layer == "tests":
        ok = dst_layer == "tests"
        rule = "the end-to-end cases include only tests/"
    elif src_layer in ("bench", "fuzz"):
        ok = dst_layer not in ("host", "tests")
        rule = "the benchmarks and the fuzz target include the engine, not the host or the tests"
    else:
        ok = False
        rule = "a file outside the known folders"
    return None if ok else rule


def sources(root):
    for top in SOURCE_DIRS:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    full = os.path.join(dirpath, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def check(root):
    faults = []
    headers = {}
    for src in sources(root):
        if src.endswith(".h"):
            headers.setdefault(os.path.basename(src), []).append(src)
        with open(os.path.join(root, src), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                dst = m.group(1)
                where = "%s:%d: includes %s" % (src, number, dst)
                if not os.path.isfile(os.path.join(root, dst)):
                    faults.append(where + ": not a file named from the repository's root")
                    continue
                rule = allowed(src, dst)
                if rule:
                    faults.append("%s: %s (%s, %s)" % (where, rule, layer(src), layer(dst)))
    for name, paths in sorted(headers.items()):
        if len(paths) > 1:
            faults.append("header %s stands in two folders: %s" % (name, ", ".join(paths)))
    return faults


# (including file, included file, whether the include keeps to the layering)
CASES = [
    ("include/problem.h", "include/fixed_text.h", True),
    ("include/problem.h", "engine/records/text_records.h", False),
    ("engine/records/layout_write.cpp", "engine/records/number_fields.h", True),
    ("engine/records/text_records.h", "engine/input/section_records.h", False),
    ("engine/input/section_records.cpp", "engine/records/text_records.h", True),
    ("engine/input/section_records.cpp", "engine/report/section_echo.h", False),
    ("engine/input/section_records.cpp", "engine/wall/section_properties.h", False),
    ("engine/input/section_records.cpp", "engine/problem_steps.h", False),
    ("engine/wall/wall_solution.cpp", "engine/wall/recursion.h", True),
    ("engine/wall/wall_solution.cpp", "engine/records/text_records.h", False),
    ("engine/wall/wall_solution.cpp", "engine/report/iteration_monitor.h", False),
    ("engine/wall/wall_solution.cpp", "engine/problem_steps.h", False),
    ("engine/wall/table_placement.cpp", "earth_pressure/surcharge.h", True),
    ("engine/wall/table_placement.cpp", "earth_pressure/epgen.h", False),
    ("engine/report/section_echo.cpp", "engine/records/text_records.h", True),
    ("engine/report/section_echo.cpp", "engine/report/line_helpers.h", True),
    ("engine/report/section_echo.cpp", "engine/input/section_records.h", False),
    ("engine/report/section_echo.cpp", "engine/records/channel_table.h", False),
    ("engine/report/section_echo.cpp", "engine/wall/section_properties.h", False),
    ("engine/report/section_echo_test.cpp", "engine/records/test_channel_files.h", True),
    ("engine/report/section_echo.cpp", "engine/records/test_channel_files.h", False),
    ("engine/wall_sections_step.cpp", "engine/input/section_records.h", True),
    ("engine/wall_sections_step.cpp", "engine/wall/section_properties.h", True),
    ("engine/py_curves_step.cpp", "soil_curves/pygen.h", True),
    ("engine/py_curves_step.cpp", "soil_curves/report/soil_table.h", False),
    ("soil_curves/sand.cpp", "include/soil_layers.h", True),
    ("soil_curves/sand.cpp", "soil_curves/profile.h", True),
    ("soil_curves/sand.cpp", "engine/records/text_records.h", False),
    ("soil_curves/sand.cpp", "soil_curves/pygen.h", False),
    ("soil_curves/sand.cpp", "soil_curves/report/soil_table.h", False),
    ("soil_curves/sand.cpp", "earth_pressure/coefficients.h", False),
    ("soil_curves/pygen.cpp", "engine/records/text_records.h", True),
    ("soil_curves/pygen.cpp", "engine/report/line_helpers.h", True),
    ("soil_curves/pygen.cpp", "soil_curves/report/soil_table.h", True),
    ("soil_curves/pygen.cpp", "engine/report/problem_echo.h", False),
    ("soil_curves/pygen.cpp", "engine/wall/station_model.h", False),
    ("soil_curves/pygen.cpp", "engine/problem_steps.h", False),
    ("soil_curves/report/soil_table.cpp", "soil_curves/sand.h", True),
    ("soil_curves/report/soil_table.cpp", "soil_curves/pygen.h", False),
    ("earth_pressure/epgen.cpp", "earth_pressure/report/input_echo.h", True),
    ("earth_pressure/epgen.cpp", "soil_curves/sand.h", False),
    ("earth_pressure/sublayers.cpp", "include/nearest.h", True),
    ("earth_pressure/sublayers.cpp", "engine/wall/station_model.h", False),
    ("host/main.cpp", "engine/wallan.h", False),
    ("tests/run_control_test.cpp", "tests/e2e_harness.h", True),
    ("tests/run_control_test.cpp", "engine/wallan.h", False),
    ("soil_curves/pygen_test.cpp", "engine/records/test_channel_files.h", True),
    ("soil_curves/pygen.cpp", "engine/records/test_channel_files.h", False),
    ("soil_curves/sand_test.cpp", "engine/records/test_channel_files.h", False),
    ("bench/iteration_bench.cpp", "engine/wall/recursion.h", True),
    ("bench/iteration_bench.cpp", "tests/e2e_harness.h", False),
    ("engine/records/fatal_errors.cpp", "engine/records/process_end.h", True),
    ("fuzz/whole_run_fuzz.cpp", "engine/records/channel_table.h", True),
    ("fuzz/whole_run_fuzz.cpp", "tests/e2e_harness.h", False),
]


def self_test():
    wrong = []
    for src, dst, keeps in CASES:
        if (allowed(src, dst) is None) != keeps:
            wrong.append("%s including %s: %s" % (src, dst, "refused" if keeps else "let pass"))
    for line in wrong:
        print(line)
    print("%d of %d cases as the rules say" % (len(CASES) - len(wrong), len(CASES)))
    return 1 if wrong else 0


def main(argv):
    return check_cli.run(argv, __doc__, self_test, lambda root: (
        check(root), "every include keeps to the layers", "includes cross the layers"))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
