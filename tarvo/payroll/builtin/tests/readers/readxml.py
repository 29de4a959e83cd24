#!/usr/bin/env python3
"""Parses an export XML file with python's own parser (UTF-8, declaration checked) and prints
every element as its path, attributes and text, one per line. With "crlf" every line must end
in CR LF, otherwise (or with "lf") no CR may appear."""
import re
import sys
import xml.etree.ElementTree as ET

data = open(sys.argv[1], 'rb').read()
if not re.match(rb'<\?xml version="1\.0" encoding="UTF-8"( standalone="yes")?\?>', data):
    sys.exit('no UTF-8 declaration')
if len(sys.argv) > 2 and sys.argv[2] == 'crlf':
    if not data.endswith(b'\r\n') or data.count(b'\n') != data.count(b'\r\n'):
        sys.exit('a line end other than CR LF')
elif b'\r' in data:
    sys.exit('CR in a file with LF line ends')
root = ET.fromstring(data)

def walk(e, path):
    p = path + '/' + e.tag
    attrs = ' '.join('%s=%s' % kv for kv in sorted(e.attrib.items()))
    sys.stdout.buffer.write(('%s [%s] %s\n' % (p, attrs, (e.text or '').strip())).encode('utf-8'))
    for c in e:
        walk(c, p)

walk(root, '')
