#!/usr/bin/python3
"""Prints every workbook and PDF that the tests kept (build/prints/<test>/) as a person would:
workbooks through LibreOffice headless to PDF, then page 1 of every PDF to PNG with pdftoppm.
Writes a table of page counts. Not part of CI; needs libreoffice-calc-nogui (installed by hand).

Usage: print_pages.py [BUILD_DIR] [OUT_DIR]
Run the tests first (ctest in BUILD_DIR) so that build/prints holds their outputs.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def pages(pdf):
    out = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    m = re.search(r"Pages:\s+(\d+)", out)
    return int(m.group(1)) if m else -1


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    out = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(build, "printed"))
    prints = os.path.join(build, "prints")
    office = shutil.which("soffice") or shutil.which("libreoffice")
    if not office:
        sys.exit("LibreOffice is not installed (apt-get install libreoffice-calc-nogui)")
    profile = tempfile.mkdtemp(prefix="tarvo-lo-")
    rows = []
    for test in sorted(os.listdir(prints)) if os.path.isdir(prints) else []:
        folder = os.path.join(prints, test)
        target = os.path.join(out, test)
        os.makedirs(target, exist_ok=True)
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            stem, ext = os.path.splitext(name)
            if ext in (".xls", ".xlsx"):
                subprocess.run([office, "-env:UserInstallation=file://" + profile, "--headless",
                                "--convert-to", "pdf", "--outdir", os.path.join(target, ext[1:]), path],
                               capture_output=True, timeout=300)
                pdf = os.path.join(target, ext[1:], stem + ".pdf")
                png = os.path.join(target, "%s-%s" % (stem, ext[1:]))
            elif ext == ".pdf":
                pdf = path
                png = os.path.join(target, stem)
            else:
                continue
            if not os.path.exists(pdf):
                rows.append((test, name, "not printed"))
                continue
            subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, png])
            rows.append((test, name, pages(pdf)))
    shutil.rmtree(profile, ignore_errors=True)
    width = max((len(t) + len(n) for t, n, _ in rows), default=10) + 2
    print("%-*s %s" % (width, "file", "pages"))
    for test, name, n in rows:
        print("%-*s %s" % (width, test + "/" + name, n))
    print("PNG of page 1 in", out)


if __name__ == "__main__":
    main()
