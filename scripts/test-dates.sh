#!/usr/bin/env bash
# Runs the whole suite with the calendar moved to the edges of the year, the month and the day:
# every test, and the tests' database server, under libfaketime (Debian package faketime).
#   test-dates.sh [--list] [--date "YYYY-MM-DD HH:MM"]... [--run-dir DIR] [--quick] [-- CTEST-ARGS...]
# (TARVO_BUILD_DIR chooses the build folder, TARVO_JOBS the parallel tests, TARVO_NO_BUILD=1 skips
# the build.) --run-dir runs the build folder's tests, unbuilt, from DIR: the database server,
# ctest's files, the logs and the kept prints are DIR's, so that the run goes beside another run
# of the same build folder. --quick is the suite's own date check (ctest's test_dates_quick): the
# web forms of the employee and the attendance screens' control sweep in Slovak, at the two dates
# of `test-dates.py --quick`, side by side, each from a folder of its own in
# build/test-dates-quick (TARVO_DATES_SERIAL=1: one after the other), or in DIR/test-dates-quick
# when the suite runs from --run-dir DIR; without libfaketime it fails in CI (CI=true or 1) and is
# skipped (exit 77) elsewhere.
# Without --date it runs every date of scripts/test-dates.py. A date the zone skips (the hour
# summer time leaves out) is reported and passed over; one of the repeated autumn hour is its
# second pass (CET), "... 02:30 CEST" names the first. Only the calendar moves: waits,
# timers and watchdogs keep the real monotonic clock. Prints the failing tests per date and
# exits non-zero when any test failed at any date.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVO_BUILD_DIR:-$root/build}
mkdir -p "$build"
build=$(cd "$build" && pwd)

# Started under libfaketime (the quick check inside a date run): the offsets below are taken
# from the real clock.
if [ -n "${FAKETIME:-}" ]; then
  preload=""
  IFS=: read -r -a libs <<<"${LD_PRELOAD:-}"
  for l in "${libs[@]}"; do
    case "$l" in *faketime*|*testdates-sleep*|"") ;; *) preload=${preload:+$preload:}$l ;; esac
  done
  exec env -u FAKETIME -u FAKETIME_DONT_FAKE_MONOTONIC -u FAKETIME_FORCE_MONOTONIC_FIX \
    -u FAKETIME_SHARED LD_PRELOAD="$preload" bash "$0" "$@"
fi

dates=()
list_only=0
run_dir=""
quick=0
while [ $# -gt 0 ]; do
  case "$1" in
    --date) dates+=("$2"); shift 2 ;;
    --list) list_only=1; shift ;;
    --run-dir) run_dir=$2; shift 2 ;;
    --quick) quick=1; shift ;;
    --) shift; break ;;
    -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "test-dates.sh: unknown argument '$1' (ctest's arguments follow --; --help)" >&2; exit 2 ;;
  esac
