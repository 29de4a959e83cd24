#!/usr/bin/python3
"""Dumps a workbook as JSON through an independent reader: openpyxl for .xlsx, xlrd for .xls.

Cells: {"row,col": {"type": "number|text|bool|blank|formula|error", "value": ..., "fmt": {...}}}
"""
import json
import os
import shutil
import sys

H_ALIGN = ["general", "left", "center", "right", "fill", "justify", "centerContinuous", "distributed"]
V_ALIGN = ["top", "center", "bottom", "justify", "distributed"]
BORDERS = ["none", "thin", "medium", "dashed", "dotted", "thick", "double", "hair", "mediumDashed",
           "dashDot", "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"]


def hexrgb(rgb):
    if rgb is None:
        return None
    return "%02X%02X%02X" % tuple(rgb)


def dump_xlsx(path):
    import openpyxl
    import zipfile
    wb = openpyxl.load_workbook(path)
    cached = openpyxl.load_workbook(path, data_only=True)
    out = {"sheets": []}
    # openpyxl keeps pictures only with PIL present; count the drawing parts instead.
    with zipfile.ZipFile(path) as z:
        images = len([n for n in z.namelist() if n.startswith("xl/media/")])
    for ws in wb.worksheets:
        s = {"name": ws.title, "cells": {}, "merges": sorted(str(r) for r in ws.merged_cells.ranges)}
        for row in ws.iter_rows():
            for c in row:
                v = c.value
                if v is None and not c.has_style:
                    continue
                if v is None:
                    t = "blank"
                elif isinstance(v, bool):
                    t = "bool"
                elif isinstance(v, (int, float)):
                    t = "number"
                elif isinstance(v, str) and v.startswith("="):
                    t = "formula"
                else:
                    t = "text"
                color = c.font.color.rgb if c.font and c.font.color is not None else None
                fill = c.fill.fgColor.rgb if c.fill and c.fill.fill_type else None
                fmt = {
                    "bold": bool(c.font.b), "italic": bool(c.font.i), "size": c.font.sz,
                    "font": c.font.name,
                    "color": color[-6:] if isinstance(color, str) else None,
                    "pattern": c.fill.fill_type,
                    "fill": fill[-6:] if isinstance(fill, str) else None,
                    "borders": [c.border.left.style or "none", c.border.right.style or "none",
                                c.border.top.style or "none", c.border.bottom.style or "none"],
                    "borderColor": (c.border.left.color.rgb[-6:]
                                    if c.border.left.color is not None and isinstance(c.border.left.color.rgb, str)
                                    else None),
                    "numFormat": c.number_format,
                    "alignH": c.alignment.horizontal or "general",
                    "alignV": c.alignment.vertical or "bottom",
                    "wrap": bool(c.alignment.wrap_text),
                    "rotation": c.alignment.text_rotation or 0,
                }
                entry = {"type": t, "value": v, "fmt": fmt}
                if t == "formula":
                    entry["cached"] = cached[ws.title].cell(c.row, c.column).value
                s["cells"]["%d,%d" % (c.row - 1, c.column - 1)] = entry
        s["colWidths"] = {k: d.width for k, d in ws.column_dimensions.items() if d.width}
        s["rowHeights"] = {str(k - 1): d.height for k, d in ws.row_dimensions.items() if d.height}
        ps = ws.page_setup
        s["print"] = {
            "showGrid": ws.sheet_view.showGridLines is not False,
            "printGrid": bool(ws.print_options.gridLines),
            "headings": bool(ws.print_options.headings),
            "landscape": ps.orientation == "landscape",
            "paper": int(ps.paperSize) if ps.paperSize else 0,
            "fit": bool(ws.sheet_properties.pageSetUpPr and ws.sheet_properties.pageSetUpPr.fitToPage),
            "fitWidth": ps.fitToWidth, "fitHeight": ps.fitToHeight,
            "margins": [ws.page_margins.left, ws.page_margins.right, ws.page_margins.top,
                        ws.page_margins.bottom, ws.page_margins.header, ws.page_margins.footer],
            "defaultRowHeight": ws.sheet_format.defaultRowHeight,
            "footer": ws.oddFooter.center.text if ws.oddFooter.center.text else None,
            "titles": ws.print_title_rows,
            "frozen": ws.freeze_panes,
            "rowBreaks": [b.id for b in ws.row_breaks.brk],
            "images": images,
        }
        out["sheets"].append(s)
    return out


