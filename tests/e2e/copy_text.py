"""Copy as Text through the real X clipboard, read from outside the program, then opened by
LibreOffice: the same bytes as glyphwell-cli writes, and the symbol in its font, size and colour
in the word processor."""

import os
import re

import e2e

PALETTE = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xBFD7BF, 0x7F0000, 0x007F00, 0x00007F,
           0x9FBFEF, 0xBFBFBF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFF7EF, 0x7F7F7F, 0x7F7F00,
           0x007F7F, 0x7F007F, 0x9F9F9F}  # the swatches other than black

CODE = 0x6C  # "l": Wine's Wingdings holds it


def remembered(s, key, default):
    """A value of the settings file, which every refresh rewrites."""
    if os.path.exists(s.settings_file):
        value = e2e.read_ini(s.settings_file).get("remember", {}).get(key.lower())
        if value:
            return value
    return default


def test(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    # From the first cell, "l" finds "L" (76), a second "l" then finds "l".
    app.select_by_typing("ll")
    app.choose_format("BoldButton")
    app.click("CopyCharButton")

    targets = e2e.wait_for("the RTF on the clipboard",
                           lambda: (lambda t: t if "text/rtf" in t else None)(
                               s.clipboard_targets()))
    for wanted in ("text/rtf", "text/richtext", "application/rtf", "text/plain"):
        e2e.check(wanted in targets, "clipboard offers %s, not %s" % (targets, wanted))

    font = remembered(s, "GlobalLastFontName", "Wingdings")
    size = int(remembered(s, "GlobalLastFontSize", "14"))
    e2e.check(size > 14, "the larger button left the size at %d" % size)
    rtf_bytes = s.clipboard("text/rtf")
    first = re.search(rb"\\colortbl\\red(\d+)\\green(\d+)\\blue(\d+);", rtf_bytes)
    e2e.check(first, "no colour table in %r" % rtf_bytes)
    color = (int(first.group(1)) << 16) | (int(first.group(2)) << 8) | int(first.group(3))
    e2e.check(color in PALETTE, "the symbol colour is %06X, not a palette swatch" % color)
    expected = s.cli("rtf", "--font", font, "--code", CODE, "--size", size,
                     "--color", "%06X" % color, "--bold")
    for target in ("text/rtf", "text/richtext", "application/rtf"):
        got = s.clipboard(target)
        e2e.check(got == expected, "%s holds %r, glyphwell-cli wrote %r" % (target, got, expected))
    plain = s.clipboard("text/plain")
    e2e.check(plain == bytes([CODE]), "text/plain holds %r" % plain)

    # What a word processor makes of the pasted RTF.
    rtf = s.path("pasted.rtf")
    with open(rtf, "wb") as f:
        f.write(s.clipboard("text/rtf"))
    runs = e2e.odt_runs(e2e.libreoffice_convert(s, rtf, "odt"))
    symbol = [props for text, props in runs if text in (chr(CODE), chr(0xF000 + CODE))]
    e2e.check(symbol, "LibreOffice found no run holding the symbol: %r" % runs)
    props = symbol[0]
    e2e.check(props["font"].lower() == font.lower(), "LibreOffice shows font %r" % props["font"])
    e2e.check(props["size"] == "%dpt" % size, "LibreOffice shows size %r" % props["size"])
    e2e.check(props["color"] == "#%06x" % color, "LibreOffice shows colour %r" % props["color"])
    e2e.check(props["weight"] == "bold", "LibreOffice shows weight %r" % props["weight"])

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
