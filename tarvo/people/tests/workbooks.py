#!/usr/bin/env python3
"""Workbook fixtures for the employee import and export tests, written and read by independent
libraries: openpyxl for XLSX, xlwt (write) and xlrd (read) for XLS.

  workbooks.py write LAYOUT.json OUT.xlsx|OUT.xls
      LAYOUT: {"sheets": [{"name": "...", "rows": [[cell, ...], ...]}]}, a cell is null,
      {"s": text}, {"n": number} or {"b": bool}.
  workbooks.py read FILE
      prints {"sheets": [{"name": ..., "rows": [[value, ...]]}]} as JSON.
"""
import json
import sys


def write(layout, out):
    sheets = layout["sheets"]
    if out.endswith(".xlsx"):
        import openpyxl
        book = openpyxl.Workbook()
        book.remove(book.active)
        for s in sheets:
            sheet = book.create_sheet(s["name"])
            for r, row in enumerate(s["rows"], start=1):
                for c, cell in enumerate(row, start=1):
                    if cell is None:
                        continue
                    value = cell.get("s", cell.get("n", cell.get("b")))
                    sheet.cell(row=r, column=c, value=value)
        book.save(out)
    else:
        import xlwt
        book = xlwt.Workbook(encoding="utf-8")
        for s in sheets:
            sheet = book.add_sheet(s["name"])
            for r, row in enumerate(s["rows"]):
                for c, cell in enumerate(row):
                    if cell is None:
                        continue
                    sheet.write(r, c, cell.get("s", cell.get("n", cell.get("b"))))
        book.save(out)


def read(path):
    result = []
    if path.endswith(".xlsx"):
        import openpyxl
        book = openpyxl.load_workbook(path)
        for sheet in book.worksheets:
            rows = [[cell.value for cell in row] for row in sheet.iter_rows()]
            result.append({"name": sheet.title, "rows": rows})
    else:
        import xlrd
        book = xlrd.open_workbook(path)
        for sheet in book.sheets():
            rows = [[sheet.cell_value(r, c) if sheet.cell_type(r, c) != xlrd.XL_CELL_EMPTY else None
                     for c in range(sheet.ncols)] for r in range(sheet.nrows)]
            result.append({"name": sheet.name, "rows": rows})
    print(json.dumps({"sheets": result}, ensure_ascii=False, default=str))


if __name__ == "__main__":
    if sys.argv[1] == "write":
        with open(sys.argv[2], encoding="utf-8") as f:
            write(json.load(f), sys.argv[3])
    else:
        read(sys.argv[2])
