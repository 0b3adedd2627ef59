"""Copy as Text through the real X clipboard, read from outside the program, then opened by
LibreOffice: the same bytes as glyphwell-cli writes, and the symbol in its font, size and colour
in the word processor."""

import os

import e2e

CODE = 0x6C  # "l": Wine's Wingdings holds it


def current_font(s):
    """The grid's font as the program remembers it; Wingdings before anything is remembered."""
    if os.path.exists(s.settings_file):
        name = e2e.read_ini(s.settings_file).get("remember", {}).get("globallastfontname")
        if name:
            return name
    return "Wingdings"


def test(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    app.click("SymbolList", dx=5, dy=5)
    # Type-ahead ignores case and searches on from the selection: from the first cell, "l"
    # finds "L" (76), a second "l" then finds "l".
    app.key("Home")
    app.type("ll")
    app.click("CopyCharButton")

    targets = e2e.wait_for("the RTF on the clipboard",
                           lambda: (lambda t: t if "text/rtf" in t else None)(
                               s.clipboard_targets()))
    for wanted in ("text/rtf", "text/richtext", "application/rtf", "text/plain"):
        e2e.check(wanted in targets, "clipboard offers %s, not %s" % (targets, wanted))

    font = current_font(s)
    expected = s.cli("rtf", "--font", font, "--code", CODE)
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
    e2e.check(props["size"] == "14pt", "LibreOffice shows size %r" % props["size"])
    e2e.check(props["color"] in ("#000000", None), "LibreOffice shows colour %r" % props["color"])

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