def xls_records(path):
    """Per worksheet, from the records of the workbook stream (xlrd reads the stream but not
    these records): page margins [left, right, top, bottom, header, footer] and the option
    flags of each formula {"row,col": flags}."""
    import struct
    from xlrd import compdoc
    with open(path, "rb") as f:
        doc = compdoc.CompDoc(f.read())
    data = doc.get_named_stream("Workbook")
    out, cur, pos = [], None, 0
    while pos + 4 <= len(data):
        rid, size = struct.unpack("<HH", data[pos:pos + 4])
        body = data[pos + 4:pos + 4 + size]
        pos += 4 + size
        if rid == 0x0809:
            cur = None
            if struct.unpack("<H", body[2:4])[0] == 0x0010:
                cur = {"margins": [0.75, 0.75, 1.0, 1.0, 0.5, 0.5], "formulaFlags": {}, "headings": False}
                out.append(cur)
        elif cur is None:
            continue
        elif rid == 0x002A:
            cur["headings"] = struct.unpack("<H", body[:2])[0] != 0
        elif 0x0026 <= rid <= 0x0029:
            cur["margins"][rid - 0x0026] = struct.unpack("<d", body[:8])[0]
        elif rid == 0x00A1:
            cur["margins"][4], cur["margins"][5] = struct.unpack("<dd", body[16:32])
        elif rid == 0x0006:
            row, col = struct.unpack("<HH", body[:4])
            cur["formulaFlags"]["%d,%d" % (row, col)] = struct.unpack("<H", body[14:16])[0]
    return out


def dump_xls(path):
    import xlrd
    wb = xlrd.open_workbook(path, formatting_info=True)
    records = xls_records(path)
    out = {"sheets": []}
    types = {xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_BOOLEAN: "bool",
             xlrd.XL_CELL_BLANK: "blank", xlrd.XL_CELL_ERROR: "error", xlrd.XL_CELL_DATE: "number"}
    titles = {}
    for n in wb.name_obj_list:
        if n.builtin and n.name == "Print_Titles" and n.result is not None:
            areas = [(a.coords) for a in n.result.value]
            titles[n.scope] = areas
    for si, ws in enumerate(wb.sheets()):
        s = {"name": ws.name, "cells": {},
             "merges": sorted("%d,%d,%d,%d" % (r1, r2 - 1, c1, c2 - 1) for r1, r2, c1, c2 in ws.merged_cells)}
        for r in range(ws.nrows):
            for c in range(ws.ncols):
                cell = ws.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                xf = wb.xf_list[cell.xf_index]
                font = wb.font_list[xf.font_index]
                fmt = {
                    "bold": font.bold != 0, "italic": font.italic != 0, "size": font.height / 20.0,
                    "font": font.name,
                    "color": hexrgb(wb.colour_map.get(font.colour_index)),
                    "pattern": xf.background.fill_pattern,
                    "fill": hexrgb(wb.colour_map.get(xf.background.pattern_colour_index)),
                    "borders": [BORDERS[xf.border.left_line_style], BORDERS[xf.border.right_line_style],
                                BORDERS[xf.border.top_line_style], BORDERS[xf.border.bottom_line_style]],
                    "borderColor": hexrgb(wb.colour_map.get(xf.border.left_colour_index)),
                    "numFormat": wb.format_map[xf.format_key].format_str,
                    "alignH": H_ALIGN[xf.alignment.hor_align],
                    "alignV": V_ALIGN[xf.alignment.vert_align],
                    "wrap": xf.alignment.text_wrapped != 0,
                    "rotation": xf.alignment.rotation,
                }
                value = cell.value
                if cell.ctype == xlrd.XL_CELL_ERROR:
                    value = xlrd.error_text_from_code.get(value, value)
                elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                    value = bool(value)
                s["cells"]["%d,%d" % (r, c)] = {"type": types.get(cell.ctype, "?"), "value": value,
                                                "fmt": fmt}
        s["colWidths"] = {str(k): v.width / 256.0 for k, v in ws.colinfo_map.items()}
        s["rowHeights"] = {str(k): v.height / 20.0 for k, v in ws.rowinfo_map.items() if v.has_default_height == 0}
        s["print"] = {
            "showGrid": bool(ws.show_grid_lines),
            "frozen": [ws.horz_split_pos, ws.vert_split_pos] if ws.panes_are_frozen else None,
            "rowBreaks": [b[0] for b in ws.horizontal_page_breaks],
            "colBreaks": [b[0] for b in ws.vertical_page_breaks],
            "titles": titles.get(si),
            "zoom": ws.scl_mag_factor,
            "margins": records[si]["margins"] if si < len(records) else None,
            "formulaFlags": records[si]["formulaFlags"] if si < len(records) else None,
            "headings": records[si]["headings"] if si < len(records) else None,
            "defaultRowHeight": ws.default_row_height / 20.0 if ws.default_row_height is not None else None,
        }
        out["sheets"].append(s)
    return out


def keep(path):
    """A copy for the comparison of both kinds (workbook_kinds.py), where the run asks for one."""
    folder = os.environ.get("TARVO_PRINTS_KEEP")
    if folder:
        os.makedirs(folder, exist_ok=True)
        shutil.copyfile(path, os.path.join(folder, os.path.basename(path)))


def main():
    path = sys.argv[1]
    keep(path)
    data = dump_xlsx(path) if path.endswith(".xlsx") else dump_xls(path)
    json.dump(data, sys.stdout, default=str)


if __name__ == "__main__":
    main()
