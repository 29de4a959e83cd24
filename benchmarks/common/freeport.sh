#!/usr/bin/env bash
# Sourced by the load scripts.
# A free port on loopback: within TARVO_PORT_RANGE ("LOW-HIGH") when set, so that runs side by
# side use ranges of their own; else one the system gives.
free_port() {
  python3 - "${TARVO_PORT_RANGE:-}" <<'PY'
import random, socket, sys
r = sys.argv[1]
if r:
    low, high = (int(x) for x in r.split("-"))
    ports = list(range(low, high + 1))
    random.shuffle(ports)
else:
    ports = [0]
for p in ports:
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", p))
        print(s.getsockname()[1])
        break
    except OSError:
        pass
    finally:
        s.close()
else:
    sys.exit("no free port in TARVO_PORT_RANGE " + r)
PY
}
