#!/usr/bin/env bash
# Private MariaDB server in a folder of the project's.
#   mariadb.sh start DIR [PORT]   initialise DIR on first use, start the server, create the
#                                 database and user, write DIR/server.env
#   mariadb.sh stop DIR           stop the server started in DIR
#   mariadb.sh status DIR         exit 0 when the server in DIR answers
# Environment: TARVO_DB_NAME (default tarvo), TARVO_DB_USER (default tarvo),
#              TARVO_DB_TZ (server time zone, default Europe/Bratislava),
#              TARVO_DB_BUFFER_POOL (InnoDB buffer pool size, e.g. 1G; default the server's own),
#              TARVO_DB_SQL_MODE (the server's sql_mode; default the server's own).
# The socket lives in a short temporary folder (socket paths are limited to 107 bytes);
# DIR/server.env holds the socket, port, names and the generated password (owner-only).
# A server started again in the same DIR keeps its port and socket folder (unless PORT is
# given), so clients that held the old address find it again.
set -euo pipefail

cmd=${1:-}
dir=${2:-}
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop|status DIR [PORT]" >&2
  exit 64
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
envfile="$dir/server.env"

MARIADBD=$(command -v mariadbd || echo /usr/sbin/mariadbd)
ADMIN=$(command -v mariadb-admin || echo /usr/bin/mariadb-admin)
CLIENT=$(command -v mariadb || echo /usr/bin/mariadb)
INSTALL_DB=$(command -v mariadb-install-db || echo /usr/bin/mariadb-install-db)

read_env() { [ -f "$envfile" ] && . "$envfile"; }

# A value of server.env as the shell reads it back: bare when it has only plain characters, else
# in single quotes, a quote inside written as '\''.
env_value() {
  if [[ $1 =~ ^[A-Za-z0-9_./:@%+,=-]+$ ]]; then
    printf '%s' "$1"
  else
    printf "'%s'" "${1//\'/\'\\\'\'}"
  fi
}

server_pid() {
  local pidfile="$dir/mysqld.pid"
  [ -f "$pidfile" ] || return 1
  local pid; pid=$(cat "$pidfile" 2>/dev/null || true)
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && echo "$pid"
}

do_stop() {
  local pid
  if pid=$(server_pid); then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 300); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "mariadb.sh: server $pid did not stop, killing it" >&2
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  rm -f "$dir/mysqld.pid"
}

free_port() {
  python3 - <<'PY'
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])
s.close()
PY
}

