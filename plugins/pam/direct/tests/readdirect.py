#!/usr/bin/env python3
"""Reads a file of the direct payroll plug-ins with python's csv module.

    readdirect.py vessla|vesslapn|taloma FILE

Every line must end in CR LF and decode as Windows-1250. Prints "lines=N" (data lines) and then
every record's fields joined by " / ". Exits 1 with the reason when the file breaks its format.
"""
import csv
import io
import sys

FORMATS = {
    'vessla': (';', ['OC', 'DATUM', 'KOD', 'HOD', ''], 5),
    'vesslapn': (';', ['OC', 'MENO', 'TYP_NEMOCI_KOD', 'OD', 'DO', ''], 6),
    'taloma': (',', None, 4),
}


def main():
    kind, path = sys.argv[1], sys.argv[2]
    raw = open(path, 'rb').read()
    if not raw.endswith(b'\r\n') or any(b'\n' in p or b'\r' in p for p in raw.split(b'\r\n')[:-1]):
        print('a line without CR LF')
        sys.exit(1)
    delimiter, header, width = FORMATS[kind]
    rows = list(csv.reader(io.StringIO(raw.decode('cp1250'), newline=''), delimiter=delimiter))
    if header is not None:
        if rows[0] != header:
            print('header: %r' % rows[0])
            sys.exit(1)
        rows = rows[1:]
    for r in rows:
        if len(r) != width or (header is not None and r[-1] != ''):
            print('%d fields: %r' % (len(r), r))
            sys.exit(1)
    print('lines=%d' % len(rows))
    for r in rows:
        print(' / '.join(r[:width - 1] if header is not None else r))


main()
