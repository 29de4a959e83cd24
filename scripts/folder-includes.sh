#!/bin/sh
# Includes between folders, counted from the non-test sources (tests/ folders aside; the test
# harnesses in common/testsupport/ and tarvo/testsupport/ count like the folders they lie in). A header is found by its file name, as the targets' include folders find it: in the
# including file's own folder first, then in its top-level folder, then on the lowest floor.
#
# Usage: scripts/folder-includes.sh [-v]
#          The top-level folders, floor by floor (docs/architecture.md, "The floors"):
#            common -> libs, reportengine, plugins/kalvet -> data -> plugins -> virto, tarvo
#            -> tools, benchmarks
#          (the calculation plug-in's headers lie on the libraries' floor: data reads them, the
#          plug-in itself is loaded, never linked). Lists every include that runs back up or
#          sideways (into a folder of the same or a higher floor): "from -> to  (files)", and
#          exits with 1 when there is one (CI runs it as the test folder_includes). Inside tarvo/
#          the same holds for its folders, floor by floor:
#            foundation -> upgrade -> online -> widgets -> the screens' folders and shell
#            -> app -> testsupport (the harness starts the whole program)
#          so the shell includes no screen and no screen the shell (listed as "tarvo/a -> b").
#        scripts/folder-includes.sh [-v] tarvo|data
#          Inside one top-level folder: every include from one of its folders into another
#          (a folder is the first level below it).
#        -v: each including file and header.
cd "$(dirname "$0")/.." || exit 1
exec python3 - "$@" <<'PY'
import os, re, sys
from collections import defaultdict

args = sys.argv[1:]
verbose = '-v' in args
inside = next((a for a in args if not a.startswith('-')), None)
FLOORS = [['common'], ['libs', 'reportengine', 'plugins/kalvet'], ['data'], ['plugins'],
          ['virto', 'tarvo'], ['tools', 'benchmarks']]
RANK = {name: i for i, names in enumerate(FLOORS) for name in names}
DESKTOP_FLOORS = [['foundation'], ['upgrade'], ['online'], ['widgets'],
                  ['people', 'organisation', 'codebooks', 'attendance', 'access', 'overviews',
                   'closure', 'dashboard', 'payroll', 'settings', 'reports', 'shell'],
                  ['app'], ['testsupport']]
DESKTOP_RANK = {name: i for i, names in enumerate(DESKTOP_FLOORS) for name in names}

def desktop_folder(path):
    parts = path.split('/')
    return parts[1] if parts[0] == 'tarvo' and len(parts) > 2 else None

def top(path):
    parts = path.split('/')
    return 'plugins/kalvet' if parts[:2] == ['plugins', 'kalvet'] else parts[0]

def folder(path):
    if inside:
        return path.split('/')[1] if len(path.split('/')) > 2 else '.'
    return top(path)

headers, sources = defaultdict(list), []
for root, dirs, files in os.walk('.'):
    rel = os.path.relpath(root)
    dirs[:] = sorted(d for d in dirs if d not in ('tests', 'build', '.git')
                     and not (rel == '.' and d.startswith('build')))
    if rel == '.' or top(rel) not in RANK:
        continue
    for f in sorted(files):
        p = os.path.join(rel, f)
        if f.endswith('.h'): headers[f].append(p)
        if f.endswith('.ui'): headers['ui_' + f[:-3] + '.h'].append(p)
        if f.endswith(('.h', '.cpp')): sources.append(p)

def owner(including, name):
    found = headers.get(name)
    if not found:
        return None
    here = os.path.dirname(including)
    for cand in found:
        if os.path.dirname(cand) == here:
            return cand
    for cand in found:
        if top(cand) == top(including):
            return cand
    return min(found, key=lambda c: RANK[top(c)])

pairs = defaultdict(set)
inc = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
for p in sources:
    if inside and not p.startswith(inside + '/'):
        continue
    for h in inc.findall(open(p, encoding='utf-8', errors='replace').read()):
        o = owner(p, os.path.basename(h))
        if not o:
            continue
        if inside:
            if not o.startswith(inside + '/') or folder(o) == folder(p):
                continue
        elif top(o) == top(p):
            a, b = desktop_folder(p), desktop_folder(o)
            if a == b or DESKTOP_RANK.get(a) is None or DESKTOP_RANK.get(b) is None \
                    or DESKTOP_RANK[b] < DESKTOP_RANK[a]:
                continue
            pairs[('tarvo/' + a, b)].add(p + ' ' + os.path.basename(h) + '  (' + o + ')')
            continue
        elif RANK[top(o)] < RANK[top(p)]:
            continue
        pairs[(folder(p), folder(o))].add(p + ' ' + os.path.basename(h) + '  (' + o + ')')

for (a, b), files in sorted(pairs.items()):
    print(f'{a} -> {b}  ({len({x.split()[0] for x in files})})')
    if verbose:
        for x in sorted(files): print('    ' + x)
if inside:
    both = sorted({tuple(sorted(k)) for k in pairs if (k[1], k[0]) in pairs})
    print(f'{len(pairs)} pairs; both ways: ' + (', '.join(f'{a}<->{b}' for a, b in both) or 'none'))
else:
    n = sum(len(v) for v in pairs.values())
    print(f'{n} includes run back up' if n else 'no include runs back up')
    sys.exit(1 if n else 0)
PY
