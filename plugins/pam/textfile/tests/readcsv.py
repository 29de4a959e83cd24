#!/usr/bin/env python3
"""Reads a file of the CSV payroll plug-ins with python's csv module.

    readcsv.py ketlo|reroz|dorvex FILE

Every line must end in CR LF and decode as Windows-1250. Prints "lines=N" (data lines) and then
every record's fields joined by " / ". Exits 1 with the reason when the file breaks its format.
"""
import csv
import io
import sys

DORVEX = (";;Os.c;Meno;Odprac;D_DM281;P_DM284;;NV_DM294;;;A_DM295;P-S_DM289;;;;;Sv.nahrada_DM283;Sv.odpr_DM242;"
          "Nadcas_DM247;;;;So_DM234;Ne_DM235;Noc_DM232;;")
FORMATS = {'ketlo': (';', 9, None), 'reroz': (',', 4, None), 'dorvex': (';', 28, DORVEX)}


def main():
    kind, path = sys.argv[1], sys.argv[2]
    raw = open(path, 'rb').read()
    if not raw.endswith(b'\r\n') or any(b'\n' in p or b'\r' in p for p in raw.split(b'\r\n')[:-1]):
        print('a line without CR LF')
        sys.exit(1)
    delimiter, width, header = FORMATS[kind]
    rows = list(csv.reader(io.StringIO(raw.decode('cp1250'), newline=''), delimiter=delimiter))
    if header is not None:
        if delimiter.join(rows[0]) != header:
            print('header: %r' % rows[0])
            sys.exit(1)
        rows = rows[1:]
    for r in rows:
        if len(r) != width:
            print('%d fields: %r' % (len(r), r))
            sys.exit(1)
    print('lines=%d' % len(rows))
    for r in rows:
        print(' / '.join(r))


main()
