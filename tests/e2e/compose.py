"""The characters to copy, end to end: a line kept from the last run (in the settings file) and
two symbols added from the grid in other formats (Insert, then the middle button), copied with
the line's Copy button through the real X clipboard, inserted as rich text into a LibreOffice
Writer document and read back through UNO: every character in its own font, size and colour,
bold and italic where it was."""

import json
import os
import shutil
import sys

import e2e
import wmf_readers

PALETTE = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xBFD7BF, 0x7F0000, 0x007F00, 0x00007F,
           0x9FBFEF, 0xBFBFBF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFF7EF, 0x7F7F7F, 0x7F7F00,
           0x007F7F, 0x7F007F, 0x9F9F9F}  # the colour button's swatches other than black


def compose_section(s):
    return e2e.read_ini(s.settings_file).get("compose", {})


def entries(s):
    """The [Compose] entries in order, as (font, code, size, colour, flags)."""
    section = compose_section(s)
    out = []
    for position in range(1, 257):
        value = section.get(str(position))
        if not value:
            continue
        fields = value.rsplit(";", 4)
        if len(fields) != 5:
            continue  # damaged: the program skips it and drops it at its first save
        font, code, size, colour, flags = fields
        out.append((font, int(code), int(size), int(colour, 16), int(flags)))
    return out


def test(s):
    if not shutil.which("soffice"):
        raise e2e.Skip("LibreOffice (soffice) is not installed")
    python = wmf_readers.uno_python()
    s.copy_program()
    with open(s.settings_file, "w") as f:
        f.write("[Compose]\r\n1=Symbol;97;20;0000FF;2\r\n2=damaged entry\r\n")
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()

    # Wingdings "l" (108) in the design format, added with Insert.
    app.select_by_typing("ll")
    app.key("Insert")
    e2e.wait_for("the first addition", lambda: len(entries(s)) == 2)
    # Larger, another colour and bold; then the middle button on a cell of the first column,
    # below its first (the space), which selects that cell and adds it.
    app.choose_format("BoldButton")
    left, top = e2e.CONTROLS["SymbolList"][:2]
    app.click_at(left + 8, top + 40, button=2)
    line = e2e.wait_for("the third symbol", lambda: (lambda l: l if len(l) == 3 else None)(
        entries(s)))
    e2e.check(line[0] == ("Symbol", 97, 20, 0x0000FF, 2), "the kept entry became %s" % (line[0],))
    e2e.check(line[1] == ("Wingdings", 108, 14, 0, 0), "Insert added %s" % (line[1],))
    font, code, size, colour, flags = line[2]
    e2e.check(font == "Wingdings" and 32 < code < 60 and size > 14 and colour in PALETTE
              and flags == 1, "the third symbol is %s" % (line[2],))

    app.click("CopyCharactersButton")
    e2e.wait_for("the run on the clipboard", lambda: "text/rtf" in s.clipboard_targets())
    rtf = s.clipboard("text/rtf")
    e2e.check(b"{\\f1\\fnil\\charset0\\fcharset2 Symbol;}{\\f2\\fnil\\charset0\\fcharset2 "
              b"Wingdings;}" in rtf, "the font table: %r" % rtf)
    e2e.check(rtf.startswith(b"{\\colortbl\\red0\\green0\\blue255;", rtf.index(b"{\\colortbl")),
              "colour 0 is not the first symbol's: %r" % rtf)
    e2e.check(s.clipboard("text/plain") == b"al" + bytes([code]), "text/plain holds %r" %
              s.clipboard("text/plain"))

    pasted_rtf = s.path("pasted.rtf")
    with open(pasted_rtf, "wb") as f:
        f.write(rtf)
    out = s.run([python, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                      "lo_paste_runs.py"), s.path("lo-uno-profile"), pasted_rtf],
                timeout=180).stdout.decode()
    pasted = [json.loads(row) for row in out.splitlines() if row.strip()]
    symbols = [row for row in pasted if row["char"].strip()]
    e2e.check(len(symbols) == 3, "LibreOffice pasted %s" % pasted)
    for row, (font, code, size, colour, flags) in zip(symbols, line):
        want = (chr(code), chr(0xF000 + code))
        e2e.check(row["char"] in want, "LibreOffice holds U+%04X for %s %d" % (
            ord(row["char"]), font, code))
        e2e.check(row["font"].lower() == font.lower(), "%s %d pasted in %s" % (
            font, code, row["font"]))
        e2e.check(abs(row["size"] - size) < 0.01, "%s %d pasted at %s pt, not %d" % (
            font, code, row["size"], size))
        e2e.check(row["color"] == colour, "%s %d pasted in %06X, not %06X" % (
            font, code, row["color"], colour))
        e2e.check((row["weight"] > 100) == bool(flags & 1), "%s %d pasted at weight %s" % (
            font, code, row["weight"]))
        e2e.check(row["italic"] == (flags & 2) // 2, "%s %d pasted italic %s" % (
            font, code, row["italic"]))

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    e2e.main(test)
