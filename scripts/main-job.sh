#!/usr/bin/env bash
# The main job on the private database: bring the central database to the newest schema, then
# run the service on it.
#   main-job.sh BUILD_DIR LOCAL_DIR   (called by scripts/run.sh)
# Environment: VIRTO_HTTP_PORT (1 to 65535, default 8888), TARVO_NO_DESKTOP=1 (no desktop
# program even with a display).
set -euo pipefail
build=${1:?usage: main-job.sh BUILD_DIR LOCAL_DIR}
local_dir=${2:?usage: main-job.sh BUILD_DIR LOCAL_DIR}
# The port goes into virto.ini and a sed expression: only a port number, before anything starts.
if [ -n "${VIRTO_HTTP_PORT:-}" ]; then
  if ! [[ $VIRTO_HTTP_PORT =~ ^[1-9][0-9]{0,4}$ ]] || [ "$VIRTO_HTTP_PORT" -gt 65535 ]; then
    echo "main-job.sh: VIRTO_HTTP_PORT='$VIRTO_HTTP_PORT' is not a port number (1 to 65535)" >&2
    exit 64
  fi
fi
. "$local_dir/db/server.env"
umask 077

# The programs count days in the database server's zone: the stored functions use it too.
export TZ="${TARVO_DB_TZ:-Europe/Bratislava}"

"$build/bin/tarvo-dbinit" --socket "$TARVO_DB_SOCKET" --database "$TARVO_DB_NAME" \
  --user "$TARVO_DB_USER" --password-file "$TARVO_DB_PASSWORD_FILE"

# The job API's credential, made once and kept owner-only: the service checks it, the desktop
# program sends it, and $local_dir/api-auth.header holds the request header for curl -H @FILE.
cred="$local_dir/credential.env"
if [ ! -f "$cred" ]; then
  token=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 32)
  printf 'TARVO_API_EMAIL=%s\nTARVO_API_TOKEN=%s\n' "main-job@localhost" "$token" > "$cred"
fi
. "$cred"
printf 'Authorization: ZELAC %s:%s\n' "$(printf %s "$TARVO_API_EMAIL" | base64 -w0)" "$TARVO_API_TOKEN" \
  > "$local_dir/api-auth.header"
chmod 600 "$cred" "$local_dir/api-auth.header"

db_keys() {
  printf '[DB]\nhost=127.0.0.1\nport=%s\ndbName=%s\nuser=%s\npass=%s\n' \
    "$TARVO_DB_PORT" "$TARVO_DB_NAME" "$TARVO_DB_USER" "$(cat "$TARVO_DB_PASSWORD_FILE")"
  printf '[Account]\nemail=%s\ntoken=%s\n' "$TARVO_API_EMAIL" "$TARVO_API_TOKEN"
}

# With a display (DISPLAY or WAYLAND_DISPLAY set) the desktop program Tarvo starts beside the
# service on the same database; its data directory (tarvo.ini, logs/tarvo-debug.log) is
# $local_dir/tarvo. Log in as "admin" with an empty password; the program then asks for one.
if [ -x "$build/bin/Tarvo" ] && [ -z "${TARVO_NO_DESKTOP:-}" ] \
   && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  desk="$local_dir/tarvo"
  mkdir -p "$desk"
  chmod 700 "$desk"
  # The connection and credential are written afresh; what the program keeps there itself
  # (language, window, ...) stays.
  ini="$desk/tarvo.ini"
  kept=""
  if [ -f "$ini" ]; then
    kept=$(awk '/^\[/ { skip = ($0 == "[DB]" || $0 == "[Account]") } !skip' "$ini")
  fi
  {
    db_keys
    if [ -n "$kept" ]; then printf '%s\n' "$kept"; fi
    if ! printf '%s\n' "$kept" | grep -qx '\[global\]'; then printf '[global]\ndebugLevel=1\n'; fi
  } > "$ini.new"
  mv "$ini.new" "$ini"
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
  db_keys | sed '/^\[Account\]/,$d' > "$data/tarvo.ini"
  if [ ! -f "$data/virto.ini" ]; then
    printf '[global]\ndebugLevel=1\n[HTTP]\nport=%s\nsslProxy=false\n' "$http_port" > "$data/virto.ini"
  fi
  # The card reader and the foreign-attendance import need a site's own set-up (nimbra.ini, the
  # Quenlo database): this job leaves them out until the site's virto.ini says otherwise.
  if ! grep -q '^excludePlugins=' "$data/virto.ini"; then
    printf '[Virto]\nexcludePlugins=Nimbra,Orvane\n' >> "$data/virto.ini"
  fi
  if [ -n "${VIRTO_HTTP_PORT:-}" ]; then
    sed -i "/^\[HTTP\]/,/^\[/ s/^port=.*/port=$http_port/" "$data/virto.ini"
  fi
  # The credential pair lives in the [Account] group; a virto.ini made earlier gets it once.
  if ! grep -q '^\[Account\]' "$data/virto.ini"; then
    printf '[Account]\nemail=%s\ntoken=%s\n' "$TARVO_API_EMAIL" "$TARVO_API_TOKEN" >> "$data/virto.ini"
  fi
  port=$(sed -n '/^\[HTTP\]/,/^\[/ s/^port=//p' "$data/virto.ini" | head -n1)
  echo "Service Virto: http://127.0.0.1:$port/ping.html and /info; log $data/logs/virto.log."
  echo "Job API: curl -H @$local_dir/api-auth.header http://127.0.0.1:$port/attcal/add/1"
  echo "Stop the service with Ctrl-C (the desktop program stays until its window is closed)."
  VIRTO_DATA_DIR="$data" exec "$build/bin/Virto"
fi
