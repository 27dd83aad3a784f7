"""The command line that the tree checks of tests/ share.

  SCRIPT ROOT         check the tree under ROOT: print each fault and a last line that counts
                      them (status 1), or the line that says the tree holds (status 0)
  SCRIPT --self-test  check the script's own rules on its table of cases
"""


def run(argv, doc, self_test, check):
    """check(root) gives (faults, the line for a tree that holds, the counting line's words)."""
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(doc)
        return 2
    faults, holds, counted = check(argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print("%d %s" % (len(faults), counted))
        return 1
    print(holds)
    return 0
