#!/usr/bin/env bash
# The main job on the private database: bring the central database to the newest schema.
#   main-job.sh BUILD_DIR LOCAL_DIR   (called by scripts/run.sh)
set -euo pipefail
build=${1:?usage: main-job.sh BUILD_DIR LOCAL_DIR}
local_dir=${2:?usage: main-job.sh BUILD_DIR LOCAL_DIR}
. "$local_dir/db/server.env"

"$build/bin/tarvo-dbinit" --socket "$TARVO_DB_SOCKET" --database "$TARVO_DB_NAME" \
  --user "$TARVO_DB_USER" --password-file "$TARVO_DB_PASSWORD_FILE"
