#!/usr/bin/env python3
"""Renamed copies of the fonts-wine fonts: the same outlines under another family name.

As a program, it writes the families the tests need beside the installed ones:

    tests/renamed_fonts.py OUTPUT_FOLDER DAMAGED_FOLDER

- a symbol family whose name is 200 characters long (names are cut to 31 when a font is
  requested, and the cut name must still find it);
- a symbol family with a Hebrew name, which Windows-1252 cannot hold;
- in a folder of its own, "Damaged Dings": Wingdings with 30% of the bytes of its glyph
  outlines overwritten, as a damaged download or disk leaves a font, so that FreeType cannot
  load most of its glyphs; and "Broken Dings", every byte of its outlines overwritten, so that
  only the space, which has no outline, loads.
"""

import os
import struct
import sys

WINE_FONTS = "/usr/share/wine/fonts"

HEBREW_FAMILY = "\u05E1\u05DE\u05DC\u05D9\u05DD Sym"


def long_family():
    """The 200-character name: the tests build the same one."""
    name = "Glyphwell Long Symbol Family"
    part = 1
    while len(name) < 200:
        name += " Part %d" % part
        part += 1
    return name[:200]


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def renamed_font(font, family):
    """The TrueType font with every name record that names the family, face or PostScript name
    replaced, its table directory rebuilt. A Macintosh record that its 8-bit encoding cannot
    hold the name in is left out; the Windows records carry it."""
    num_tables = struct.unpack(">H", font[4:6])[0]
    tables = {}
    for i in range(num_tables):
        tag, _, offset, length = struct.unpack(">4sIII", font[12 + 16 * i: 28 + 16 * i])
        tables[tag] = font[offset: offset + length]

    name = tables[b"name"]
    fmt, count, string_offset = struct.unpack(">HHH", name[:6])
    records = []
    storage = b""
    for i in range(count):
        platform, encoding, language, name_id, length, offset = struct.unpack(
            ">HHHHHH", name[6 + 12 * i: 18 + 12 * i])
        value = name[string_offset + offset: string_offset + offset + length]
        if name_id in (1, 3, 4, 6, 16):
            text = family if name_id in (1, 4, 16) else family.replace(" ", "")
            if platform == 0 or platform == 3:
                value = text.encode("utf-16-be")
            else:
                try:
                    value = text.encode("latin-1")
                except UnicodeEncodeError:
                    continue
        records.append((platform, encoding, language, name_id, len(value), len(storage)))
        storage += value
    header = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records))
    tables[b"name"] = header + b"".join(struct.pack(">HHHHHH", *r) for r in records) + storage

    tags = sorted(tables)
    search = 1
    while search * 2 <= len(tags):
        search *= 2
    entry_selector = search.bit_length() - 1
    out = struct.pack(">IHHHH", struct.unpack(">I", font[:4])[0], len(tags), search * 16,
                      entry_selector, len(tags) * 16 - search * 16)
    offset = 12 + 16 * len(tags)
    directory = b""
    body = b""
    for tag in tags:
        data = tables[tag]
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return out + directory + body


def damaged_glyphs(font, broken=False):
    """The font with three bytes in every ten of its glyf table overwritten; broken, every byte
    (each outline then claims 32639 contours, more than its bytes hold)."""
    font = bytearray(font)
    num_tables = struct.unpack(">H", font[4:6])[0]
    for i in range(num_tables):
        tag, _, offset, length = struct.unpack(">4sIII", font[12 + 16 * i: 28 + 16 * i])
        if tag == b"glyf" and broken:
            font[offset:offset + length] = b"\x7f" * length
        elif tag == b"glyf":
            for at in range(offset, offset + length, 10):
                font[at:at + 3] = b"\xff\x7f\xff"[:max(0, offset + length - at)]
    return bytes(font)


def write_renamed(source, family, path, damage=False, broken=False):
    with open(os.path.join(WINE_FONTS, source), "rb") as f:
        data = renamed_font(f.read(), family)
    if damage or broken:
        data = damaged_glyphs(data, broken)
    temporary = path + ".part"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: renamed_fonts.py OUTPUT_FOLDER DAMAGED_FOLDER")
    folder, damaged = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)
    os.makedirs(damaged, exist_ok=True)
    write_renamed("wingding.ttf", "Damaged Dings", os.path.join(damaged, "damaged-dings.ttf"),
                  damage=True)
    write_renamed("wingding.ttf", "Broken Dings", os.path.join(damaged, "broken-dings.ttf"),
                  broken=True)
    write_renamed("wingding.ttf", long_family(), os.path.join(folder, "long-symbol-family.ttf"))
    write_renamed("webdings.ttf", HEBREW_FAMILY, os.path.join(folder, "hebrew-symbol-family.ttf"))


if __name__ == "__main__":
    main()
