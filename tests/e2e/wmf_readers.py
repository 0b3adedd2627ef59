"""The placeable WMF and the EMF saved at a chosen size as LibreOffice reads them. LibreOffice sizes a WMF by its window extent, read
as hundredths of a millimetre, not by the placeable header's box: the files saved at 25, 105 and
315 pixels must come in at the sizes their boxes give (LibreOffice never makes a WMF smaller
than one inch: the 25-pixel one, under an inch, comes in scaled up to an inch in its own
proportions). And a symbol font's
codes 128 to 159 must come out as the font's own glyphs, not as Windows-1252 letters drawn in
another font. The EMF names a symbol font's character set, so that a LibreOffice without
Wingdings draws its symbols in OpenSymbol rather than Latin letters."""

import os
import re
import shutil
import struct
import subprocess
import sys

import e2e

SIZES = (25, 105, 315)
ONE_INCH = 2540  # hundredths of a millimetre; LibreOffice's smallest WMF


def uno_python():
    """A Python that has LibreOffice's UNO bridge: this one, or the system's."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and shutil.which(candidate) and subprocess.run(
                [candidate, "-c", "import uno"], capture_output=True).returncode == 0:
            return candidate
    raise e2e.Skip("no Python with LibreOffice's UNO bridge (python3-uno)")


def window_extent(data):
    """(width, height) of the SETWINDOWEXT record of a placeable WMF."""
    at = 22 + 18
    while at + 6 <= len(data):
        words, function = struct.unpack("<IH", data[at:at + 6])
        if function == 0x020C:
            height, width = struct.unpack("<hh", data[at + 6:at + 10])
            return width, height
        e2e.check(words >= 3, "a WMF record of %d words" % words)
        at += words * 2
    raise e2e.Failure("the WMF sets no window extent")


def check_sizes(s):
    if not shutil.which("soffice"):
        raise e2e.Skip("LibreOffice (soffice) is not installed")
    python = uno_python()
    boxes = {}
    paths = []
    for size in SIZES:
        path = s.path("symbol-%d.wmf" % size)
        s.cli("wmf", "--font", "Wingdings", "--code", 108, "--pixels", size, "-o", path)
        with open(path, "rb") as f:
            data = f.read()
        box = struct.unpack("<HH", data[10:14])
        e2e.check(window_extent(data) == box, "%d px: window extent %s, box %s" % (
            size, window_extent(data), box))
        boxes[path] = box
        paths.append(path)
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lo_graphic_sizes.py")
    out = s.run([python, script, s.path("lo-uno-profile")] + paths, timeout=120).stdout.decode()
    read = {}
    for line in out.splitlines():
        path, width, height = line.rsplit(" ", 2)
        read[path] = (int(width), int(height))
    for size, path in zip(SIZES, paths):
        box = boxes[path]
        # Under an inch, LibreOffice scales the picture up until its longer side is an inch.
        scale = 1 if max(box) >= ONE_INCH else ONE_INCH / max(box)
        want = tuple(round(side * scale) for side in box)
        got = read.get(path)
        e2e.check(got and all(abs(g - w) <= 1 for g, w in zip(got, want)),
                  "%d px (box %s): LibreOffice reads %s, want %s" % (size, box, got, want))
    small, middle, large = (read[p][0] for p in paths)
    e2e.check(abs(large / middle - 3) < 0.01, "315 px is %.3f times 105 px in LibreOffice" % (
        large / middle))


def wmf_with_code(data, code):
    """The placeable WMF with the code of its one META_EXTTEXTOUT record replaced."""
    data = bytearray(data)
    at = 22 + 18
    while at + 6 <= len(data):
        words, function = struct.unpack("<IH", data[at:at + 6])
        if function == 0x0A32:
            data[at + 14] = code
            return bytes(data)
        e2e.check(words >= 3, "a WMF record of %d words" % words)
        at += words * 2
    raise e2e.Failure("the WMF draws no text")


def check_emf_sizes(s):
    """EMFs saved at 105 and 315 pixels come into LibreOffice at the sizes their frames give
    (hundredths of a millimetre), and the symbol fills each alike: drawn at one size, the two
    pictures are the same."""
    python = uno_python()
    frames = {}
    for size in (105, 315):
        path = s.path("symbol-%d.emf" % size)
        s.cli("emf", "--font", "Wingdings", "--code", 108, "--pixels", size, "-o", path)
        with open(path, "rb") as f:
            left, top, right, bottom = struct.unpack("<4i", f.read()[24:40])
        frames[path] = (right - left, bottom - top)
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lo_graphic_sizes.py")
    out = s.run([python, script, s.path("lo-uno-profile-emf")] + list(frames),
                timeout=120).stdout.decode()
    read = {}
    for line in out.splitlines():
        path, width, height = line.rsplit(" ", 2)
        read[path] = (int(width), int(height))
    for path, frame in frames.items():
        got = read.get(path)
        e2e.check(got and all(abs(g - w) <= 1 for g, w in zip(got, frame)),
                  "%s (frame %s): LibreOffice reads %s" % (path, frame, got))
    middle, large = (read[p][0] for p in frames)
    e2e.check(abs(large / middle - 3) < 0.01, "the 315 px EMF is %.3f times the 105 px one in "
              "LibreOffice" % (large / middle))
    dark = [e2e.libreoffice_draw_picture(s, path)[0] for path in frames]
    e2e.check(dark[0] > 100 and 0.8 < dark[1] / dark[0] < 1.25,
              "drawn at one size, the 105 and 315 px EMFs have %s dark pixels" % dark)


def check_upper_codes(s):
    """Codes 128 to 159 of Wingdings, each a WMF, drawn by LibreOffice in one document."""
    codes = range(128, 160)
    picts = []
    # The test fonts' Wingdings (Wine's) has glyphs for 158 and 159 only, and the companion
    # writes no picture of a code without one: the others are 158's with the code changed, as
    # a copy of Wingdings that has them writes them.
    source = s.path("wingdings-158.wmf")
    s.cli("wmf", "--font", "Wingdings", "--code", 158, "--pixels", 105, "-o", source)
    with open(source, "rb") as f:
        wmf158 = f.read()
    for code in codes:
        body = wmf_with_code(wmf158, code)[22:]  # RTF carries it without its placeable header
        picts.append("{\\pict\\wmetafile8\\picw2778\\pich2778\\picwgoal1440\\pichgoal1440 %s}"
                     % body.hex())
    rtf = s.path("upper-codes.rtf")
    with open(rtf, "w") as f:
        f.write("{\\rtf1\\ansi %s}" % "".join(picts))
    pdf = e2e.libreoffice_convert(s, rtf, "pdf:writer_pdf_Export")
    text = s.run(["pdftotext", "-raw", pdf, "-"]).stdout.decode("utf-8")
    drawn = [c for c in text if not c.isspace()]
    wanted = [chr(0xF000 + code) for code in codes]
    e2e.check(drawn == wanted, "LibreOffice drew %s for Wingdings 128 to 159" % (
        " ".join("U+%04X" % ord(c) for c in drawn)))
    fonts = s.run(["pdffonts", pdf]).stdout.decode()
    faces = re.findall(r"^\w+\+(\S+)", fonts, re.M)
    e2e.check(faces and all("Wingdings" in face for face in faces),
              "LibreOffice drew the symbols in %s" % faces)


def emf_with_character(data, character):
    """The EMF with the character of its one EXTTEXTOUTW record replaced."""
    data = bytearray(data)
    at = 0
    while at + 8 <= len(data):
        kind, size = struct.unpack("<II", data[at:at + 8])
        if kind == 84:  # EMR_EXTTEXTOUTW: the string's offset is at 8 + 40 of the record
            offset = struct.unpack("<I", data[at + 48:at + 52])[0]
            data[at + offset:at + offset + 2] = struct.pack("<H", character)
            return bytes(data)
        e2e.check(size >= 8, "an EMF record of %d bytes" % size)
        at += size
    raise e2e.Failure("the EMF draws no text")


def check_emf_symbols(s):
    """Wingdings 74 (the smiley) and 161 (the ring) from our EMF, read by a LibreOffice on the
    system's own fonts, where fontconfig has no Wingdings: it must draw them as symbols (in
    OpenSymbol, which stands in for Wingdings) and never as the letters J and the inverted
    exclamation mark of the same codes in a text font. The test fonts' Wingdings lacks 74, so
    its EMF is the one of 161 with the code changed, as a copy of Wingdings that has it writes."""
    ring = s.path("wingdings-161.emf")
    s.cli("emf", "--font", "Wingdings", "--code", 161, "-o", ring)
    with open(ring, "rb") as f:
        data = f.read()
    pictures = []
    for code in (74, 161):
        path = s.path("drawn-%d.emf" % code)
        with open(path, "wb") as f:
            f.write(emf_with_character(data, code))
        pictures.append("{\\pict\\emfblip\\picwgoal1440\\pichgoal1440 %s}"
                        % emf_with_character(data, code).hex())
    rtf = s.path("emf-symbols.rtf")
    with open(rtf, "w") as f:
        f.write("{\\rtf1\\ansi %s}" % " ".join(pictures))
    system_fonts = dict(s.env)
    system_fonts.pop("FONTCONFIG_FILE")
    saved, s.env = s.env, system_fonts
    try:
        pdf = e2e.libreoffice_convert(s, rtf, "pdf:writer_pdf_Export")
    finally:
        s.env = saved
    fonts = s.run(["pdffonts", pdf]).stdout.decode()
    faces = re.findall(r"^\w+\+(\S+)", fonts, re.M)
    e2e.check(any("OpenSymbol" in face or "Wingdings" in face for face in faces),
              "LibreOffice drew the symbols in %s, neither OpenSymbol nor Wingdings" % faces)
    # The page's own paragraph is in the default Liberation Serif; the letters would come in
    # the fallback sans (DejaVu Sans or Liberation Sans).
    latin = [face for face in faces if "Sans" in face]
    e2e.check(not latin, "LibreOffice drew letters in %s for Wingdings 74 and 161" % latin)


def test(s):
    s.start_x(wm=False)  # the companion measures on the display, as the window does
    check_sizes(s)
    check_emf_sizes(s)
    check_upper_codes(s)
    check_emf_symbols(s)


if __name__ == "__main__":
    e2e.main(test)
