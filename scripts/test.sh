#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (on a private MariaDB the tests start).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVO_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
# A full disk shows later as tables the test server cannot create: say how much room there is.
free_space() {
  mkdir -p "$build"
  echo "test.sh: $(df -Ph "$build" | awk 'NR==2 {print $4}') free for $build ($1)"
}
free_space "before the build"
"$root/scripts/build.sh"
free_space "before the tests"
# The tests' private database server stops with the run: at its end, on a failure and on an
# interrupt (ctest's own clean-up step does not run when ctest is interrupted).
stop_db() {
  free_space "after the tests" || true
  if [ -f "$build/testdb/mysqld.pid" ]; then
    "$root/scripts/mariadb.sh" stop "$build/testdb" || true
  fi
}
trap stop_db EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
cd "$build"
# Most entries wait on the database, a service's timer or a browser rather than compute: on a
# machine of up to four cores twice as many entries as cores run side by side.
cores=$(nproc)
jobs=$(( cores <= 4 ? 2 * cores : cores ))
status=0
ctest --output-on-failure --parallel "${TARVO_JOBS:-$jobs}" --timeout 900 "$@" || status=$?
# A failed test's output may be long (a table of cases with its debug lines): its failures again,
# at the end where a shortened log still shows them.
if [ "$status" -ne 0 ] && [ -f Testing/Temporary/LastTestsFailed.log ] && [ -f Testing/Temporary/LastTest.log ]; then
  echo "test.sh: what the failed tests reported:"
  awk -F: 'NR == FNR { if ($2 != "") failed[$2] = 1; next }
           /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); n = 0; next }
           (name in failed) && more && !/^(Q[A-Z]+ +:|PASS|SKIP|FAIL!|XPASS|   Loc:|   Actual|   Expected)/ { if (n++ < 16) print "  " name ": " $0 }
           { more = 0 }
           (name in failed) && /^(FAIL!|XPASS|QFATAL|   Loc:|   Actual|   Expected)|\*\*\*Timeout|Segmentation|Subprocess aborted/ {
             if (n++ < 16) print "  " name ": " $0; more = /^FAIL!/ }' \
    Testing/Temporary/LastTestsFailed.log Testing/Temporary/LastTest.log || true
fi
exit "$status"
