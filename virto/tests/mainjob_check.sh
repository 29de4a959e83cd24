#!/usr/bin/env bash
# The main job as a new user meets it: scripts/main-job.sh on a folder of its own and a fresh
# database of the test run's server, on a machine whose zone (UTC) is not the server's. The
# service finds the calculation plug-in the build made, runs in the server's zone, answers the
# job API with the credential the main job made, and calculates an inserted passage; its folder,
# log and credential are owner-only. A service started outside the server's zone says so. The
# folder's path has a space; a port that is not one is refused.
#   mainjob_check.sh BUILD_DIR   (TARVO_SOURCE_DIR and TARVO_TEST_DB_ENV from ctest)
set -euo pipefail
build=${1:?usage: mainjob_check.sh BUILD_DIR}
root=${TARVO_SOURCE_DIR:?}
. "${TARVO_TEST_DB_ENV:?no test database server}"

# A folder with a space, as a clone in "My projects" has.
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo main job.XXXXXX")
db="tarvo_mainjob_$$"
cnf="$work/client.cnf"
pid=
pid2=
fail() { echo "FAIL: $*" >&2; [ -f "$work/virto/logs/virto.log" ] && tail -n 40 "$work/virto/logs/virto.log" >&2; exit 1; }
cleanup() {
  for p in $pid $pid2; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  mariadb --defaults-extra-file="$cnf" -e "DROP DATABASE IF EXISTS \`$db\`" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

(umask 077; printf '[client]\nuser=%s\npassword=%s\nsocket=%s\n' "$TARVO_DB_USER" \
  "$(cat "$TARVO_DB_PASSWORD_FILE")" "$TARVO_DB_SOCKET" > "$cnf")
sql() { mariadb --defaults-extra-file="$cnf" --batch --skip-column-names "$db" "$@"; }
mariadb --defaults-extra-file="$cnf" -e "CREATE DATABASE \`$db\` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"
mkdir -p "$work/db"
sed "s/^TARVO_DB_NAME=.*/TARVO_DB_NAME=$db/" "$TARVO_TEST_DB_ENV" > "$work/db/server.env"

# A port that is not one is refused before anything starts.
for bad in 0 65536 abc 80x ' 80' -1 '8080/;s/x/'; do
  if VIRTO_HTTP_PORT=$bad TARVO_NO_DESKTOP=1 timeout 60 "$root/scripts/main-job.sh" "$build" "$work" > "$work/refused.out" 2>&1; then
    fail "VIRTO_HTTP_PORT='$bad' was taken"
  fi
  grep -qF "VIRTO_HTTP_PORT='$bad' is not a port number (1 to 65535)" "$work/refused.out" || fail "no reason for '$bad': $(cat "$work/refused.out")"
  [ ! -e "$work/credential.env" ] && [ ! -e "$work/virto" ] || fail "VIRTO_HTTP_PORT='$bad' started the job"
done

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
base="http://127.0.0.1:$port"
await() { # URL PID: the service answers its liveness page
  for _ in $(seq 1 300); do
    [ "$(curl -s "$1/ping.html" || true)" = OK ] && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
TZ=UTC TARVO_NO_DESKTOP=1 VIRTO_HTTP_PORT=$port "$root/scripts/main-job.sh" "$build" "$work" \
  > "$work/main-job.out" 2>&1 &
pid=$!
await "$base" "$pid" || { cat "$work/main-job.out" >&2; fail "the service does not answer on $port"; }

# The HTTP server answers while the service still loads its core plug-ins.
for _ in $(seq 1 1200); do
  info=$(curl -s "$base/info")
  grep -qE 'Plugins CORE: <b>([^<]* \| )?KalvetPlugin ' <<<"$info" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -qE 'Plugins CORE: <b>([^<]* \| )?KalvetPlugin ' <<<"$info" || fail "no calculation plug-in: $info"
grep -q "Time zone: <b>$TARVO_DB_TZ " <<<"$info" || fail "not in the server's zone: $info"
! grep -q 'differs' <<<"$info" || fail "zone warning: $info"

# A person of a fixed-day group with a passage in and out on the last working day before today
# (the server's calendar: Monday to Friday, not a holiday; yesterday may be Easter Monday).
workday=$(sql -e "SELECT MAX(d) FROM (SELECT CURDATE() - INTERVAL n DAY d FROM (SELECT 1 n UNION SELECT 2 UNION SELECT 3 \
  UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7) k) x WHERE WEEKDAY(d) < 5 \
  AND UNIX_TIMESTAMP(d) NOT IN (SELECT \`date\` FROM holidays)")
[ -n "$workday" ] && [ "$workday" != NULL ] || fail "no working day in the last week"
sql <<SQL
INSERT INTO \`groups\` (gid, name, flexi, checkUnrecog, vouchers, voucher_val) VALUES (1, 'office', 0, 1800, 1, 14400);
INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, break_auto, break_len)
  VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800);
INSERT INTO people (uid, pid, gid, begin, lastCalc, status)
  VALUES (1, 1, 1, UNIX_TIMESTAMP(CURDATE() - INTERVAL 1 YEAR), UNIX_TIMESTAMP(DATE('$workday') - INTERVAL 2 DAY), 1);
INSERT INTO inters_data (uid, iid, type, \`date\`, created) VALUES
  (1, 1, 1, UNIX_TIMESTAMP(DATE('$workday') + INTERVAL 475 MINUTE), 0),
  (1, 1, 0, UNIX_TIMESTAMP(DATE('$workday') + INTERVAL 990 MINUTE), 0);
SQL

code=$(curl -s -o /dev/null -w '%{http_code}' "$base/attcal/add/1")
[ "$code" = 401 ] || fail "a job request without the credential answered $code"
answer=$(curl -s -w '\n%{http_code}' -H @"$work/api-auth.header" "$base/attcal/add/1")
[ "$(tail -n1 <<<"$answer")" = 201 ] || fail "the README's job request answered: $answer"
job=$(head -n1 <<<"$answer" | sed -n 's/.*"res":\([0-9]*\).*/\1/p')
for _ in $(seq 1 300); do
  curl -s -H @"$work/api-auth.header" "$base/attcal/get/$job" | grep -q '"finished":[1-9]' && break
  sleep 0.1
done
day=$(sql -e "SELECT entry, \`leave\` FROM atten WHERE uid = 1 AND \`date\` = UNIX_TIMESTAMP(DATE('$workday'))")
[ "$day" = "$(printf '28800\t59400')" ] || fail "the working day $workday is not calculated: '$day'"

perm() { stat -c %a "$1"; }
[ "$(perm "$work/virto")" = 700 ] || fail "data folder $(perm "$work/virto")"
[ "$(perm "$work/virto/logs")" = 700 ] || fail "log folder $(perm "$work/virto/logs")"
[ "$(perm "$work/virto/logs/virto.log")" = 600 ] || fail "log $(perm "$work/virto/logs/virto.log")"
[ "$(perm "$work/credential.env")" = 600 ] || fail "credential $(perm "$work/credential.env")"
token=$(sed -n 's/^TARVO_API_TOKEN=//p' "$work/credential.env")
! grep -qF "$token" "$work/virto/logs/virto.log" || fail "the API token is in the log"
# A service started outside the server's zone says so, on /info and in its log.
mkdir -p "$work/utc"
cp "$work/virto/tarvo.ini" "$work/utc/"
port2=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf '[global]\ndebugLevel=0\n[Virto]\ninterval=0\n[HTTP]\nport=%s\nsslProxy=false\n' "$port2" > "$work/utc/virto.ini"
TZ=UTC VIRTO_DATA_DIR="$work/utc" VIRTO_PLUGIN_DIR="$work/none" "$build/bin/Virto" --no-service >/dev/null 2>&1 &
pid2=$!
await "http://127.0.0.1:$port2" "$pid2" || fail "the second service does not answer"
info=$(curl -s "http://127.0.0.1:$port2/info")
grep -q "Time zone: <b>UTC (UTC+00:00) differs from the database server's" <<<"$info" || fail "no zone warning: $info"
kill "$pid2"; wait "$pid2" 2>/dev/null || true; pid2=
grep -q "W:  Virto: UTC (UTC+00:00) differs from the database server's" "$work/utc/logs/virto.log" \
  || fail "no zone warning in the log"

echo "main job: plug-in found, zone $TARVO_DB_TZ, job $job answered 201, yesterday calculated"
