#!/usr/bin/python3
"""Opens workbooks as people open them: LibreOffice (headless) and gnumeric's ssconvert.

Reports every warning or repair message the two print and every cell whose value differs
from what the independent readers (xlrd, openpyxl through libs/sheets/tests/dump_workbook.py)
read from the same file. Not part of CI: needs libreoffice-calc-nogui and gnumeric.

Usage:
  benchmarks/sheets/office_check.py [--build DIR] [FOLDER]
Without FOLDER the workbooks are made first: every workbook the spreadsheet tests write
(tst_sheets with SHEETS_KEEP_DIR) and the benchmark's two (bench_sheets), in a temporary
folder. Exit status 1 when anything is reported.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from datetime import date, datetime

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DUMP = os.path.join(ROOT, "libs", "sheets", "tests", "dump_workbook.py")
NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "calcext": "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0",
}
# Lines the programs print on every run, not about the file.
NOISE = [re.compile(p) for p in (r"^convert .* using filter", r"^Overwriting:", r"javaldx", r"^\s*$")]
# Messages about this machine rather than the file: shown as notes, not counted.
NOTES = [re.compile(p) for p in (r"unknown widths for font",)]


def q(ns, name):
    return "{%s}%s" % (NS[ns], name)


def messages(output):
    return [line for line in output.splitlines() if not any(p.search(line) for p in NOISE)]


def make_workbooks(build, folder):
    env = dict(os.environ, SHEETS_KEEP_DIR=folder, QT_QPA_PLATFORM="offscreen")
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "check": True}
    subprocess.run([os.path.join(build, "tests", "tst_sheets")], env=env, **quiet)
    subprocess.run([os.path.join(build, "bin", "bench_sheets"), folder], **quiet)


def expected_cells(path):
    """{sheet name: {(row, col): (type, value)}} as the independent readers see the file."""
    out = subprocess.run(["/usr/bin/python3", DUMP, path], check=True, capture_output=True, text=True).stdout
    sheets = {}
    for s in json.loads(out)["sheets"]:
        cells = {}
        for key, c in s["cells"].items():
            row, col = (int(x) for x in key.split(","))
            kind, value = c["type"], c["value"]
            if kind == "formula":  # XLSX: the stored result
                value = c.get("cached")
                kind = ("bool" if isinstance(value, bool) else "number" if isinstance(value, (int, float))
                        else "error" if isinstance(value, str) and value.startswith("#") else "text")
            if kind == "blank" or value is None or value == "":
                continue
            cells[(row, col)] = reader_value(kind, value)
        sheets[s["name"]] = cells
    return sheets


def cell_text(tc):
    """The text of a cell's paragraphs, with ODF's space, tab and line-break elements."""
    def walk(e):
        out = e.text or ""
        for child in e:
            if child.tag == q("text", "s"):
                out += " " * int(child.get(q("text", "c"), "1"))
            elif child.tag == q("text", "tab"):
                out += "\t"
            elif child.tag == q("text", "line-break"):
                out += "\n"
            else:
                out += walk(child)
            out += child.tail or ""
        return out
    return "\n".join(walk(p) for p in tc.findall(q("text", "p")))


def reader_value(kind, value):
    """The readers give date- and time-formatted numbers of XLSX as texts; back to numbers."""
    if kind == "text" and isinstance(value, str):
        m = re.fullmatch(r"(?:(\d+) days?, )?(\d+):(\d\d):(\d\d(?:\.\d+)?)", value)
        if m:  # a time or a duration ("1 day, 3:00:00")
            return "number", (int(m.group(1) or 0) + (int(m.group(2)) * 3600 + int(m.group(3)) * 60
                                                      + float(m.group(4))) / 86400.0)
        if re.fullmatch(r"\d{4}-\d\d-\d\d( \d\d:\d\d:\d\d(\.\d+)?)?", value):
            return "number", serial_from_date(value)
    return kind, value


def serial_from_date(text):
    d = datetime.fromisoformat(text)
    days = (d.date() - date(1899, 12, 30)).days
    return days + (d.hour * 3600 + d.minute * 60 + d.second) / 86400.0


def serial_from_time(text):
    m = re.match(r"-?PT(\d+)H(\d+)M([\d.]+)S", text)
    return (int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))) / 86400.0 if m else None


def odf_cells(root):
    """{sheet: {(row, col): value}} from an OpenDocument spreadsheet's content."""
    sheets = {}
    for table in root.iter(q("table", "table")):
        cells, row = {}, 0
        for tr in table.iter(q("table", "table-row")):
            rows = int(tr.get(q("table", "number-rows-repeated"), "1"))
            col = 0
            for tc in tr:
                if tc.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
                    continue
                cols = int(tc.get(q("table", "number-columns-repeated"), "1"))
                kind = tc.get(q("office", "value-type"))
                text = cell_text(tc)
                value = None
                if tc.get(q("calcext", "value-type")) == "error":
                    value = text
                elif kind in ("float", "percentage", "currency"):
                    value = float(tc.get(q("office", "value")))
                elif kind == "date":
                    value = serial_from_date(tc.get(q("office", "date-value")))
                elif kind == "time":
                    value = serial_from_time(tc.get(q("office", "time-value")))
                elif kind == "boolean":
                    value = tc.get(q("office", "boolean-value")) == "true"
                elif kind == "string":
                    value = text
                if value is not None and value != "" and rows * cols < 100000:
                    for r in range(rows):
                        for c in range(cols):
                            cells[(row + r, col + c)] = value
                col += cols
            row += rows
        sheets[table.get(q("table", "name"))] = cells
    return sheets


