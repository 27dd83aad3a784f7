#!/usr/bin/env python3
"""The README, held against the engine's own texts and against the continuous integration.

  Messages   Every text the README quotes (in double quotes) that begins with "ERROR STOP --",
             "ERROR --" or "TOO MUCH DATA" is a report line the engine writes: the literal
             text of its layout, with "..." wherever the layout writes a value. And every such
             line the engine writes is quoted in the README, so that a message added or changed
             in the engine shows here until the README says it.
  Commands   The README's commands bound the parallel build (-j with a number, or
             -j"$(nproc)"; a bare -j starts a compiler for every file at once), and none takes
             examples/*.dat, which after a run also matches the run file examples/NAMES.dat.
  CI         .ci/run runs the README's test command (the set-up command that ends in ctest)
             with -DKORVAN_WERROR=ON added to its configuration.

The engine's report lines are read from the string literals of the sources of engine/,
soil_curves/ and earth_pressure/ (tests left out): a layout such as
"('     ERROR STOP -- TABLE 4 STATIONS ',I11,' TO ',I11)" is the line
"ERROR STOP -- TABLE 4 STATIONS ... TO ...". Two texts are the same when they are equal once the
blanks around every "..." are dropped and "..." that follow one another are taken as one.

Usage: readme_check.py ROOT         check ROOT/README.md against the tree under ROOT
       readme_check.py --self-test  check the reading of layouts and quotes on a table of cases
"""

import difflib
import os
import re
import sys

sys.dont_write_bytecode = True  # the scripts run from the source tree: leave no cache there
import check_cli  # noqa: E402

SOURCE_DIRS = ("engine", "soil_curves", "earth_pressure")
MESSAGE_STARTS = ("ERROR STOP --", "ERROR --", "TOO MUCH DATA")
VALUE = "\u2026"  # where a layout writes a value
CI_OPTION = " -DKORVAN_WERROR=ON"


def string_literals(code):
    """The string literals of C++ source text, adjacent ones joined, with the line of each."""
    out = []
    i, n, line = 0, len(code), 1
    pending, pending_line, joinable = None, 0, False
    while i < n:
        ch = code[i]
        if ch == "\n":
            line += 1
            i += 1
        elif code.startswith("//", i):
            while i < n and code[i] != "\n":
                i += 1
        elif code.startswith("/*", i):
            end = code.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += code.count("\n", i, end)
            i = end
        elif ch == '"':
            j = i + 1
            text = []
            while j < n and code[j] != '"':
                if code[j] == "\\" and j + 1 < n:
                    text.append(code[j + 1])
                    j += 2
                else:
                    text.append(code[j])
                    j += 1
            literal = "".join(text)
            if pending is not None and joinable:
                pending += literal
            else:
                if pending is not None:
                    out.append((pending, pending_line))
                pending, pending_line = literal, line
            joinable = True
            i = j + 1
        elif ch == "'":
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == "\\" else 1
            i = j + 1
            joinable = False
        elif ch.isspace():
            i += 1
        else:
            joinable = False
            i += 1
    if pending is not None:
        out.append((pending, pending_line))
    return out


def layout_items(layout):
    """The items of a layout "(...)": ('text', literal) or ('edit', descriptor)."""
    body = layout.strip()
    if not (body.startswith("(") and body.endswith(")")):
        return None
    body = body[1:-1]
    items = []
    i = 0
    while i < len(body):
        ch = body[i]
        if ch == "'":
            j = i + 1
            text = []
            while j < len(body):
                if body[j] == "'":
                    if body.startswith("''", j):
                        text.append("'")
                        j += 2
                        continue
                    break
                text.append(body[j])
                j += 1
            items.append(("text", "".join(text)))
            i = j + 1
        elif ch in ", ":
            i += 1
        elif ch == "/":
            items.append(("edit", "/"))
            i += 1
        else:
            j = i
            while j < len(body) and body[j] not in ",'/":
                j += 1
            items.append(("edit", body[i:j].strip()))
            i = j
    return items


