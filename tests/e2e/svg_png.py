"""SVG and PNG of a symbol, read by independent programs: rsvg-convert and Inkscape render the
SVG, and its pixels are those of the PNG of the same symbol (up to anti-aliasing); holes stay
holes. The whole-font sheet writes a file per glyph and stops whole at a file it cannot write.
In the window, the two saves ask the size, then the file, and Copy as WMF offers the SVG."""

import os
import shutil

import e2e

CHECK_MARK, RING, HOLLOW_SQUARE = 0xFC, 0xA1, 0x6F

# font, code, size, extra options
CASES = [
    ("Wingdings", CHECK_MARK, 315, []),
    ("Wingdings", CHECK_MARK, 25, ["--color", "C00000"]),
    ("Wingdings", RING, 315, []),
    ("Wingdings", HOLLOW_SQUARE, 105, ["--bold"]),
    ("Wingdings", RING, 205, ["--italic", "--color", "0000FF"]),
    ("Liberation Serif", ord("g"), 315, ["--bold", "--italic"]),
    ("Symbol", 0x53, 155, []),  # capital sigma (Wine's Symbol has no summation sign, 0xE5)
]

# A pixel "differs" when the two coverages are more than a quarter apart; anti-aliasing of one
# edge moves a few such pixels, a misplaced or mis-scaled glyph moves hundreds.
DIFFERENT = 64
MOST_DIFFERENT_SHARE = 0.01


def alpha(s, path, size):
    raw = s.run(["convert", path, "-alpha", "extract", "-depth", "8", "gray:-"],
                timeout=60).stdout
    e2e.check(len(raw) == size * size, "%s is not %d x %d" % (path, size, size))
    return raw


def rendered_by(s, reader, svg, size):
    out = svg[:-4] + "-" + reader + ".png"
    if reader == "rsvg":
        s.run(["rsvg-convert", "--format", "png", "-o", out, svg], timeout=60)
    else:
        s.run(["inkscape", "--export-type=png", "--export-filename=" + out, svg], timeout=120)
    e2e.check(e2e.png_size(out)[:2] == (size, size), "%s renders %s at another size" % (reader,
                                                                                      svg))
    return out


def compare(s, png, other, size, what):
    a, b = alpha(s, png, size), alpha(s, other, size)
    inked = sum(1 for v in a if v >= 128)
    e2e.check(inked > 0, png + " shows no glyph")
    different = sum(1 for x, y in zip(a, b) if abs(x - y) > DIFFERENT)
    e2e.check(different <= max(4, inked * MOST_DIFFERENT_SHARE),
              "%s: %d of %d inked pixels differ from the PNG" % (what, different, inked))
    return b


def check_hole(coverage, size, what):
    """The middle of the inked box is empty, and ink lies on both sides of it."""
    rows = [y for y in range(size) if any(coverage[y * size + x] >= 128 for x in range(size))]
    cols = [x for x in range(size) if any(coverage[y * size + x] >= 128 for y in range(size))]
    cx, cy = (cols[0] + cols[-1]) // 2, (rows[0] + rows[-1]) // 2
    e2e.check(coverage[cy * size + cx] == 0, what + " has lost its hole")
    row = coverage[cy * size:(cy + 1) * size]
    e2e.check(max(row[:cx]) >= 128 and max(row[cx:]) >= 128, what + " has no rim")


def check_svg_file(path, size, colour="000000"):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    e2e.check(('fill="#%s"' % colour) in text, path + ": not filled in #" + colour)
    e2e.check(text.count("<path ") <= 1 and "<text" not in text, path + ": not one outline path")
    e2e.check('width="%d" height="%d" viewBox="0 0 %d %d"' % (size, size, size, size) in text,
              path + ": not sized %d" % size)


def test_readers(s):
    for reader in ("rsvg-convert", "inkscape"):
        if not shutil.which(reader):
            raise e2e.Skip(reader + " is not installed")
    for font, code, size, extra in CASES:
        name = "%s-%d-%d%s" % (font.replace(" ", ""), code, size, "".join(extra))
        svg, png = s.path(name + ".svg"), s.path(name + ".png")
        common = ["--font", font, "--code", code, "--pixels", size] + extra
        s.cli("svg", *common, "-o", svg)
        s.cli("png", *common, "-o", png)
        colour = extra[extra.index("--color") + 1] if "--color" in extra else "000000"
        check_svg_file(svg, size, colour)
        e2e.check(e2e.png_size(png) == (size, size, 8, 6), png + " is not 8-bit RGBA")
        for reader in ("rsvg", "inkscape"):
            coverage = compare(s, png, rendered_by(s, reader, svg, size), size,
                               "%s of %s" % (reader, name))
            if code in (RING, HOLLOW_SQUARE):
                check_hole(coverage, size, "%s of %s" % (reader, name))


