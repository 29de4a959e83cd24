#!/usr/bin/env python3
"""Reads an export text file as its target's import would: Windows-1250, CR LF after every
line, fields split by the delimiter with the csv module. Prints the rows as UTF-8, fields
joined by a tab; exits with 1 when a line does not end in CR LF."""
import csv
import io
import sys

path, delimiter = sys.argv[1], sys.argv[2]
data = open(path, 'rb').read()
if data and not data.endswith(b'\r\n'):
    sys.exit('last line without CR LF')
if data.replace(b'\r\n', b'').find(b'\n') >= 0 or data.replace(b'\r\n', b'').find(b'\r') >= 0:
    sys.exit('a line end other than CR LF')
text = data.decode('cp1250')
quoting = csv.QUOTE_NONE if len(sys.argv) < 4 else csv.QUOTE_MINIMAL
for row in csv.reader(io.StringIO(text, newline=''), delimiter=delimiter, quoting=quoting):
    sys.stdout.buffer.write(('\t'.join(row) + '\n').encode('utf-8'))
