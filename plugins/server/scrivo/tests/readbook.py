#!/usr/bin/python3
"""Prints the first sheet of an XLS (xlrd) or XLSX (openpyxl, formulas as written, with the number
formats) as JSON."""
import json
import sys

path = sys.argv[1]
if path.endswith(".xlsx"):
    import openpyxl
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    rows = [[c.value for c in row] for row in sheet.iter_rows()]
    formats = [[c.number_format for c in row] for row in sheet.iter_rows()]
    name = sheet.title
else:
    import xlrd
    book = xlrd.open_workbook(path)
    sheet = book.sheet_by_index(0)
    rows = [sheet.row_values(r) for r in range(sheet.nrows)]
    formats = []
    name = sheet.name
print(json.dumps({"name": name, "rows": rows, "formats": formats}, default=str))
