#!/usr/bin/env bash
# The list ./test prints after a run: every test that skipped, once, with the
# reason it gave, read from ctest's log of the run; nothing for a run in which
# none skipped, or without a log.
set -euo pipefail
source=$1
script=$source/scripts/skipped-tests.sh
log=$source/tests/fixtures/ctest/LastTest.log
fail() { printf '%s\n' "$*" >&2; exit 1; }

expected='
2 tests skipped here, with the reasons given:
  Suite.Skips: no exFAT stick here: no loop device; and more
  xcb.Screen.Fits: (no reason given)'
got=$(bash "$script" "$log") || fail "the script failed"
[ "$got" = "$expected" ] || fail "listed:
$got
expected:
$expected"

none=$(mktemp) || fail "no temporary file"
trap 'rm -f "$none"' EXIT
grep -v "Skipped" "$log" > "$none"
got=$(bash "$script" "$none") || fail "the script failed without skips"
[ -z "$got" ] || fail "listed without skips: $got"

got=$(bash "$script" "$none.missing") || fail "the script failed without a log"
[ -z "$got" ] || fail "listed without a log: $got"
