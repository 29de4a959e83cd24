#!/usr/bin/env bash
# Installs what is needed, builds the programs and plug-ins (no tests or benchmarks: those are
# scripts/test.sh's), starts a private MariaDB in .local/db and runs the main job
# on it: the central database is created (and brought to the current schema once the schema
# tool is built), then the service runs in the foreground when it is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVO_BUILD_DIR:-$root/build}
local_dir=${TARVO_LOCAL_DIR:-$root/.local}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" programs
"$root/scripts/mariadb.sh" start "$local_dir/db" "${TARVO_DB_PORT:-}"
. "$local_dir/db/server.env"
echo "Central database '$TARVO_DB_NAME' on 127.0.0.1:$TARVO_DB_PORT (socket $TARVO_DB_SOCKET), user '$TARVO_DB_USER'."
echo "Its password is in $TARVO_DB_PASSWORD_FILE (owner-only). Stop the server with: scripts/mariadb.sh stop $local_dir/db"
if [ -x "$root/scripts/main-job.sh" ]; then
  exec "$root/scripts/main-job.sh" "$build" "$local_dir"
fi
