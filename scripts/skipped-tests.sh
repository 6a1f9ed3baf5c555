#!/usr/bin/env bash
# Lists the tests of the last ctest run that skipped, each with the reason it
# gave, from ctest's log of that run (build/test/Testing/Temporary/LastTest.log
# unless another is named): a test skips where this machine lacks something it
# needs (a loop device, FUSE, root), and says so. Prints nothing when the log
# is missing; never fails.
set -uo pipefail
log=${1:-"$(dirname "$0")/../build/test/Testing/Temporary/LastTest.log"}
[ -r "$log" ] || exit 0
awk '
    # ctest names each test before its output: "12/345 Test: Suite.Name".
    /^[0-9]+\/[0-9]+ Test: / { test = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", test); reading = 0; next }
    # GoogleTest: "file:line: Skipped", the reason on the lines after, up to
    # the line that ends the test.
    /: Skipped$/ { reading = 1; why = ""; next }
    reading && /^\[  SKIPPED \] / { reading = 0; if (!(test in seen)) { seen[test] = 1; order[n++] = test; reason[test] = why } next }
    reading && NF { line = $0; sub(/^[ \t]+/, "", line); why = why == "" ? line : why "; " line }
    END {
        if (n == 0) exit
        printf "\n%d test%s skipped here, with the reasons given:\n", n, n == 1 ? "" : "s"
        for (i = 0; i < n; i++) printf "  %s: %s\n", order[i], reason[order[i]] == "" ? "(no reason given)" : reason[order[i]]
    }
' "$log"
exit 0
