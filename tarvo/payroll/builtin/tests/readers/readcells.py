#!/usr/bin/env python3
"""Prints the cells of a workbook's first sheet that hold a value: "row<TAB>column<TAB>value", rows
and columns counted from 0, numbers in python's repr. openpyxl reads XLSX, xlrd XLS."""
import sys

path = sys.argv[1]
out = []
if path.endswith('.xlsx'):
    import openpyxl
    sheet = openpyxl.load_workbook(path).worksheets[0]
    for row in sheet.iter_rows():
        for c in row:
            if c.value is not None and c.value != '':
                out.append((c.row - 1, c.column - 1, c.value))
else:
    import xlrd
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype not in (0, 6) and cell.value != '':
                out.append((r, c, cell.value))
for r, c, v in out:
    sys.stdout.buffer.write(('%d\t%d\t%s\n' % (r, c, repr(float(v)) if isinstance(v, (int, float)) else v)).encode('utf-8'))
