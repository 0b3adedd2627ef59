#!/usr/bin/env python3
"""Writes data/unicode/cldr-keywords-en.tsv: the English CLDR keywords of every code point that
data/unicode/symbol-font-unicode.tsv maps a symbol-font code to.

Source: Debian's unicode-cldr-core, common/annotations/en.xml (Unicode licence, see
data/unicode/cldr-keywords-en.LICENSE). Run it again after a newer CLDR or a changed table;
the build reads only the file it writes.
"""
import argparse
import pathlib
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "data/unicode/symbol-font-unicode.tsv"
OUTPUT = ROOT / "data/unicode/cldr-keywords-en.tsv"
ANNOTATIONS = pathlib.Path("/usr/share/unicode/cldr/common/annotations/en.xml")

VARIATION_SELECTORS = {"\ufe0e", "\ufe0f"}


def table_code_points():
    points = set()
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        family, code, point = line.split("\t")
        points.add(int(point[2:], 16))
    return points


def keywords_by_code_point(annotations, wanted):
    found = {}
    for annotation in ElementTree.parse(annotations).getroot().iter("annotation"):
        characters = "".join(c for c in annotation.get("cp", "") if c not in VARIATION_SELECTORS)
        if len(characters) != 1 or ord(characters) not in wanted:
            continue
        words = [w.strip() for w in (annotation.text or "").split("|") if w.strip()]
        entry = found.setdefault(ord(characters), [])
        for word in words:
            if word not in entry:
                entry.append(word)
    return found


# CLDR annotates only the emoji among the pointing hands; the others (WHITE LEFT POINTING
# INDEX and their sideways and backhand forms) get the words people search them by.
HAND_NAME_PARTS = ("POINTING INDEX", "POINTING BACKHAND INDEX")
HAND_WORDS = ["hand", "finger", "point"]


def add_hand_words(found, wanted):
    import unicodedata
    for point in wanted:
        name = unicodedata.name(chr(point), "")
        if any(part in name for part in HAND_NAME_PARTS):
            entry = found.setdefault(point, [])
            entry.extend(w for w in HAND_WORDS if w not in entry)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--annotations", type=pathlib.Path, default=ANNOTATIONS)
    args = parser.parse_args()
    wanted = table_code_points()
    found = keywords_by_code_point(args.annotations, wanted)
    add_hand_words(found, wanted)
    lines = [
        "# English keywords of the symbol-font table's code points, from CLDR's",
        "# common/annotations/en.xml (Unicode licence, see cldr-keywords-en.LICENSE). Written by",
        "# scripts/cldr-keywords-for-table.py; edit the script, not this file.",
        "# code point\tkeywords, separated by |",
    ]
    for point in sorted(found):
        # A tab or a line break inside a keyword would break the format; CLDR has none.
        words = [w.replace("\t", " ").replace("\n", " ") for w in found[point]]
        lines.append(f"U+{point:04X}\t{'|'.join(words)}")
    OUTPUT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{OUTPUT.relative_to(ROOT)}: {len(found)} code points")


if __name__ == "__main__":
    main()
