"""Make Font Available to Other Programs, on the system's own fontconfig: Wingdings comes from
Wine's font folder, which only Glyphwell reads, so LibreOffice draws the pasted RTF of a
Wingdings symbol in another font. After the command (File menu, then OK in the box that names
the destination) the font file is in the user's fonts folder and LibreOffice draws the same RTF
in Wingdings."""

import os
import re
import time

import e2e

CODE = 0xFC  # the check mark: a glyph the copy of Wingdings in fonts-wine has


def faces_drawn(s, rtf, name):
    """The fonts of the PDF LibreOffice makes of the RTF."""
    path = s.path(name + ".rtf")
    with open(path, "wb") as f:
        f.write(rtf)
    pdf = e2e.libreoffice_convert(s, path, "pdf:writer_pdf_Export")
    return set(re.findall(r"^\w+\+(\S+)", s.run(["pdffonts", pdf]).stdout.decode(), re.M))


def choose_font(s, app, font):
    """Picks the font in the open font box by type-ahead; a busy machine may drop the first
    keys while the list opens, so it tries again."""
    for attempt in range(3):
        app.click("SymbolSets")
        time.sleep(0.5 * (attempt + 1))
        app.type(font)
        app.key("Return")
        try:
            e2e.wait_for("%s chosen in the font box" % font,
                         lambda: remembered(s, "GlobalLastFontName") == font, 8)
            return
        except e2e.Failure:
            if attempt == 2:
                raise
            app.key("Escape")


def remembered(s, key):
    if not os.path.exists(s.settings_file):
        return None
    return e2e.read_ini(s.settings_file).get("remember", {}).get(key.lower())


def test(s):
    if not os.path.isfile("/usr/share/wine/fonts/wingding.ttf"):
        raise e2e.Skip("fonts-wine is not installed")
    del s.env["FONTCONFIG_FILE"]
    copied = os.path.join(s.env["XDG_DATA_HOME"], "fonts", "wingding.ttf")
    s.start_x()
    rtf = s.cli("rtf", "--font", "Wingdings", "--code", CODE, "--size", 48)
    before = faces_drawn(s, rtf, "before")
    e2e.check(not any("Wingdings" in face for face in before),
              "LibreOffice had Wingdings before the command: %s" % before)

    app = s.start_app()
    app.wait_window()
    app.activate()
    choose_font(s, app, "Wingdings")
    app.activate()
    app.key("F10")
    time.sleep(0.3)
    # The command follows Print Symbol Set, shown only for a font taken from a folder.
    app.key(*(["Down"] * e2e.file_menu_item("Print Symbol Set")), "Return")
    box = e2e.dialog_window(s, "Make Font Available to Other Programs")
    e2e.check(box, "no box named the destination")
    app.key("Return")  # OK
    e2e.wait_for("the copy in the user's fonts folder", lambda: os.path.isfile(copied), 30)
    with open(copied, "rb") as f, open("/usr/share/wine/fonts/wingding.ttf", "rb") as g:
        e2e.check(f.read() == g.read(), "the copy differs from Wine's Wingdings")
    leftovers = [name for name in os.listdir(os.path.dirname(copied)) if name.startswith(".")]
    e2e.check(not leftovers, "the copy left %s" % leftovers)

    after = faces_drawn(s, rtf, "after")
    e2e.check(any("Wingdings" in face for face in after),
              "LibreOffice drew the pasted symbol in %s after the command" % after)
    app.click("Button1")
    rc = app.wait_exit()
    e2e.check(rc == 0, "glyphwell exited %d: %s" % (rc, s.log_text("glyphwell")))


if __name__ == "__main__":
    e2e.main(test)
