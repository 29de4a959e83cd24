#!/bin/sh
# Lists which folder of tarvo/ includes headers of which other folder, counted from the non-test
# sources: "from -> to  (files)". A folder is the first level under tarvo/, and data/<domain>.
# Usage: scripts/folder-includes.sh [-v]   (-v: each including file and header)
cd "$(dirname "$0")/../tarvo" || exit 1
exec python3 - "$@" <<'PY'
import os, re, sys
from collections import defaultdict
verbose = '-v' in sys.argv[1:]
def folder(path):
    parts = path.split('/')
    return '/'.join(parts[:2]) if parts[0] == 'data' and len(parts) > 2 else parts[0]
sources, owner = [], {}
for root, dirs, files in os.walk('.'):
    dirs[:] = sorted(d for d in dirs if d != 'tests')
    for f in sorted(files):
        p = os.path.relpath(os.path.join(root, f))
        if f.endswith('.h'): owner.setdefault(f, folder(p))
        if f.endswith('.ui'): owner.setdefault('ui_' + f[:-3] + '.h', folder(p))
        if f.endswith(('.h', '.cpp')): sources.append(p)
pairs = defaultdict(set)
inc = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
for p in sources:
    for h in inc.findall(open(p, encoding='utf-8', errors='replace').read()):
        to = owner.get(os.path.basename(h))
        if to and to != folder(p):
            pairs[(folder(p), to)].add(p + ' ' + os.path.basename(h))
for (a, b), files in sorted(pairs.items()):
    print(f'{a} -> {b}  ({len({x.split()[0] for x in files})})')
    if verbose:
        for x in sorted(files): print('    ' + x)
both = sorted({tuple(sorted(k)) for k in pairs if (k[1], k[0]) in pairs})
print(f'{len(pairs)} pairs; both ways: ' + (', '.join(f'{a}<->{b}' for a, b in both) or 'none'))
PY
