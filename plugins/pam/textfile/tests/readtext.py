#!/usr/bin/env python3
"""Reads a payroll text file the way its payroll system would and prints what it found.

    readtext.py zudiv|varnel|vozor|krotel FILE

Every line must end in CR LF and decode as Windows-1250. Prints one line per record with its
fields joined by " / ", after a first line "lines=N" (data lines). Exits 1 with the reason when
the file breaks its format.
"""
import csv
import io
import sys

HEADER = ("os_cislo,ppv,obdobi,prijmeni_jmeno_titul,cislo_uc,nazev_uc,odprac_hod,odprac_min,odprac_dny,"
          "odprac_proc,koruny,datum_od,datum_do,stredisko,nazev_str,kategorie,op")
KROTEL = [(0, 7), (7, 12), (12, 13), (13, 21), (21, 29), (29, 35), (35, 39)]


def fail(text):
    print(text)
    sys.exit(1)


def main():
    kind, path = sys.argv[1], sys.argv[2]
    raw = open(path, 'rb').read()
    if not raw.endswith(b'\r\n'):
        fail('last line without CR LF')
    parts = raw.split(b'\r\n')[:-1]
    for i, p in enumerate(parts):
        if b'\n' in p or b'\r' in p:
            fail('line %d: a bare line end' % (i + 1))
    text = raw.decode('cp1250')
    records = []
    if kind == 'zudiv':
        rows = list(csv.reader(io.StringIO(text, newline='')))
        if ','.join(rows[0]) != HEADER:
            fail('header: %r' % rows[0])
        for r in rows[1:]:
            if len(r) != 18 or r[17] != '':
                fail('%d fields: %r' % (len(r), r))
            records.append(r[:17])
    elif kind in ('varnel', 'vozor'):
        width = 8 if kind == 'varnel' else 4
        for line in text.split('\r\n')[:-1]:
            r = line.split('|')
            if len(r) != width:
                fail('%d fields: %r' % (len(r), line))
            records.append(r)
    elif kind == 'krotel':
        for line in text.split('\r\n')[:-1]:
            if len(line) != 39:
                fail('width %d: %r' % (len(line), line))
            records.append([line[a:b].strip() for a, b in KROTEL])
    else:
        fail('unknown kind ' + kind)
    print('lines=%d' % len(records))
    for r in records:
        print(' / '.join(r))


main()