def layout_lines(layout):
    """The records a layout writes, each as its text with VALUE for every value it writes."""
    items = layout_items(layout)
    if items is None:
        return []
    lines, current = [], ""
    for kind, item in items:
        if kind == "text":
            current += item
        elif item == "/":
            lines.append(current)
            current = ""
        elif re.fullmatch(r"\d*X", item):
            current += " " * int(item[:-1] or "1")
        elif re.fullmatch(r"-?\d*P", item):
            pass
        else:
            current += VALUE
    lines.append(current)
    return lines


def same_form(text):
    """The text with the blanks around its values dropped and runs of values taken as one."""
    text = text.replace("...", VALUE)
    text = re.sub(r"\s*" + VALUE + r"(\s*" + VALUE + r")*\s*", VALUE, text)
    return text.strip()


def is_message(text):
    return text.startswith(MESSAGE_STARTS)


def engine_messages(root):
    """{message in its same form: (the message as written, 'file:line')} of the sources."""
    found = {}
    for top in SOURCE_DIRS:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(".cpp") or name.endswith("_test.cpp"):
                    continue
                path = os.path.join(dirpath, name)
                where = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8") as f:
                    code = f.read()
                for literal, line in string_literals(code):
                    for text in layout_lines(literal):
                        text = text.strip()
                        if is_message(text):
                            shown = text.replace(VALUE, "...")
                            found.setdefault(same_form(text), (shown, "%s:%d" % (where, line)))
    return found


def readme_messages(readme):
    """The messages the README quotes, in their same form, with the quotes as written."""
    quoted = {}
    for text in re.findall(r'"([^"\n]+)"', readme):
        if is_message(text):
            quoted.setdefault(same_form(text), text)
    return quoted


def code_lines(readme):
    """The command lines of the README: its lines indented by four blanks."""
    return [line[4:] for line in readme.splitlines() if line.startswith("    ") and line.strip()]


def command_faults(readme, ci):
    faults = []
    commands = code_lines(readme)
    for command in commands:
        if re.search(r"(^|\s)-j(\s|$)", command) or re.search(r"--parallel(\s*$|\s+-)", command):
            faults.append("README command with an unbounded parallel build: " + command)
        if "examples/*.dat" in command:
            faults.append("README command taking examples/*.dat, NAMES.dat too: " + command)
    tests = [c for c in commands if c.startswith("cmake -S . -B build ") and "ctest" in c]
    if len(tests) != 1:
        faults.append("README: %d set-up commands that end in ctest, not 1" % len(tests))
        return faults
    expected = tests[0].replace("cmake -S . -B build", "cmake -S . -B build" + CI_OPTION, 1)
    if expected not in ci.splitlines():
        faults.append(".ci/run does not run the README's test command with%s: %s" %
                      (CI_OPTION, expected))
    return faults


def check(root):
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    with open(os.path.join(root, ".ci", "run"), encoding="utf-8") as f:
        ci = f.read()
    faults = []
    engine = engine_messages(root)
    quoted = readme_messages(readme)
    shown = [text for text, _ in engine.values()]
    for form, text in sorted(quoted.items()):
        if form not in engine:
            near = difflib.get_close_matches(text, shown, n=1, cutoff=0.6)
            faults.append('README quotes "%s", which the engine does not write%s' %
                          (text, ' (it writes "%s")' % near[0] if near else ""))
    for form, (text, where) in sorted(engine.items(), key=lambda kv: kv[1][1]):
        if form not in quoted:
            faults.append('%s: the engine writes "%s", which the README does not quote' %
                          (where, text))
    faults += command_faults(readme, ci)
    return faults, len(engine)


# (C++ source text, the string literals it holds)
LITERAL_CASES = [
    ('write_fmt(ch, "(5X,\'A\')");', ["(5X,'A')"]),
    ('f("(\'ONE \',I3,"\n   "\' TWO\')", {k});', ["('ONE ',I3,' TWO')"]),
    ('f("A" /* a note */ "B"); // "C"\ng("D");', ["AB", "D"]),
    ("f('\"', \"E\", 'x', \"F\");", ["E", "F"]),
]

