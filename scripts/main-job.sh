#!/usr/bin/env bash
# The main job on the private database: bring the central database to the newest schema, then
# run the service on it.
#   main-job.sh BUILD_DIR LOCAL_DIR   (called by scripts/run.sh)
set -euo pipefail
build=${1:?usage: main-job.sh BUILD_DIR LOCAL_DIR}
local_dir=${2:?usage: main-job.sh BUILD_DIR LOCAL_DIR}
. "$local_dir/db/server.env"

"$build/bin/tarvo-dbinit" --socket "$TARVO_DB_SOCKET" --database "$TARVO_DB_NAME" \
  --user "$TARVO_DB_USER" --password-file "$TARVO_DB_PASSWORD_FILE"

# With a display (DISPLAY or WAYLAND_DISPLAY set) the desktop program Tarvo starts beside the
# service on the same database; its data directory (tarvo.ini, logs/tarvo-debug.log) is
# $local_dir/tarvo. Log in as "admin" with an empty password; the program then asks for one.
if [ -x "$build/bin/Tarvo" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  desk="$local_dir/tarvo"
  mkdir -p "$desk"
  chmod 700 "$desk"
  (umask 077
   printf '[DB]\nhost=127.0.0.1\nport=%s\ndbName=%s\nuser=%s\npass=%s\n[global]\ndebugLevel=1\n' \
     "$TARVO_DB_PORT" "$TARVO_DB_NAME" "$TARVO_DB_USER" "$(cat "$TARVO_DB_PASSWORD_FILE")" \
     > "$desk/tarvo.ini")
  echo "Desktop program Tarvo: starting on $TARVO_DB_NAME (data directory $desk)."
  TARVO_DATA_DIR="$desk" "$build/bin/Tarvo" &
fi

# Then the service Virto runs in the foreground on that database (Ctrl-C or SIGTERM stops it).
# Its data directory (virto.ini, tarvo.ini, logs/virto.log) is $local_dir/virto; the HTTP port
# is VIRTO_HTTP_PORT or 8888, on 127.0.0.1 only.
if [ -x "$build/bin/Virto" ]; then
  data="$local_dir/virto"
  mkdir -p "$data"
  chmod 700 "$data"
  http_port=${VIRTO_HTTP_PORT:-8888}
  (umask 077
   printf '[DB]\nhost=127.0.0.1\nport=%s\ndbName=%s\nuser=%s\npass=%s\n' \
     "$TARVO_DB_PORT" "$TARVO_DB_NAME" "$TARVO_DB_USER" "$(cat "$TARVO_DB_PASSWORD_FILE")" \
     > "$data/tarvo.ini")
  if [ ! -f "$data/virto.ini" ]; then
    (umask 077
     printf '[global]\ndebugLevel=1\n[HTTP]\nport=%s\nsslProxy=false\n' "$http_port" > "$data/virto.ini")
  fi
  echo "Service Virto: http://127.0.0.1:$(sed -n 's/^port=//p' "$data/virto.ini" | head -n1)/ping.html" \
       "and /info; log $data/logs/virto.log. Stop it with Ctrl-C."
  VIRTO_DATA_DIR="$data" exec "$build/bin/Virto"
fi
