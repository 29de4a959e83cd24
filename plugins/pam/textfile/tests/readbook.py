#!/usr/bin/env python3
"""Reads the Ulvet month-grid workbook: xlrd for XLS, openpyxl for XLSX.

    readbook.py FILE

Prints the sheet's name, then one line per cell that has a text or a fill: "row,column,text,fill"
(rows and columns from 0, the fill as RRGGBB or "-"), row by row.
"""
import sys


def main():
    path = sys.argv[1]
    cells = []
    if path.endswith('.xlsx'):
        import openpyxl
        book = openpyxl.load_workbook(path)
        sheet = book.worksheets[0]
        name = sheet.title
        for row in sheet.iter_rows():
            for c in row:
                fill = '-'
                if c.fill is not None and c.fill.fill_type == 'solid':
                    fill = str(c.fill.fgColor.rgb)[-6:].upper()
                if c.value is not None or fill != '-':
                    cells.append((c.row - 1, c.column - 1, '' if c.value is None else str(c.value), fill))
    else:
        import xlrd
        book = xlrd.open_workbook(path, formatting_info=True)
        sheet = book.sheet_by_index(0)
        name = sheet.name
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                xf = book.xf_list[sheet.cell_xf_index(r, c)]
                fill = '-'
                if xf.background.fill_pattern == 1:
                    rgb = book.colour_map.get(xf.background.pattern_colour_index)
                    fill = '%02X%02X%02X' % rgb if rgb else '?'
                value = sheet.cell_value(r, c)
                if value != '' or fill != '-':
                    cells.append((r, c, str(value), fill))
    print(name)
    for r, c, v, f in cells:
        print('%d,%d,%s,%s' % (r, c, v, f))


main()
