#!/usr/bin/python3
"""Compares the XLS and the XLSX that the program's tests wrote of the same data, through the
independent readers (xlrd, openpyxl): page set-up (paper, orientation, fit, scale, the columns
repeated on every page where a case asks for them), the book's
default font, the heights of rows that differ from the default (larger fonts, wrapped lines) and
the column widths. Both files of a case must print alike.

The tests keep a copy of every workbook they read back in $TARVO_PRINTS_KEEP (one folder per
test under the folder given here). Usage: workbook_kinds.py KEEP_ROOT
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dump_workbook  # noqa: E402

# test, file stem, rows (zero-based) of the first sheet that must be taller than the default,
# and the first sheet's page set-up as it must be in both kinds.
LANDSCAPE_WIDE = {"landscape": True, "fit": True, "fitWidth": 1, "fitHeight": 0}
PORTRAIT_WIDE = {"landscape": False, "fit": True, "fitWidth": 1, "fitHeight": 0}
PRESENCE = {}
# Workbooks written with the library's page defaults: portrait, no fit, no repeated columns.
PLAIN = {"landscape": False, "fit": False, "titleCols": None}
CASES = [
    ("tst_closureform", "vouchers", [], LANDSCAPE_WIDE),
    ("tst_closureform", "sumint", [3], LANDSCAPE_WIDE),
    ("tst_closureattsheet", "attsheet", [3], LANDSCAPE_WIDE),
    ("tst_closuresheets", "absences", [], PORTRAIT_WIDE),
    ("tst_employeestatement", "statement", [], LANDSCAPE_WIDE),
    ("tst_closuresumrepmn", "sumrepmn", [], LANDSCAPE_WIDE),
    ("tst_closuresumrepmn", "branches", [], LANDSCAPE_WIDE),
    ("tst_monthexport", "dochadzka_032024", [], PORTRAIT_WIDE),
    ("tst_formdochplan", "PlanDochadzky_032024", [0], LANDSCAPE_WIDE),
    ("tst_presencedetail", "presence", [], PRESENCE),
    ("tst_dashboard", "presence", [], PRESENCE),
    ("tst_peopleworkbook", "people", [], LANDSCAPE_WIDE),
    ("tst_pambuiltinitems", "dochadzka_human", [], PLAIN),
    ("tst_pambuiltinbooks", "03_2024_SAP", [], PLAIN),
    ("tst_pambuiltinbooks", "03_2024_Lumera_PAM", [], PLAIN),
]
# Written only as XLS: the page set-up and the default font as both kinds have them.
SINGLE = [
    ("tst_formdochpristupy", "passages", PORTRAIT_WIDE),
]
DEFAULT_FONT = ("Arial", 10.0)

WIDTH_TOLERANCE = 0.15  # characters
HEIGHT_TOLERANCE = 0.05  # points
DEFAULT_WIDTH = 8.43


def xls_setup(path):
    """Per worksheet from the records of the workbook stream: paper, scale, fit pages, the
    orientation and the fit flag (xlrd reads neither), and the book's default font."""
    from xlrd import compdoc
    with open(path, "rb") as f:
        data = compdoc.CompDoc(f.read()).get_named_stream("Workbook")
    sheets, cur, pos, font = [], None, 0, None
    while pos + 4 <= len(data):
        rid, size = struct.unpack("<HH", data[pos:pos + 4])
        body = data[pos + 4:pos + 4 + size]
        pos += 4 + size
        if rid == 0x0809:
            cur = None
            if struct.unpack("<H", body[2:4])[0] == 0x0010:
                cur = {"fit": False, "titleCols": None}
                sheets.append(cur)
        elif rid == 0x0031 and font is None:
            height = struct.unpack("<H", body[0:2])[0] / 20.0
            length = body[14]
            wide = body[15] & 1
            name = body[16:16 + length * (2 if wide else 1)].decode("utf-16-le" if wide else "latin-1")
            font = (name, height)
        elif cur is None:
            continue
        elif rid == 0x00A1:
            paper, scale, _, fit_w, fit_h, options = struct.unpack("<HHHHHH", body[:12])
            cur.update(paper=paper, scale=scale, fitWidth=fit_w, fitHeight=fit_h,
                       landscape=not (options & 0x0002))
        elif rid == 0x0081:
            cur["fit"] = bool(struct.unpack("<H", body[:2])[0] & 0x0100)
    import xlrd
    book = xlrd.open_workbook(path, on_demand=True)
    for n in book.name_obj_list:
        if n.builtin and n.name == "Print_Titles" and n.result is not None and 0 <= n.scope < len(sheets):
            for area in n.result.value:
                _, _, rlo, rhi, clo, chi = area.coords
                if rlo == 0 and rhi >= 65536:
                    sheets[n.scope]["titleCols"] = (clo, chi - 1)
    return sheets, font


def xlsx_title_cols(text):
    """The repeated columns "$A:$B" as (0, 1); None without them."""
    import openpyxl.utils
    if not text:
        return None
    first, last = text.replace("$", "").split(":")
    return (openpyxl.utils.column_index_from_string(first) - 1, openpyxl.utils.column_index_from_string(last) - 1)


def xlsx_setup(path):
    import openpyxl
    wb = openpyxl.load_workbook(path)
    sheets = []
    for ws in wb.worksheets:
        ps = ws.page_setup
        fit = bool(ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage)
        sheets.append({"paper": int(ps.paperSize) if ps.paperSize else 1,  # none written: Letter
                       "scale": int(ps.scale) if ps.scale else 100,
                       "fitWidth": 1 if ps.fitToWidth is None else int(ps.fitToWidth),
                       "fitHeight": 1 if ps.fitToHeight is None else int(ps.fitToHeight),
                       "landscape": ps.orientation == "landscape", "fit": fit,
                       "titleCols": xlsx_title_cols(ws.print_title_cols)})
    f = wb._fonts[0]
    return sheets, (f.name, float(f.sz))


