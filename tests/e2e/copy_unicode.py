"""Copy as Unicode text through the real X clipboard: the plain text read back with xclip is the
equivalent, and LibreOffice pastes the RTF as that code point in a font that has it, at the size
and colour chosen. A screenshot of the window, with the status line, is kept in the work folder."""

import re

import e2e

CODE = 74          # Wingdings "J": the smiley
EQUIVALENT = "\u263A"


def fonts_covering(s, character):
    out = s.run(["fc-list", ":charset=%x" % ord(character), "family"]).stdout.decode()
    return {name.strip().lower() for line in out.splitlines() for name in line.split(",")}


def paste_and_check(s, name, rtf_bytes, character, size, rgb, style):
    """What LibreOffice makes of the RTF: the character in a font that has it, at the size,
    colour and style given."""
    rtf = s.path(name)
    with open(rtf, "wb") as f:
        f.write(rtf_bytes)
    runs = e2e.odt_runs(e2e.libreoffice_convert(s, rtf, "odt"))
    symbol = [props for text, props in runs if text == character]
    e2e.check(symbol, "LibreOffice found no run holding U+%04X: %r" % (ord(character), runs))
    props = symbol[0]
    covering = fonts_covering(s, character)
    e2e.check(props["font"].lower() in covering,
              "LibreOffice shows font %r, which lacks U+%04X (covering: %s)" % (
                  props["font"], ord(character), sorted(covering)))
    e2e.check(props["size"] == size, "LibreOffice shows size %r" % props["size"])
    e2e.check(props["color"] == "#%02x%02x%02x" % rgb, "LibreOffice shows colour %r" % props["color"])
    e2e.check(props["style"] == style, "LibreOffice shows style %r" % props["style"])


def test(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    app.select_by_typing("j")  # "J" (74) comes before "j"
    app.choose_format("ItalicButton")
    app.screenshot_to(s.path("window-wingdings-74.png"))
    app.key("ctrl+shift+c")

    targets = e2e.wait_for("the Unicode copy on the clipboard",
                           lambda: (lambda t: t if "text/html" in t else None)(
                               s.clipboard_targets()))
    for wanted in ("text/rtf", "text/html", "text/plain"):
        e2e.check(wanted in targets, "clipboard offers %s, not %s" % (targets, wanted))
    plain = s.clipboard("text/plain").decode("utf-8")
    e2e.check(plain == EQUIVALENT, "text/plain holds %r" % plain)

    rtf_bytes = s.clipboard("text/rtf")
    e2e.check(b"\\u9786?" in rtf_bytes, "the RTF does not hold U+263A: %r" % rtf_bytes)
    colour = re.search(rb"\\colortbl;\\red(\d+)\\green(\d+)\\blue(\d+);", rtf_bytes)
    e2e.check(colour, "no colour table in %r" % rtf_bytes)
    rgb = tuple(int(c) for c in colour.groups())
    e2e.check(rgb != (0, 0, 0), "the chosen colour did not reach the RTF: %r" % rtf_bytes)

    # The companion writes the same formats for the same code and format.
    chosen = ("--size", 16, "--color", "%02X%02X%02X" % rgb, "--italic")
    for target, kind in (("text/rtf", "rtf"), ("text/html", "html")):
        expected = s.cli("unicode", "--font", "Wingdings", "--code", CODE, "--copy", kind, *chosen)
        got = s.clipboard(target)
        e2e.check(got == expected, "%s holds %r, glyphwell-cli wrote %r" % (target, got, expected))

    paste_and_check(s, "pasted.rtf", rtf_bytes, EQUIVALENT, "16pt", rgb, "italic")
    # A character beyond the first plane, written as two units: Webdings 33, the spider.
    spider = s.cli("unicode", "--font", "Webdings", "--code", 33, "--copy", "rtf", "--size", 20,
                   "--color", "0000FF")
    paste_and_check(s, "spider.rtf", spider, "\U0001F577", "20pt", (0, 0, 255), "normal")

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
