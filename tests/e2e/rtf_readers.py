"""The RTF of every Wingdings character as LibreOffice reads it: each of the 224 codes must come
in as the font's own glyph (U+F000 plus the code, or the code itself), never as a Windows-1252
character such as U+0178 for code 159. LibreOffice gets all 224 in one document: the companion
writes each symbol's RTF, and since the 224 differ only in their paragraph, the paragraphs are
set one after another behind the font and colour tables they share, in one conversion.

URW's symbol fonts (D050000L, Standard Symbols PS) map their codes through a Unicode cmap: every
code the font has a glyph for must be drawn from that font, which the fonts of the PDF
LibreOffice prints it to show. In the symbol character set LibreOffice draws a third of them in
other fonts (OpenSymbol, Marlett); their RTF therefore names no character set and writes the
codes from 128 on as \\uN, the character the font's cmap maps to the code's glyph."""

import concurrent.futures
import os
import re
import zipfile
import xml.etree.ElementTree as ElementTree

import e2e

CODES = range(32, 256)
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"


def paragraph_text(paragraph):
    """The characters of an ODF paragraph, runs of spaces (text:s) included."""
    out = []

    def walk(element):
        if element.text:
            out.append(element.text)
        for child in element:
            if child.tag == "{%s}s" % TEXT:
                out.append(" " * int(child.get("{%s}c" % TEXT, "1")))
            elif child.tag == "{%s}tab" % TEXT:
                out.append("\t")
            else:
                walk(child)
            if child.tail:
                out.append(child.tail)

    walk(paragraph)
    return "".join(out)


def codes_with_glyphs(s, family):
    """The codes the companion's sheet writes a picture of: those the font has a glyph for."""
    folder = s.path("sheet-" + family.replace(" ", "_"))
    s.cli("sheet", "--font", family, "--format", "svg", "--pixels", 25, "-o", folder)
    return sorted(int(re.search(r"-(\d{3})\.svg$", name).group(1)) for name in os.listdir(folder))


def check_font(s, family, codes, pdf_face=None):
    head = None
    paragraphs = []
    # One companion per code, several at a time: a sanitizer build starts each slowly.
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        documents = list(pool.map(lambda code: s.cli("rtf", "--font", family, "--code", code),
                                  codes))
    for code, rtf in zip(codes, documents):
        at = rtf.index(b"\\margb1440") + len(b"\\margb1440")
        e2e.check(head is None or rtf[:at] == head, "code %d has other tables" % code)
        head = rtf[:at]
        e2e.check(rtf.endswith(b"}\r\n}"), "code %d: the RTF ends in %r" % (code, rtf[-8:]))
        paragraphs.append(rtf[at:-3])
    charset = b"" if pdf_face else b"\\fcharset2"
    entry = b"{\\f1\\fnil\\charset0" + charset + b" " + family.encode() + b";}"
    e2e.check(entry in head, "the font table does not name the symbol character set: %r" % head)
    document = s.path(family.replace(" ", "_") + ".rtf")
    with open(document, "wb") as f:
        f.write(head + b"\\par".join(paragraphs) + b"\r\n}")

    odt = e2e.libreoffice_convert(s, document, "odt")
    with zipfile.ZipFile(odt) as archive:
        root = ElementTree.fromstring(archive.read("content.xml"))
    read = [paragraph_text(p) for p in root.iter("{%s}p" % TEXT)]
    e2e.check(len(read) == len(codes), "LibreOffice read %d paragraphs" % len(read))
    wrong = []
    for code, text in zip(codes, read):
        if text not in (chr(0xF000 + code), chr(code)):
            wrong.append("%d: %s" % (code, " ".join("U+%04X" % ord(c) for c in text) or "none"))
    e2e.check(not wrong, "%s: LibreOffice read other characters for %d codes: %s" % (
        family, len(wrong), "; ".join(wrong)))
    fonts = {props.get("font") for _, props in e2e.odt_runs(odt)}
    e2e.check(fonts == {family}, "LibreOffice set the symbols in %s" % fonts)
    if pdf_face:
        pdf = e2e.libreoffice_convert(s, document, "pdf:writer_pdf_Export")
        faces = set(re.findall(r"^\w+\+(\S+)", s.run(["pdffonts", pdf]).stdout.decode(), re.M))
        e2e.check(faces == {pdf_face}, "%s: LibreOffice drew the codes in %s" % (family, faces))


def test(s):
    s.start_x(wm=False)  # the companion runs on the display, as the window does
    check_font(s, "Wingdings", CODES)
    for family, face in (("D050000L", "D050000L"), ("Standard Symbols PS", "StandardSymbolsPS")):
        codes = codes_with_glyphs(s, family)
        e2e.check(len(codes) > 150, "%s has glyphs for %d codes" % (family, len(codes)))
        check_font(s, family, codes, face)


if __name__ == "__main__":
    e2e.main(test)
