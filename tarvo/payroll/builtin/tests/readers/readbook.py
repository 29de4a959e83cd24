#!/usr/bin/env python3
"""Reads a built-in export's workbook: openpyxl for XLSX, xlrd for XLS.

    readbook.py FILE

Prints the sheet's name, the column widths that are set and the merged ranges, then one line per
row that holds a value: "row: col=value[marks] ..." (an empty text counts as blank) with the marks B (bold), R (red text),
G (grey fill BFBFBF), L (light fill F2F2F2), T (thin border) and, at the end, the number of
blank cells carrying a fill ("+n blank L").
"""
import sys

GREY, LIGHT, RED = (191, 191, 191), (242, 242, 242), (255, 0, 0)


def hex_rgb(text):
    text = str(text)[-6:]
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def marks(bold, red, fill, border):
    out = ''
    out += 'B' if bold else ''
    out += 'R' if red else ''
    out += {GREY: 'G', LIGHT: 'L'}.get(fill, '' if fill is None else '?')
    out += 'T' if border else ''
    return out


def main():
    path = sys.argv[1]
    rows = {}
    widths = {}
    merges = []
    if path.endswith('.xlsx'):
        import openpyxl
        sheet = openpyxl.load_workbook(path).worksheets[0]
        name = sheet.title
        for key, dim in sheet.column_dimensions.items():
            if dim.width is not None and dim.customWidth:
                for col in range(dim.min, dim.max + 1):
                    widths[col - 1] = dim.width
        merges = [(m.min_row - 1, m.max_row - 1, m.min_col - 1, m.max_col - 1) for m in sheet.merged_cells.ranges]
        # The cells the file holds (iter_rows would make up the missing ones).
        for (_, _), c in sorted(sheet._cells.items()):
            if True:
                fill = None
                if c.fill is not None and c.fill.fill_type == 'solid':
                    fill = hex_rgb(c.fill.fgColor.rgb)
                red = c.font is not None and c.font.color is not None and c.font.color.rgb is not None \
                    and isinstance(c.font.color.rgb, str) and hex_rgb(c.font.color.rgb) == RED
                border = c.border is not None and c.border.left is not None and c.border.left.style == 'thin'
                value = c.value
                rows.setdefault(c.row - 1, []).append((c.column - 1, value, marks(c.font.b, red, fill, border), fill))
    else:
        import xlrd
        book = xlrd.open_workbook(path, formatting_info=True)
        sheet = book.sheet_by_index(0)
        name = sheet.name
        for col, info in sheet.colinfo_map.items():
            widths[col] = info.width / 256.0
        merges = [(r0, r1 - 1, c0, c1 - 1) for r0, r1, c0, c1 in sheet.merged_cells]
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                xf = book.xf_list[sheet.cell_xf_index(r, c)]
                font = book.font_list[xf.font_index]
                fill = None
                if xf.background.fill_pattern == 1:
                    fill = book.colour_map.get(xf.background.pattern_colour_index)
                red = book.colour_map.get(font.colour_index) == RED
                border = xf.border.left_line_style == 1
                cell = sheet.cell(r, c)
                if cell.ctype == 0:  # not in the file
                    continue
                value = None if cell.ctype in (0, 6) else cell.value
                rows.setdefault(r, []).append((c, value, marks(font.bold, red, fill, border), fill))
    print('sheet', name)
    print('widths', ' '.join('%d=%.2f' % (c, w) for c, w in sorted(widths.items())))
    print('merges', ' '.join('%d:%d,%d:%d' % m for m in sorted(merges)))
    for r in sorted(rows):
        # An empty text shows as a blank cell.
        cells = [(c, v, m) for c, v, m, f in rows[r] if v is not None and v != '']
        blanks = [m for c, v, m, f in rows[r] if (v is None or v == '') and f is not None]
        if not cells and not blanks:
            continue
        text = ' '.join('%d=%s%s' % (c, repr(float(v)) if isinstance(v, (int, float)) else repr(v),
                                      ('[' + m + ']') if m else '') for c, v, m in cells)
        if blanks:
            text += ' +%d blank %s' % (len(blanks), ','.join(sorted(set(blanks))))
        print('%d: %s' % (r, text))


main()
