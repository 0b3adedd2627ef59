#!/usr/bin/env python3
"""The committed Unicode table carries every correction of its overrides file, and the script
that writes it applies them and refuses one whose row the package does not have."""
import importlib.util
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[3]
spec = importlib.util.spec_from_file_location(
    "table_script", ROOT / "scripts/unicode-table-from-dingbats.py")
script = importlib.util.module_from_spec(spec)
spec.loader.exec_module(script)

data = ROOT / "data/unicode"
overrides = script.read_overrides((data / script.OVERRIDES_FILE).read_text(encoding="utf-8"))
table = {}
for line in (data / script.TABLE_FILE).read_text(encoding="utf-8").splitlines():
    if line and not line.startswith("#"):
        family, code, point = line.split("\t")
        table[(family, int(code))] = int(point[2:], 16)

failures = []
if overrides.get(("Symbol", 39)) != 0x220B:
    failures.append("Symbol 39 is not corrected to U+220B")
for key, point in overrides.items():
    if table.get(key) != point:
        failures.append("the table gives %s as %s, the override U+%04X"
                        % (key, table.get(key), point))
rows = [("Symbol", 39, 0x220D), ("Symbol", 40, 0x28)]
corrected = [("Symbol", 39, 0x220B), ("Symbol", 40, 0x28)]
if script.apply_overrides(rows, {("Symbol", 39): 0x220B}) != corrected:
    failures.append("apply_overrides does not replace the row")
try:
    script.apply_overrides(rows, {("Symbol", 41): 0x29})
    failures.append("an override of a missing row was accepted")
except SystemExit:
    pass
try:
    script.read_overrides("Symbol\t39\tU+220B\t\n")
    failures.append("an override without a reason was accepted")
except SystemExit:
    pass
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