# (layout, the lines it writes with "..." for its values)
LAYOUT_CASES = [
    ("('     ERROR STOP -- STATIONS NOT IN ORDER')", ["     ERROR STOP -- STATIONS NOT IN ORDER"]),
    ("('     ERROR STOP -- TABLE 4 STATIONS ',I11,' TO ',I11)",
     ["     ERROR STOP -- TABLE 4 STATIONS ... TO ..."]),
    ("('     ERROR STOP -- WIDTH ',1P,E10.3,' IS NOT ABOVE 0')",
     ["     ERROR STOP -- WIDTH ... IS NOT ABOVE 0"]),
    ("(5X,'ERROR -- ',A,I3,' AT ',0P,F10.2)", ["     ERROR -- ...... AT ..."]),
    ("(/5X,'IT''S',2X,'HERE')", ["", "     IT'S  HERE"]),
    ("not a layout", []),
]

# (the engine's line, a README quote, whether they are the same message)
QUOTE_CASES = [
    ("ERROR STOP -- TABLE 4 STATIONS \u2026 TO \u2026", "ERROR STOP -- TABLE 4 STATIONS ... TO ...",
     True),
    ("ERROR STOP -- \u2026\u2026 AT STATION \u2026", "ERROR STOP -- ... AT STATION ...", True),
    ("ERROR STOP -- LAYER\u2026 (\u2026) AT", "ERROR STOP -- LAYER ... (...) AT", True),
    ("ERROR STOP -- STATIONS \u2026 TO \u2026", "ERROR STOP -- STATIONS -3 TO ...", False),
    ("ERROR STOP -- NO STORAGE", "ERROR STOP -- NO ROOM", False),
    ("TOO MUCH DATA FOR AVAILABLE STORAGE", "TOO MUCH DATA FOR AVAILABLE STORAGE", True),
]

# (README text, .ci/run text, the number of faults)
COMMAND_CASES = [
    ('    cmake -S . -B build && cmake --build build -j"$(nproc)" && ctest --test-dir build\n',
     'cmake -S . -B build -DKORVAN_WERROR=ON && cmake --build build -j"$(nproc)" && '
     'ctest --test-dir build\n', 0),
    ("    cmake -S . -B build && cmake --build build -j && ctest --test-dir build\n",
     "cmake -S . -B build -DKORVAN_WERROR=ON && cmake --build build -j && ctest --test-dir build\n",
     1),
    ("    cmake -S . -B build && cmake --build build -j4 && ctest --test-dir build\n",
     "cmake -S . -B build && cmake --build build -j4 && ctest --test-dir build\n", 1),
    ("    cmake -S . -B build && cmake --build build -j4 && ctest --test-dir build\n"
     "    cp examples/*.dat corpus/\n",
     "cmake -S . -B build -DKORVAN_WERROR=ON && cmake --build build -j4 && ctest --test-dir build\n",
     1),
]


def self_test():
    wrong = []
    for code, literals in LITERAL_CASES:
        got = [text for text, _ in string_literals(code)]
        if got != literals:
            wrong.append("literals of %r: %r, not %r" % (code, got, literals))
    for layout, lines in LAYOUT_CASES:
        got = [line.replace(VALUE, "...") for line in layout_lines(layout)]
        if got != lines:
            wrong.append("lines of %r: %r, not %r" % (layout, got, lines))
    for engine, quote, same in QUOTE_CASES:
        if (same_form(engine) == same_form(quote)) != same:
            wrong.append("%r and %r taken as %s" % (engine, quote, "different" if same else "one"))
    for readme, ci, count in COMMAND_CASES:
        got = len(command_faults(readme, ci))
        if got != count:
            wrong.append("commands %r with CI %r: %d faults, not %d" % (readme, ci, got, count))
    for line in wrong:
        print(line)
    total = len(LITERAL_CASES) + len(LAYOUT_CASES) + len(QUOTE_CASES) + len(COMMAND_CASES)
    print("%d of %d cases as the rules say" % (total - len(wrong), total))
    return 1 if wrong else 0


def main(argv):
    def checked(root):
        faults, messages = check(root)
        return (faults, "the README quotes the engine's %d messages as the engine writes them, "
                "and its commands hold" % messages, "faults in the README")
    return check_cli.run(argv, __doc__, self_test, checked)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