done
quick_split=0
if [ $quick -eq 1 ]; then
  # (a run of the quick check for one date, started by the quick check itself, is given it)
  if [ ${#dates[@]} -eq 0 ]; then
    mapfile -t dates < <(python3 "$root/scripts/test-dates.py" --quick)
    [ ${#dates[@]} -gt 1 ] && [ "${TARVO_DATES_SERIAL:-}" != 1 ] && quick_split=1
  fi
  run_dir=${run_dir:-${TARVO_DATES_QUICK_DIR:-$build/test-dates-quick}}
  export TARVO_JOBS=${TARVO_DATES_JOBS:-2}
  quick_args=("$@")
  set -- -R '^(tst_webforms_employee|tst_controls_attendance_sk)$' "$@"
fi
if [ ${#dates[@]} -eq 0 ]; then
  mapfile -t dates < <(python3 "$root/scripts/test-dates.py")
fi
if [ $list_only -eq 1 ]; then
  printf '%s\n' "${dates[@]}"
  exit 0
fi

# TARVO_NO_BUILD=1: run what the build folder holds (a build made just before).
if [ "${TARVO_NO_BUILD:-}" != 1 ] && [ -z "$run_dir" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh"
fi

lib=""
for f in /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 /usr/lib/*/faketime/libfaketime.so.1; do
  if [ -f "$f" ]; then lib=$f; break; fi
done
if [ -z "$lib" ]; then
  echo "test-dates: libfaketime not found (Debian package faketime)" >&2
  ci=$(printf '%s' "${CI:-}" | tr '[:upper:]' '[:lower:]')
  if [ $quick -eq 1 ] && [ "$ci" != true ] && [ "$ci" != 1 ]; then exit 77; fi
  exit 2
fi

# The quick check's dates side by side: each a run of its own from a folder of its own
# (DIR/1, DIR/2: its database server, ctest's files and logs), their outputs printed in turn.
if [ $quick_split -eq 1 ]; then
  mkdir -p "$run_dir"
  pids=()
  stop_dates() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait || true
  }
  trap 'stop_dates; exit 130' INT
  trap 'stop_dates; exit 143' TERM
  for i in "${!dates[@]}"; do
    bash "$0" --quick --date "${dates[$i]}" --run-dir "$run_dir/$((i + 1))" -- "${quick_args[@]}" \
      >"$run_dir/date-$((i + 1)).out" 2>&1 &
    pids+=($!)
  done
  failed=0
  for i in "${!pids[@]}"; do
    rc=0
    wait "${pids[$i]}" || rc=$?
    cat "$run_dir/date-$((i + 1)).out"
    [ $rc -eq 0 ] || failed=1
  done
  exit $failed
fi

work=$build
if [ -n "$run_dir" ]; then
  if [ ! -f "$build/CTestTestfile.cmake" ]; then
    echo "test-dates: no tests built in $build" >&2
    exit 2
  fi
  mkdir -p "$run_dir"
  work=$(cd "$run_dir" && pwd)
  # ctest's files of the build folder, with the database server's folder and the kept prints
  # moved into DIR (the tests themselves stay where they were built).
  sed_path() { printf '%s' "$1" | sed 's/[][\\/.*^$#]/\\&/g'; }
  from=$(sed_path "$build")
  to=$(sed_path "$work")
  # The folders ctest reads, from the top one down its subdirs() entries.
  folders=(.)
  while [ ${#folders[@]} -gt 0 ]; do
    f=${folders[0]}
    folders=("${folders[@]:1}")
    [ -f "$build/$f/CTestTestfile.cmake" ] || continue
    mkdir -p "$work/$f"
    sed -e "s#$from/testdb#$to/testdb#g" -e "s#$from/prints\([/\"]\)#$to/prints\1#g" \
      "$build/$f/CTestTestfile.cmake" >"$work/$f/CTestTestfile.cmake"
    while read -r sub; do
      folders+=("$f/$sub")
    done < <(sed -n 's/^subdirs("\([^"/][^"]*\)")$/\1/p' "$build/$f/CTestTestfile.cmake")
  done
fi

# libfaketime with the monotonic clock left real breaks absolute sleeps on that clock (Python's
# time.sleep): a small library of ours, preloaded first, hands them to the kernel.
sleepfix="$work/libtestdates-sleep.so"
if [ ! -f "$sleepfix" ] || [ "$root/scripts/test-dates-sleep.c" -nt "$sleepfix" ]; then
  cc -shared -fPIC -O2 -o "$sleepfix" "$root/scripts/test-dates-sleep.c" -ldl
fi

testdb="$work/testdb"
# One run a folder: each date replaces the folder's test database server. (The tests do not
# inherit the lock: a process they leave behind would hold it.)
exec 9>"$work/.test-dates.lock"
if ! flock -n 9; then
  echo "test-dates: another run uses $work" >&2
  exit 2
fi
stop_db() {
  if [ -f "$testdb/mysqld.pid" ]; then
    "$root/scripts/mariadb.sh" stop "$testdb" >/dev/null 2>&1 9>&- || true
  fi
}
# libfaketime's processes share a semaphore and a little memory named in FAKETIME_SHARED. A
# process that finds none named makes its own, named by its pid (and silently goes without when a
# killed process of that pid left them behind), and removes them when it exits; a process that
# finds the named ones gone makes its own and, when a killed process left those behind, stops
# ("sem_open failed and recreation attempts failed"). So a process of this run holds a pair made
# afresh for the whole run, and every process of the run is given their names.
ft_holder=""
ft_names() { printf '/faketime_sem_%s /faketime_shm_%s' "$1" "$1"; }
ft_remove() { rm -f "/dev/shm/sem.faketime_sem_$1" "/dev/shm/faketime_shm_$1"; }
ft_start() {
  local f p fifo="$work/.test-dates.holder"
  # The pairs of processes that are gone.
  for f in /dev/shm/sem.faketime_sem_*; do
    [ -e "$f" ] || continue
    p=${f##*_}
    [ -e "/proc/$p" ] || ft_remove "$p"
  done
  rm -f "$fifo"
  mkfifo "$fifo"
  ( read -r _ <"$fifo"; exec env LD_PRELOAD="$lib" FAKETIME=+0 sleep infinity ) 9>&- &
  ft_holder=$!
  ft_remove "$ft_holder"
  echo >"$fifo"
  rm -f "$fifo"
  # Made once env, which makes them, has become the sleep that holds them.
  for _ in $(seq 1 100); do
    if [ "$(cat "/proc/$ft_holder/comm" 2>/dev/null)" = sleep ] \
        && [ -e "/dev/shm/sem.faketime_sem_$ft_holder" ] && [ -e "/dev/shm/faketime_shm_$ft_holder" ]; then
      return 0
    fi
    sleep 0.1
  done
  echo "test-dates: libfaketime's shared semaphore was not made" >&2
  return 1
}
ft_stop() {
  [ -n "$ft_holder" ] || return 0
  kill "$ft_holder" 2>/dev/null || true
  wait "$ft_holder" 2>/dev/null || true
  ft_remove "$ft_holder"
  ft_holder=""
}
trap 'stop_db; ft_stop' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

ft_start || exit 2

summary=()
failed_any=0
cd "$work"
for d in "${dates[@]}"; do
  # One offset for every process of the run (ctest, the tests, the database server), so they
  # agree on the clock; each date gets a new database server, started under that clock.
  # A minute the zone skips (02:30 on the day summer time starts) is no date to run at.
  if ! target=$(TZ=Europe/Bratislava date -d "$d" +%s 2>/dev/null); then
    line="$d: skipped, no such minute in Europe/Bratislava"
    echo "=== test-dates: $line" >&2
    summary+=("$line")
    continue
  fi
  offset=$((target - $(date +%s)))
  stop_db
  rm -rf "$testdb"
  echo "=== test-dates: $d (Europe/Bratislava), offset ${offset}s"
  log="$work/test-dates-$(echo "$d" | tr ' :' '_-').log"
  rc=0
  # (the quick check inside the run keeps its folders in the run's folder: two runs of one build
  # folder side by side each have their own)
  env LD_PRELOAD="$sleepfix:$lib${LD_PRELOAD:+:$LD_PRELOAD}" FAKETIME="$(printf '%+d' "$offset")" \
      FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_FORCE_MONOTONIC_FIX=0 \
      FAKETIME_SHARED="$(ft_names "$ft_holder")" TARVO_DATES_QUICK_DIR="$work/test-dates-quick" \
      ctest --output-on-failure --parallel "${TARVO_JOBS:-$(nproc)}" --timeout 900 "$@" \
      >"$log" 2>&1 9>&- || rc=$?
  stop_db
  failures=""
  if [ $rc -ne 0 ]; then
    failed_any=1
    if [ -f Testing/Temporary/LastTestsFailed.log ]; then
      failures=$(cut -d: -f2 Testing/Temporary/LastTestsFailed.log | tr '\n' ' ')
    fi
    [ -n "$failures" ] || failures="(ctest exit $rc, see $log)"
    # The suite's own check shows why where the suite's output is all there is.
    if [ $quick -eq 1 ]; then grep -E '^(FAIL|FINDING|QINFO.*FINDING)|\*\*\*Failed|Timeout' "$log" | tail -n 60 || true; fi
  fi
  line="$d: $(grep -E '^[0-9]+% tests passed' "$log" || echo "no result")${failures:+ FAILED: $failures}"
  echo "$line"
  summary+=("$line")
done

echo
echo "=== test-dates summary"
printf '%s\n' "${summary[@]}"
exit $failed_any