do_start() {
  local port=${1:-}
  do_stop
  local user=${TARVO_DB_USER:-tarvo}
  local name=${TARVO_DB_NAME:-tarvo}
  local tz=${TARVO_DB_TZ:-Europe/Bratislava}
  local runas=()
  if [ "$(id -u)" -eq 0 ]; then runas=(--user=root); fi
  local extra=()
  if [ -n "${TARVO_DB_BUFFER_POOL:-}" ]; then extra=(--innodb-buffer-pool-size="$TARVO_DB_BUFFER_POOL"); fi
  if [ -n "${TARVO_DB_SQL_MODE:-}" ]; then extra+=(--sql-mode="$TARVO_DB_SQL_MODE"); fi

  if [ ! -d "$dir/data/mysql" ]; then
    rm -rf "$dir/data"
    # The initialising server too keeps its temporary tables in a folder of its own: a server
    # starting meanwhile with /tmp clears the temporary files it finds there.
    rm -rf "$dir/tmp" && mkdir -p "$dir/tmp"
    # mariadb-install-db splits its options at spaces: it is given paths relative to DIR, the
    # temporary folder's relative to the data folder, where the server runs.
    (cd "$dir" && "$INSTALL_DB" --no-defaults --datadir=./data --auth-root-authentication-method=normal \
      --skip-test-db --tmpdir=../tmp "${runas[@]}") >"$dir/install.log" 2>&1 || {
        cat "$dir/install.log" >&2; echo "mariadb.sh: initialising $dir/data failed" >&2; exit 1; }
  fi
  # The address of the last start in DIR, kept across stop and start.
  local sockdir=""
  if (read_env) >/dev/null 2>&1; then
    [ -n "$port" ] || port=$(read_env; echo "${TARVO_DB_PORT:-}")
    sockdir=$(read_env; echo "${TARVO_DB_SOCKET_DIR:-}")
  fi
  [ -n "$port" ] || port=$(free_port)
  if [ -n "$sockdir" ] && { [ -d "$sockdir" ] || (umask 077; mkdir -p "$sockdir"); }; then
    rm -f "$sockdir/mysqld.sock"
  else
    sockdir=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-db.XXXXXX")
  fi
  # Each server keeps its temporary tables in its own folder; servers sharing /tmp collide.
  rm -rf "$dir/tmp" && mkdir -p "$dir/tmp"
  local sock="$sockdir/mysqld.sock"

  TZ="$tz" setsid "$MARIADBD" --no-defaults --datadir="$dir/data" --socket="$sock" \
    --pid-file="$dir/mysqld.pid" --log-error="$dir/error.log" --skip-name-resolve \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --log-bin-trust-function-creators=1 --bind-address=127.0.0.1 --port="$port" \
    --tmpdir="$dir/tmp" --default-time-zone=SYSTEM --max-connections=500 --innodb-flush-log-at-trx-commit=2 \
    "${extra[@]}" "${runas[@]}" </dev/null >/dev/null 2>&1 &
  local ok=0
  for _ in $(seq 1 300); do
    if "$ADMIN" --no-defaults -S "$sock" -uroot ping >/dev/null 2>&1; then ok=1; break; fi
    sleep 0.1
  done
  if [ $ok -ne 1 ]; then
    tail -n 30 "$dir/error.log" >&2 || true
    echo "mariadb.sh: the server did not start (log: $dir/error.log)" >&2
    exit 1
  fi

  # The password survives restarts; it is made once and kept owner-only.
  local pass
  if [ -f "$dir/password" ]; then
    pass=$(cat "$dir/password")
  else
    pass=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
    (umask 077; printf '%s' "$pass" > "$dir/password")
  fi
  "$CLIENT" --no-defaults -S "$sock" -uroot <<SQL
CREATE DATABASE IF NOT EXISTS \`$name\` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE USER IF NOT EXISTS '$user'@'localhost' IDENTIFIED BY '$pass';
CREATE USER IF NOT EXISTS '$user'@'127.0.0.1' IDENTIFIED BY '$pass';
ALTER USER '$user'@'localhost' IDENTIFIED BY '$pass';
ALTER USER '$user'@'127.0.0.1' IDENTIFIED BY '$pass';
GRANT ALL PRIVILEGES ON *.* TO '$user'@'localhost' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON *.* TO '$user'@'127.0.0.1' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
  (umask 077; cat > "$envfile" <<ENV
TARVO_DB_SOCKET=$(env_value "$sock")
TARVO_DB_SOCKET_DIR=$(env_value "$sockdir")
TARVO_DB_HOST=127.0.0.1
TARVO_DB_PORT=$(env_value "$port")
TARVO_DB_NAME=$(env_value "$name")
TARVO_DB_USER=$(env_value "$user")
TARVO_DB_PASSWORD_FILE=$(env_value "$dir/password")
TARVO_DB_TZ=$(env_value "$tz")
TARVO_DB_PID=$(env_value "$(cat "$dir/mysqld.pid")")
ENV
)
  echo "mariadb.sh: server running in $dir (socket $sock, 127.0.0.1:$port, database $name, user $user)"
}

case "$cmd" in
  start) do_start "${3:-}" ;;
  stop) do_stop; echo "mariadb.sh: server in $dir stopped" ;;
  status)
    read_env || exit 1
    "$ADMIN" --no-defaults -S "$TARVO_DB_SOCKET" -uroot ping >/dev/null 2>&1 ;;
  *) echo "usage: $0 start|stop|status DIR [PORT]" >&2; exit 64 ;;
esac