def compare(case, xls, xlsx):
    problems = []
    test, stem, tall, setup = case
    a, b = dump_workbook.dump_xls(xls), dump_workbook.dump_xlsx(xlsx)
    (sa, fa), (sb, fb) = xls_setup(xls), xlsx_setup(xlsx)
    if fa != fb:
        problems.append("default font %s in XLS, %s in XLSX" % (fa, fb))
    if len(a["sheets"]) != len(b["sheets"]):
        problems.append("%d sheets in XLS, %d in XLSX" % (len(a["sheets"]), len(b["sheets"])))
    for i, (x, y) in enumerate(zip(a["sheets"], b["sheets"])):
        where = "sheet %d" % (i + 1)
        px, py = sa[i], sb[i]
        if px["paper"] != 9 or py["paper"] != 9:
            problems.append("%s: paper %s in XLS, %s in XLSX (A4 is 9)" % (where, px["paper"], py["paper"]))
        for key in ("landscape", "fit"):
            if px[key] != py[key]:
                problems.append("%s: %s %s in XLS, %s in XLSX" % (where, key, px[key], py[key]))
        if px["fit"] and py["fit"]:
            for key in ("fitWidth", "fitHeight"):
                if px[key] != py[key]:
                    problems.append("%s: %s %s in XLS, %s in XLSX" % (where, key, px[key], py[key]))
        elif px["scale"] != py["scale"]:
            problems.append("%s: scale %s in XLS, %s in XLSX" % (where, px["scale"], py["scale"]))
        dx, dy = x["print"]["defaultRowHeight"], y["print"]["defaultRowHeight"]
        if abs(dx - dy) > HEIGHT_TOLERANCE:
            problems.append("%s: default row height %s in XLS, %s in XLSX" % (where, dx, dy))
        hx, hy = x["rowHeights"], y["rowHeights"]
        for r in sorted(set(hx) | set(hy), key=int):
            vx, vy = hx.get(r, dx), hy.get(r, dy)
            if abs(vx - vy) > HEIGHT_TOLERANCE:
                problems.append("%s: row %d %s pt in XLS, %s pt in XLSX" % (where, int(r) + 1, vx, vy))
        if i == 0:
            for key, want in setup.items():
                for kind, got in (("XLS", px[key]), ("XLSX", py[key])):
                    if got != want:
                        problems.append("%s: %s %s in %s, %s wanted" % (where, key, got, kind, want))
            for r in tall:
                for kind, h, d in (("XLS", hx, dx), ("XLSX", hy, dy)):
                    if h.get(str(r), d) <= d:
                        problems.append("%s: row %d keeps the default height in %s" % (where, r + 1, kind))
        import openpyxl.utils
        wx = {int(k): v for k, v in x["colWidths"].items()}
        wy = {openpyxl.utils.column_index_from_string(k) - 1: v for k, v in y["colWidths"].items()}
        # openpyxl keeps a run of equal columns under its first column.
        wb = openpyxl.load_workbook(xlsx)
        for k, dim in wb.worksheets[i].column_dimensions.items():
            if dim.width and dim.max and dim.min:
                for c in range(dim.min - 1, dim.max):
                    wy[c] = dim.width
        for c in sorted(set(wx) | set(wy)):
            vx, vy = wx.get(c, DEFAULT_WIDTH), wy.get(c, DEFAULT_WIDTH)
            if abs(vx - vy) > WIDTH_TOLERANCE:
                problems.append("%s: column %d %.2f wide in XLS, %.2f in XLSX" % (where, c + 1, vx, vy))
    return problems


def check_single(case, xls):
    test, stem, setup = case
    sheets, font = xls_setup(xls)
    problems = []
    if font != DEFAULT_FONT:
        problems.append("default font %s, %s wanted" % (font, DEFAULT_FONT))
    if sheets[0]["paper"] != 9:
        problems.append("sheet 1: paper %s (A4 is 9)" % sheets[0]["paper"])
    for key, want in setup.items():
        if sheets[0][key] != want:
            problems.append("sheet 1: %s %s, %s wanted" % (key, sheets[0][key], want))
    return problems


def main():
    root = sys.argv[1]
    failed = passed = 0
    for case in SINGLE:
        xls = os.path.join(root, case[0], case[1] + ".xls")
        problems = check_single(case, xls) if os.path.exists(xls) else ["not written by the test: " + xls]
        if problems:
            failed += 1
            print("FAIL %s/%s" % (case[0], case[1]))
            for p in problems:
                print("     " + p)
        else:
            passed += 1
            print("PASS %s/%s" % (case[0], case[1]))
    for case in CASES:
        test, stem = case[0], case[1]
        xls = os.path.join(root, test, stem + ".xls")
        xlsx = os.path.join(root, test, stem + ".xlsx")
        missing = [p for p in (xls, xlsx) if not os.path.exists(p)]
        problems = ["not written by the test: " + ", ".join(missing)] if missing else compare(case, xls, xlsx)
        if problems:
            failed += 1
            print("FAIL %s/%s" % (test, stem))
            for p in problems:
                print("     " + p)
        else:
            passed += 1
            print("PASS %s/%s" % (test, stem))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
