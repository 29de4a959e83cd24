#!/usr/bin/env bash
# Load test of the service's HTTP server on loopback: wrk against /ping.html at concurrency
# 1, 10 and 100 (LEVELS), side by side with nginx (one worker) serving a static file, one request
# per connection for both. Prints requests per second, errors, the ratio, and the service's open
# descriptors and resident memory before and after the load.
#   loadtest.sh [BUILD_DIR]     environment: DURATION (s, default 5), DEBUG_LEVEL (default 0),
#                               LEVELS (default "1 10 100"), THREADS (the service's HTTP workers),
#                               TARVO_PORT_RANGE (LOW-HIGH: the ports of the service and nginx)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-${TARVO_BUILD_DIR:-$root/build}}
duration=${DURATION:-5}
level=${DEBUG_LEVEL:-0}
levels=${LEVELS:-1 10 100}
threads_line=""
[ -n "${THREADS:-}" ] && threads_line="threads=$THREADS\n"
for tool in wrk nginx python3; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "loadtest: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
work=$(mktemp -d "${TMPDIR:-/tmp}/virto-load.XXXXXX")
chmod 755 "$work" # nginx workers may run as another user
virto_pid=""
nginx_pid=""
cleanup() {
  [ -n "${VERBOSE:-}" ] && grep -h " W: " "$work"/virto/logs/*.log 2>/dev/null | cut -c 22- | sort | uniq -c >&2
  [ -n "$virto_pid" ] && kill -TERM "$virto_pid" 2>/dev/null && wait "$virto_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill -QUIT "$nginx_pid" 2>/dev/null || true
  sleep 0.3
  rm -rf "$work"
}
trap cleanup EXIT

# free_port: a loopback port within TARVO_PORT_RANGE when set.
source "$(dirname "${BASH_SOURCE[0]}")/../common/freeport.sh"
vport=$(free_port)
nport=$(free_port)

# The service, without database (the liveness page needs none) and without gateway.
mkdir -p "$work/virto"
printf '[DB]\nhost=127.0.0.1\nport=1\nuser=load\npass=load\n' > "$work/virto/tarvo.ini"
printf "[global]\ndebugLevel=%s\n[Virto]\ninterval=0\n[HTTP]\nport=%s\nsslProxy=false\nmaxConnections=1024\nmaxConnectionsPerAddress=1024\nmaxPendingConnections=512\n$threads_line" \
  "$level" "$vport" > "$work/virto/virto.ini"
VIRTO_DATA_DIR="$work/virto" VIRTO_PLUGIN_DIR="$work/none" "$build/bin/Virto" --no-service \
  >"$work/virto.out" 2>&1 &
virto_pid=$!

# nginx with one worker serving the same answer from a file.
mkdir -p "$work/nginx/conf" "$work/nginx/html" "$work/nginx/logs"
printf 'OK' > "$work/nginx/html/ping.html"
cat > "$work/nginx/conf/nginx.conf" <<CONF
worker_processes 1;
error_log logs/error.log;
pid logs/nginx.pid;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path logs/body; proxy_temp_path logs/proxy; fastcgi_temp_path logs/fcgi;
  uwsgi_temp_path logs/uwsgi; scgi_temp_path logs/scgi;
  server { listen 127.0.0.1:$nport; location / { root html; } }
}
CONF
"$nginx_bin" -p "$work/nginx/" -c conf/nginx.conf
for _ in $(seq 1 100); do [ -s "$work/nginx/logs/nginx.pid" ] && break; sleep 0.05; done
nginx_pid=$(cat "$work/nginx/logs/nginx.pid")

for _ in $(seq 1 100); do
  curl -sf "http://127.0.0.1:$vport/ping.html" >/dev/null 2>&1 && break
  sleep 0.1
done
curl -sf "http://127.0.0.1:$nport/ping.html" >/dev/null

fds() { ls "/proc/$virto_pid/fd" | wc -l; }
rss() { awk '/VmRSS/ {print $2}' "/proc/$virto_pid/status"; }
# Answers must be right before they are counted.
[ "$(curl -s "http://127.0.0.1:$vport/ping.html")" = OK ] || { echo "loadtest: wrong answer" >&2; exit 1; }
# Warm-up, then the baseline.
wrk -t1 -c10 -d1s -H "Connection: close" "http://127.0.0.1:$vport/ping.html" >/dev/null
sleep 1
fd0=$(fds); rss0=$(rss)

run() { # url concurrency -> "rps errors"
  local threads=$(( $2 < 4 ? $2 : 4 ))
  local out; out=$(wrk -t"$threads" -c"$2" -d"${duration}s" -H "Connection: close" "$1")
  [ -n "${VERBOSE:-}" ] && echo "$out" >&2
  local rps; rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  # wrk counts an answer that ends with the connection and has no Content-Length as a "read"
  # socket error; connect, write and timeout errors are real ones.
  local err; err=$(awk '/Socket errors/ {gsub(",",""); print $4 + $8 + $10}' <<<"$out")
  local non2xx; non2xx=$(awk '/Non-2xx/ {print $NF}' <<<"$out")
  echo "$rps $(( ${err:-0} + ${non2xx:-0} ))"
}

echo "Virto /ping.html vs nginx static file, ${duration}s per run, one request per connection, loopback"
printf '%-12s %14s %8s %14s %8s %8s\n' concurrency "Virto req/s" errors "nginx req/s" errors ratio
failed=0
for c in $levels; do
  read -r vr ve < <(run "http://127.0.0.1:$vport/ping.html" "$c")
  read -r nr ne < <(run "http://127.0.0.1:$nport/ping.html" "$c")
  ratio=$(python3 -c "print(f'{$vr/$nr:.2f}')")
  printf '%-12s %14s %8s %14s %8s %8s\n' "$c" "$vr" "$ve" "$nr" "$ne" "$ratio"
  [ "$ve" = 0 ] || failed=1
done
sleep 2
fd1=$(fds); rss1=$(rss)
echo "Virto open descriptors: $fd0 before, $fd1 after; resident memory: ${rss0} KiB before, ${rss1} KiB after"
[ "$(curl -s "http://127.0.0.1:$vport/ping.html")" = OK ] || { echo "loadtest: service stopped answering" >&2; exit 1; }
if [ "$fd1" -gt "$fd0" ]; then echo "loadtest: descriptors leaked" >&2; exit 1; fi
if [ "$failed" != 0 ]; then echo "loadtest: errors under load" >&2; exit 1; fi
