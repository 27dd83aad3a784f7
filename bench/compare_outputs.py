#!/usr/bin/env python3
"""Saves, or compares with what was saved, everything the host writes for a set of inputs.

Each case is a directory of CASES holding one input data file STEM.dat. The case is copied into
RUN_ROOT/CASE (the same path on every run, since the report names its files with their
directory), the host analyses it, and the report, monitor, plot and exchange files, the exit
status and the standard output and error streams are kept. The date and time line of the report
is masked; everything else must agree byte for byte.

    compare_outputs.py save    CASES SAVED --host build/korvan
    compare_outputs.py compare CASES SAVED --host build/korvan

Used when the text layer or the solution is made faster: the outputs must not change.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys

DATE_PREFIX = b"               Date:  "
KEPT = (".out", ".mon", ".plt", ".pyf", ".epf")


def masked(data):
    lines = data.split(b"\n")
    return b"\n".join(DATE_PREFIX + b"<masked>\r" if l.startswith(DATE_PREFIX) else l
                      for l in lines)


def run_case(case, host, run_root):
    inputs = sorted(case.glob("*.dat"))
    if len(inputs) != 1:
        raise SystemExit(f"{case}: expected one input data file, found {len(inputs)}")
    run_dir = run_root / case.name
    shutil.rmtree(run_dir, ignore_errors=True)
    run_dir.mkdir(parents=True)
    dat = run_dir / inputs[0].name
    shutil.copyfile(inputs[0], dat)
    proc = subprocess.run([str(host), str(dat)], capture_output=True, cwd=run_dir)
    stem = dat.stem
    files = {"status": str(proc.returncode).encode() + b"\n",
             "stdout": proc.stdout,
             "stderr": proc.stderr}
    for ext in KEPT:
        p = run_dir / (stem + ext)
        if p.exists():
            data = p.read_bytes()
            files[stem + ext] = masked(data) if ext == ".out" else data
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("mode", choices=("save", "compare"))
    ap.add_argument("cases", type=pathlib.Path)
    ap.add_argument("saved", type=pathlib.Path)
    ap.add_argument("--host", type=pathlib.Path, required=True)
    ap.add_argument("--run-root", type=pathlib.Path,
                    default=pathlib.Path("/tmp/korvan-compare-outputs"))
    args = ap.parse_args()
    host = args.host.resolve()
    cases = sorted(p for p in args.cases.iterdir() if p.is_dir())
    differing = 0
    for case in cases:
        files = run_case(case, host, args.run_root)
        saved = args.saved / case.name
        if args.mode == "save":
            shutil.rmtree(saved, ignore_errors=True)
            saved.mkdir(parents=True)
            for name, data in files.items():
                (saved / name).write_bytes(data)
            continue
        before = {p.name: p.read_bytes() for p in saved.iterdir()} if saved.is_dir() else {}
        diffs = [n for n in sorted(set(before) | set(files)) if before.get(n) != files.get(n)]
        if diffs:
            differing += 1
            print(f"{case.name}: differs in {', '.join(diffs)}")
    if args.mode == "save":
        print(f"saved the outputs of {len(cases)} cases in {args.saved}")
        return 0
    print(f"{len(cases) - differing} of {len(cases)} cases identical")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
