#!/usr/bin/env bash
# Load test of the web interface on loopback: wrk against a logged-in monthly overview
# (/tarvo/attendance/read, one employee, a calculated month) beside /ping.html of the same
# service, at concurrency 1, 10 and 50 (LEVELS), one request per connection. Prints requests per
# second of both and their ratio; then ping's rate while four clients fetch attendance-card PDFs
# (the card made and downloaded in a loop) beside its idle rate. A private MariaDB is started in a
# temporary folder.
#   webload.sh [BUILD_DIR]     environment: DURATION (s, default 5), LEVELS (default "1 10 50"),
#                              TARVO_PORT_RANGE (LOW-HIGH: the service's port)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-${TARVO_BUILD_DIR:-$root/build}}
duration=${DURATION:-5}
levels=${LEVELS:-1 10 50}
for tool in wrk curl python3; do
  command -v "$tool" >/dev/null || { echo "webload: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -f "$build/bin/plugins/http/WEB.so" ] || { echo "webload: build WEB and Virto first" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/web-load.XXXXXX")
virto_pid=""
cleanup() {
  [ -n "$virto_pid" ] && kill -TERM "$virto_pid" 2>/dev/null && wait "$virto_pid" 2>/dev/null || true
  "$root/scripts/mariadb.sh" stop "$work/db" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
export TZ=Europe/Bratislava

TARVO_DB_NAME=webload "$root/scripts/mariadb.sh" start "$work/db" >/dev/null
. "$work/db/server.env"
"$build/bin/tarvo-dbinit" --socket "$TARVO_DB_SOCKET" --database "$TARVO_DB_NAME" \
  --user "$TARVO_DB_USER" --password-file "$TARVO_DB_PASSWORD_FILE" >/dev/null
opt="$work/client.cnf"
printf '[client]\nuser=%s\npassword=%s\nsocket=%s\n' "$TARVO_DB_USER" "$(cat "$TARVO_DB_PASSWORD_FILE")" "$TARVO_DB_SOCKET" > "$opt"
chmod 600 "$opt"
# One employee with a calculated month (one row a day up to today).
python3 - <<'PY' | mariadb --defaults-extra-file="$opt" "$TARVO_DB_NAME"
import datetime, sys, time
print("INSERT INTO `groups` (gid, name, flexi, shifts) VALUES (1, 'Výroba', 0, 1);")
print("INSERT INTO shifts (sid, shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
      "VALUES (1, 1, 1, 28800, 21600, 50400, 21600, 50400);")
print("INSERT INTO people (uid, pid, name, surname, status, `begin`, gid, authstr) "
      "VALUES (1, 1001, 'Ján', 'Novák', 1, 0, 1, PASSWORD('load-pass1'));")
d = datetime.date.today().replace(day=1)
while d.month == datetime.date.today().month:
    ts = int(time.mktime(d.timetuple()))
    print("INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, entry, `leave`, work, total) "
          "VALUES (1, %d, %d, %d, %d, 28800, 1, 1, 25200, 55800, 28800, 30600);"
          % (ts, d.year * 100 + d.month, d.day, d.isoweekday()))
    d += datetime.timedelta(days=1)
PY

# free_port: a loopback port within TARVO_PORT_RANGE when set.
source "$(dirname "${BASH_SOURCE[0]}")/../common/freeport.sh"
vport=$(free_port)
mkdir -p "$work/virto"
printf '[DB]\nhost=127.0.0.1\nport=%s\ndbName=%s\nuser=%s\npass=%s\n' "$TARVO_DB_PORT" "$TARVO_DB_NAME" \
  "$TARVO_DB_USER" "$(cat "$TARVO_DB_PASSWORD_FILE")" > "$work/virto/tarvo.ini"
printf '[global]\ndebugLevel=0\n[Virto]\ninterval=0\n[HTTP]\nport=%s\nsslProxy=false\nmaxConnections=1024\nmaxConnectionsPerAddress=1024\nmaxPendingConnections=512\n' \
  "$vport" > "$work/virto/virto.ini"
chmod 600 "$work/virto/tarvo.ini"
mkdir -p "$work/plugins"
cp -r "$build/bin/plugins/http" "$work/plugins/http" # the web plug-in only: no calculation under load
VIRTO_DATA_DIR="$work/virto" VIRTO_PLUGIN_DIR="$work/plugins" "$build/bin/Virto" --no-service >"$work/virto.out" 2>&1 &
virto_pid=$!
for _ in $(seq 1 100); do
  curl -sf "http://127.0.0.1:$vport/ping.html" >/dev/null 2>&1 && break
  sleep 0.1
done

# Log in once; every request of the load carries the session's cookie.
token=$(curl -s -D - -o /dev/null -H "Accept-Language: sk" \
  --data-urlencode loginID=1001 --data-urlencode loginPwd=load-pass1 --data-urlencode wasLogin=ok \
  "http://127.0.0.1:$vport/tarvo/login" | sed -n 's/^Set-Cookie: token=\([0-9a-f]*\);.*/\1/p' | tr -d '\r')
[ ${#token} -eq 64 ] || { echo "webload: login failed" >&2; exit 1; }
page="http://127.0.0.1:$vport/tarvo/attendance/read"
rows=$(curl -s -H "Cookie: token=$token" "$page" | grep -c '<tr id="' || true)
[ "$rows" -ge 1 ] || { echo "webload: the overview shows no day" >&2; exit 1; }
echo "Monthly overview with $rows days, $(curl -s -H "Cookie: token=$token" "$page" | wc -c) bytes"

wrk -t1 -c5 -d1s -H "Connection: close" "http://127.0.0.1:$vport/ping.html" >/dev/null
wrk -t1 -c5 -d1s -H "Connection: close" -H "Cookie: token=$token" "$page" >/dev/null
run() { # url concurrency [header] -> "rps errors"
  local threads=$(( $2 < 4 ? $2 : 4 ))
  local out
  if [ -n "${3:-}" ]; then out=$(wrk -t"$threads" -c"$2" -d"${duration}s" -H "Connection: close" -H "$3" "$1")
  else out=$(wrk -t"$threads" -c"$2" -d"${duration}s" -H "Connection: close" "$1"); fi
  local rps; rps=$(echo "$out" | awk '/Requests\/sec/ {print $2}')
  local errs; errs=$(echo "$out" | awk '/Non-2xx|Socket errors/ {print}' | tr '\n' ' ')
  echo "$rps ${errs:-none}"
}
printf '%-12s %14s %14s %8s   %s\n' concurrency "ping req/s" "overview req/s" ratio errors
for c in $levels; do
  read -r prps perr <<<"$(run "http://127.0.0.1:$vport/ping.html" "$c")"
  read -r orps oerr <<<"$(run "$page" "$c" "Cookie: token=$token")"
  ratio=$(python3 -c "print('%.3f' % ($orps / $prps))")
  printf '%-12s %14s %14s %8s   ping: %s overview: %s\n' "$c" "$prps" "$orps" "$ratio" "$perr" "$oerr"
done

# Ping while four clients fetch card PDFs (each a 302 to the card, then the PDF).
card() {
  local loc
  while :; do
    loc=$(curl -s -o /dev/null -w '%{redirect_url}' -H "Cookie: token=$token" "http://127.0.0.1:$vport/tarvo/attendance/pdf")
    # A card asked for while others are drawn is answered "503, Retry-After: 1" (and a page
    # that asks again in a second): the client waits as a browser does.
    if [ -n "$loc" ]; then curl -s -o /dev/null -H "Cookie: token=$token" "$loc" && echo x >> "$work/cards"
    else sleep 1; fi
  done
}
loc=$(curl -s -o /dev/null -w '%{redirect_url}' -H "Cookie: token=$token" "http://127.0.0.1:$vport/tarvo/attendance/pdf")
[ -n "$loc" ] && [ "$(curl -s -H "Cookie: token=$token" "$loc" | head -c 4)" = "%PDF" ] || { echo "webload: no card PDF" >&2; exit 1; }
pc=${PDF_PING_CONCURRENCY:-10}
read -r idle ierr <<<"$(run "http://127.0.0.1:$vport/ping.html" "$pc")"
: > "$work/cards"
pids=()
for _ in 1 2 3 4; do card & pids+=($!); done
sleep 1
before=$(wc -l < "$work/cards")
read -r busy berr <<<"$(run "http://127.0.0.1:$vport/ping.html" "$pc")"
made=$(( $(wc -l < "$work/cards") - before ))
kill "${pids[@]}" 2>/dev/null; wait "${pids[@]}" 2>/dev/null || true
printf '\nping at concurrency %s: idle %s req/s, while 4 clients fetch card PDFs %s req/s, ratio %s (%s cards in %s s)\n' \
  "$pc" "$idle" "$busy" "$(python3 -c "print('%.3f' % ($busy / $idle))")" "$made" "$duration"
