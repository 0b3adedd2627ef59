"""Copy as WMF and the two saves, read by independent programs: the clipboard offers the EMF and
the PNG stand-in; LibreOffice and libwmf draw the saved WMF and EMF with the glyph's pixels;
ImageMagick identifies the BMPs with the size and depth they should have."""

import os
import struct
import time

import e2e

CODE = 0x6C  # a filled circle in Wine's Wingdings: many dark pixels wherever it is drawn
SIZE = 105  # the size dialog's starting size


def check_emf(data, what):
    e2e.check(len(data) > 108, what + " is too short for an EMF")
    record_type, = struct.unpack("<I", data[:4])
    e2e.check(record_type == 1 and data[40:44] == b" EMF", what + " has no EMF header")
    size, = struct.unpack("<I", data[48:52])
    e2e.check(size == len(data), "%s says %d bytes and holds %d" % (what, size, len(data)))


def check_placeable_wmf(path):
    with open(path, "rb") as f:
        data = f.read()
    key, = struct.unpack("<I", data[:4])
    e2e.check(key == 0x9AC6CDD7, "%s has no placeable header" % path)
    words = struct.unpack("<10H", data[:20])
    checksum = 0
    for word in words:
        checksum ^= word
    e2e.check(struct.unpack("<H", data[20:22])[0] == checksum, path + ": wrong header checksum")
    right, bottom, inch = struct.unpack("<HHH", data[10:16])
    # The chosen size in hundredths of a millimetre, each axis by the screen's own millimetres
    # (which the X server rounds, so the two may differ by a few hundredths).
    expected = SIZE * 2540 / 96
    e2e.check(inch == 2540 and all(abs(v - expected) < expected * 0.005 for v in (right, bottom)),
              "%s: box %d x %d at %d per inch, want about %d" % (path, right, bottom, inch,
                                                                  expected))


def check_drawn_by_libreoffice(s, path):
    dark, fonts = e2e.libreoffice_draw_picture(s, path)
    e2e.check(dark > 100, "LibreOffice draws no glyph from " + path)
    e2e.check("Wingdings" in fonts, "LibreOffice drew %s without Wingdings: %s" % (path, fonts))


def test(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    app.click("SymbolList", dx=5, dy=5)
    app.key("Home")
    app.type("ll")

    # Copy as WMF.
    app.click("CopyWMFButton")
    targets = e2e.wait_for("the picture on the clipboard",
                           lambda: (lambda t: t if "image/emf" in t else None)(
                               s.clipboard_targets()))
    for wanted in ("image/emf", "image/x-emf", "image/png"):
        e2e.check(wanted in targets, "clipboard offers %s, not %s" % (targets, wanted))
    emf = s.clipboard("image/emf")
    check_emf(emf, "the clipboard's image/emf")
    e2e.check(s.clipboard("image/x-emf") == emf, "image/x-emf differs from image/emf")
    png_path = s.path("clipboard.png")
    with open(png_path, "wb") as f:
        f.write(s.clipboard("image/png"))
    e2e.check(e2e.png_size(png_path)[:2] == (75, 75), "the clipboard PNG is not 75 x 75")
    e2e.check(e2e.dark_pixels(s, png_path) > 100, "the clipboard PNG shows no glyph")
    clip_emf = s.path("clipboard.emf")
    with open(clip_emf, "wb") as f:
        f.write(emf)
    check_drawn_by_libreoffice(s, clip_emf)

    # Save as WMF (placeable), as EMF (another extension) and as BMP (black: 1 bit per pixel).
    wmf = s.path("symbol.wmf")
    e2e.save_through_dialogs(s, app, e2e.file_menu_item("Save Symbol as WMF"), wmf)
    check_placeable_wmf(wmf)
    saved_emf = s.path("symbol.emf")
    e2e.save_through_dialogs(s, app, e2e.file_menu_item("Save Symbol as WMF"), saved_emf)
    with open(saved_emf, "rb") as f:
        emf = f.read()
    check_emf(emf, saved_emf)
    # The chosen size in the frame, in hundredths of a millimetre, as the WMF's box has it.
    with open(wmf, "rb") as f:
        box = struct.unpack("<HH", f.read()[10:14])
    frame = struct.unpack("<4i", emf[24:40])
    e2e.check(frame == (0, 0) + box, "%s: frame %s, the WMF's box %s" % (saved_emf, frame, box))
    bmp = s.path("symbol.bmp")
    e2e.save_through_dialogs(s, app, e2e.file_menu_item("Save Symbol as BMP"), bmp)

    for path in (wmf, saved_emf):
        check_drawn_by_libreoffice(s, path)
    gd = s.path("libwmf.png")
    s.run(["wmf2gd", "-t", "png", "-o", gd, wmf], timeout=60)
    e2e.check(e2e.dark_pixels(s, gd) > 100, "libwmf draws no glyph from the WMF")
    svg = s.path("libwmf.svg")
    s.run(["wmf2svg", "-o", svg, wmf], timeout=60)
    with open(svg, encoding="utf-8", errors="replace") as f:
        e2e.check("<text" in f.read(), "libwmf's SVG holds no text element for the glyph")

    identified = s.run(["identify", "-format", "%m %w %h %z %[type]", bmp]).stdout.decode()
    fmt, width, height, depth, kind = identified.split()
    e2e.check(fmt in ("BMP", "BMP3") and (int(width), int(height)) == (SIZE, SIZE),
              "ImageMagick sees %s" % identified)
    e2e.check(depth == "1" and kind == "Bilevel", "a black symbol's BMP is %s" % identified)
    with open(bmp, "rb") as f:
        data = f.read()
    row = (SIZE + 31) // 32 * 4
    e2e.check(len(data) == 14 + 48 + row * SIZE, "the BMP is %d bytes" % len(data))
    e2e.check(e2e.dark_pixels(s, bmp) > 100, "the BMP shows no glyph")

    # Any other colour: 24 bits per pixel, no colour table.
    app.click("DFSColorButton1")
    time.sleep(0.5)
    app.key("Right", "Return")
    time.sleep(0.3)
    colour_bmp = s.path("colour.bmp")
    e2e.save_through_dialogs(s, app, e2e.file_menu_item("Save Symbol as BMP"), colour_bmp)
    identified = s.run(["identify", "-format", "%w %h %z %[type] %[colorspace]",
                        colour_bmp]).stdout.decode()
    width, height, depth, kind, space = identified.split()
    e2e.check((int(width), int(height), depth, space) == (SIZE, SIZE, "8", "sRGB") and
              kind in ("TrueColor", "Palette", "Bilevel", "Grayscale"),
              "a coloured symbol's BMP is %s" % identified)
    with open(colour_bmp, "rb") as f:
        data = f.read()
    bits, = struct.unpack("<H", data[28:30])
    row = (SIZE * 24 + 31) // 32 * 4
    e2e.check(bits == 24 and len(data) == 54 + row * SIZE,
              "the coloured BMP has %d bits per pixel and %d bytes" % (bits, len(data)))
    e2e.check(e2e.dark_pixels(s, colour_bmp) > 100, "the coloured BMP shows no glyph")

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