def same(kind, expected, actual):
    if actual is None:
        return False
    if kind == "number":
        try:
            a = float(actual)
        except (TypeError, ValueError):
            return False
        if isinstance(actual, bool):
            return False
        return abs(a - expected) <= 1e-9 * max(1.0, abs(expected))
    if kind == "bool":
        if isinstance(actual, float):  # LibreOffice keeps booleans as numbers
            return actual == (1.0 if expected else 0.0)
        if isinstance(actual, bool):
            return actual == bool(expected)
        return str(actual).upper() == ("TRUE" if expected else "FALSE")
    return str(actual) == str(expected)


def compare(program, expected, actual, report, written):
    """`written`: when the file was written; a number that grew by no more than the time since
    then is a time-dependent function (NOW) that the program worked out again."""
    age = (datetime.now().timestamp() - written + 60) / 86400.0  # a minute for the writing itself
    if sorted(actual) != sorted(expected):
        report.append("%s: sheets %s, the readers see %s" % (program, sorted(actual), sorted(expected)))
    compared = 0
    for sheet, cells in expected.items():
        got = actual.get(sheet, {})
        for (row, col), (kind, value) in sorted(cells.items()):
            compared += 1
            a = got.get((row, col))
            if kind == "number" and isinstance(a, float) and 0 <= a - value <= age:
                continue
            if not same(kind, value, a):
                report.append("%s: %s!R%dC%d is %r, the readers see %r (%s)"
                              % (program, sheet, row + 1, col + 1, got.get((row, col)), value, kind))
    return compared


def run(program, args, report, notes):
    done = subprocess.run(args, capture_output=True, text=True)
    for line in messages(done.stdout + done.stderr):
        (notes if any(p.search(line) for p in NOTES) else report).append("%s: %s" % (program, line.strip()))
    if done.returncode != 0:
        report.append("%s: could not open the file (exit %d)" % (program, done.returncode))
    return done.returncode == 0


def check(path, work):
    report, notes, counts = [], [], []
    base = os.path.basename(path)
    expected = expected_cells(path)
    written = os.path.getmtime(path)
    out = os.path.join(work, base)
    os.makedirs(out, exist_ok=True)
    # LibreOffice writes a flat ODS, gnumeric an ODS: both keep the values and the cells' places.
    if run("LibreOffice", ["soffice", "--headless", "--convert-to", "fods", "--outdir", out, path], report, notes):
        fods = os.path.join(out, os.path.splitext(base)[0] + ".fods")
        counts.append(compare("LibreOffice", expected, odf_cells(ET.parse(fods).getroot()), report, written))
    ods = os.path.join(out, "gnumeric.ods")
    if run("gnumeric", ["ssconvert", "-T", "Gnumeric_OpenCalc:odf", path, ods], report, notes):
        with zipfile.ZipFile(ods) as z:
            root = ET.fromstring(z.read("content.xml"))
        counts.append(compare("gnumeric", expected, odf_cells(root), report, written))
    return report, notes, counts


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", nargs="?", help="workbooks to check (default: made by the tests and the benchmark)")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder (default: build)")
    args = parser.parse_args()
    for tool in ("soffice", "ssconvert"):
        if not shutil.which(tool):
            sys.exit("%s is missing: apt-get install libreoffice-calc-nogui gnumeric" % tool)
    work = tempfile.mkdtemp(prefix="office-check-")
    folder = args.folder
    if not folder:
        folder = os.path.join(work, "workbooks")
        make_workbooks(args.build, folder)
    files = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith((".xls", ".xlsx")))
    problems = 0
    for path in files:
        report, notes, counts = check(path, work)
        status = "ok" if not report else "%d finding(s)" % len(report)
        print("%-55s %s (%s cells compared)" % (os.path.basename(path), status, " / ".join(str(c) for c in counts)))
        for line in notes:
            print("    note: " + line)
        for line in report[:20]:
            print("    " + line)
        if len(report) > 20:
            print("    ... %d more" % (len(report) - 20))
        problems += len(report)
    print("%d workbooks, %d findings; converted files in %s" % (len(files), problems, work))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
