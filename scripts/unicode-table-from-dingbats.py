#!/usr/bin/env python3
"""Writes the symbol-font-to-Unicode table the build compiles into the program.

The table's rows come from the npm package dingbat-to-unicode (BSD-2-Clause). Run it by hand
when the package changes; the build and the tests read only the committed output:

    scripts/unicode-table-from-dingbats.py [PACKAGE.tgz]

Without an argument the package is fetched with `npm pack dingbat-to-unicode@1.0.2`. The
output is data/unicode/symbol-font-unicode.tsv (family, code, code point) and, beside it,
the package's licence with its copyright notice. The rows that
data/unicode/symbol-font-unicode-overrides.tsv names are corrected first, each for the reason
given there.
"""

import io
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile

PACKAGE = "dingbat-to-unicode@1.0.2"
OUTPUT_DIR = pathlib.Path(__file__).resolve().parent.parent / "data" / "unicode"
TABLE_FILE = "symbol-font-unicode.tsv"
LICENCE_FILE = "dingbat-to-unicode.LICENSE"
OVERRIDES_FILE = "symbol-font-unicode-overrides.tsv"

# The package keys its fonts in capitals; the table names them as the fonts name themselves.
FAMILY_NAMES = {
    "SYMBOL": "Symbol",
    "WEBDINGS": "Webdings",
    "WINGDINGS": "Wingdings",
    "WINGDINGS 2": "Wingdings 2",
    "WINGDINGS 3": "Wingdings 3",
}


def fetch_package(folder):
    output = subprocess.run(["npm", "pack", PACKAGE], cwd=folder, check=True,
                            capture_output=True, text=True).stdout
    return pathlib.Path(folder) / output.strip().splitlines()[-1]


def read_member(archive, name):
    with archive.extractfile("package/" + name) as member:
        return member.read().decode("utf-8")


def parse_rows(source):
    """The rows of the package's object literal: {"FONT": {code: codePoint, ...}, ...}."""
    rows = []
    family = None
    for line in source.splitlines():
        opening = re.match(r'\s*"([^"]+)":\s*\{\s*$', line)
        if opening:
            family = FAMILY_NAMES[opening.group(1)]
            continue
        entry = re.match(r"\s*(\d+):\s*(\d+),?\s*$", line)
        if entry:
            if family is None:
                raise SystemExit("a row outside any font: " + line)
            code, code_point = int(entry.group(1)), int(entry.group(2))
            if not 32 <= code <= 255 or not 0 < code_point <= 0x10FFFF:
                raise SystemExit("a row out of range: " + line)
            rows.append((family, code, code_point))
    return rows


def read_overrides(text):
    """{(family, code): code point} from the overrides file; every row must give its reason."""
    overrides = {}
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if (len(fields) != 4 or not fields[3].strip()
                or not re.fullmatch(r"U\+[0-9A-F]{4,6}", fields[2])):
            raise SystemExit("an override needs family, code, U+XXXX and a reason: " + line)
        overrides[(fields[0], int(fields[1]))] = int(fields[2][2:], 16)
    return overrides


def apply_overrides(rows, overrides):
    """The rows with each override's code point; an override of a row the package lacks is an
    error, so that a correction never outlives the mistake it mends unnoticed."""
    known = {(family, code) for family, code, _ in rows}
    missing = [key for key in overrides if key not in known]
    if missing:
        raise SystemExit("overrides of rows the package does not have: %s" % missing)
    return [(family, code, overrides.get((family, code), code_point))
            for family, code, code_point in rows]


def main():
    with tempfile.TemporaryDirectory() as folder:
        package = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else fetch_package(folder)
        with tarfile.open(package) as archive:
            rows = parse_rows(read_member(archive, "dist/dingbats.js"))
            licence = read_member(archive, "LICENSE")
    if not rows:
        raise SystemExit("no rows found in the package")
    overrides = read_overrides((OUTPUT_DIR / OVERRIDES_FILE).read_text(encoding="utf-8"))
    rows = apply_overrides(rows, overrides)

    out = io.StringIO()
    out.write("# Symbol-font codes and their Unicode equivalents, from the npm package\n")
    out.write("# %s (BSD-2-Clause, see %s). Written by\n" % (PACKAGE, LICENCE_FILE))
    out.write("# scripts/unicode-table-from-dingbats.py with the corrections of\n")
    out.write("# %s; edit those, not this file.\n" % OVERRIDES_FILE)
    out.write("# family\tcode\tcode point\n")
    for family, code, code_point in sorted(rows, key=lambda r: (r[0], r[1])):
        out.write("%s\t%d\tU+%04X\n" % (family, code, code_point))

    OUTPUT_DIR.mkdir(parents=True, exist_ok=True)
    (OUTPUT_DIR / TABLE_FILE).write_text(out.getvalue(), encoding="utf-8")
    (OUTPUT_DIR / LICENCE_FILE).write_text(
        "The table symbol-font-unicode.tsv is derived from the data of the npm package\n"
        "%s, https://github.com/mwilliamson/dingbat-to-unicode,\n"
        "under the following licence:\n\n%s" % (PACKAGE, licence), encoding="utf-8")
    counts = {}
    for family, _, _ in rows:
        counts[family] = counts.get(family, 0) + 1
    for family in sorted(counts):
        print("%s: %d" % (family, counts[family]))


if __name__ == "__main__":
    main()