def test_sheet(s):
    folder = s.path("sheet")
    s.cli("sheet", "--font", "Wingdings", "--format", "svg", "--pixels", 45, "-o", folder)
    files = sorted(os.listdir(folder))
    e2e.check(len(files) > 40 and "Wingdings-252.svg" in files and "Wingdings-065.svg" not in files,
              "the Wingdings sheet holds %s" % files)
    for name in files[:: max(1, len(files) // 8)]:
        rendered_by(s, "rsvg", os.path.join(folder, name), 45)

    # A folder where one file should go: the command stops there with the reason, and every
    # file before it is whole.
    blocked_folder = s.path("blocked")
    os.makedirs(os.path.join(blocked_folder, "Wingdings-161.png"))
    result = s.run([s.args.cli, "sheet", "--font", "Wingdings", "--format", "png", "-o",
                    blocked_folder], check_rc=False)
    message = result.stderr.decode()
    e2e.check(result.returncode == 1 and "Cannot create file" in message and
              "Wingdings-161.png" in message, "the blocked sheet said %r" % message)
    written = sorted(n for n in os.listdir(blocked_folder) if n != "Wingdings-161.png")
    e2e.check(written and all(n < "Wingdings-161.png" for n in written),
              "the blocked sheet wrote %s" % written)
    for name in written:
        path = os.path.join(blocked_folder, name)
        e2e.check(e2e.png_size(path)[:2] == (105, 105), path + " is not whole")
        s.run(["convert", path, "null:"], timeout=30)


def save_size_then_file(s, app, menu_item, path, written=None):
    """File > menu_item, Ok in the size dialog, then the name typed into the file dialog. Both
    are captioned "Save As": the file dialog is the one that comes after the size dialog."""
    app.click_menu(e2e.FILE_MENU_LEFT, menu_item)
    size = e2e.dialog_window(s, "Save As")
    app.key("Return")
    e2e.wait_for("the size dialog to close", lambda: size not in e2e.visible_windows(s, "Save As"),
                 30)
    e2e.dialog_window(s, "Save As", other_than=(size,))
    app.key("ctrl+a")
    app.type(path)
    app.key("Return")
    written = written or path
    e2e.wait_for(written, lambda: os.path.exists(written), 30)


def test_window(s):
    app = s.start_app()
    app.wait_window()
    app.activate()
    app.click("SymbolList", dx=5, dy=5)
    app.key("End", "Up", "Up", "Up")  # 252, the check mark

    app.click("CopyWMFButton")
    targets = e2e.wait_for("the picture on the clipboard", lambda: (
        lambda t: t if "image/svg+xml" in t else None)(s.clipboard_targets()))
    e2e.check("image/emf" in targets, "the clipboard lost the EMF: %s" % targets)
    clip_svg = s.path("clipboard.svg")
    with open(clip_svg, "wb") as f:
        f.write(s.clipboard("image/svg+xml"))
    check_svg_file(clip_svg, 75)
    clip_png = s.path("clipboard.png")
    with open(clip_png, "wb") as f:
        f.write(s.clipboard("image/png"))
    compare(s, clip_png, rendered_by(s, "rsvg", clip_svg, 75), 75, "the clipboard's SVG")

    svg, png = s.path("saved.svg"), s.path("saved.png")
    # A bare name: the dialog adds .svg.
    save_size_then_file(s, app, e2e.file_menu_item("Save Symbol as SVG..."), s.path("saved"), svg)
    save_size_then_file(s, app, e2e.file_menu_item("Save Symbol as PNG..."), png)
    check_svg_file(svg, 105)
    e2e.check(e2e.png_size(png) == (105, 105, 8, 6), "the saved PNG is not 105 x 105 RGBA")
    compare(s, png, rendered_by(s, "inkscape", svg, 105), 105, "the saved SVG")
    with open(svg, "rb") as f:
        e2e.check(f.read() == s.cli("svg", "--font", "Wingdings", "--code", CHECK_MARK),
                  "the window's SVG is not the companion's of the check mark")

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


def test(s):
    s.start_x()  # the command-line companion too runs on the session's display
    test_readers(s)
    test_sheet(s)
    test_window(s)


if __name__ == "__main__":
    e2e.main(test)
