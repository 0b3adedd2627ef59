"""The RTF of every Wingdings character as LibreOffice reads it: each of the 224 codes must come
in as the font's own glyph (U+F000 plus the code, or the code itself), never as a Windows-1252
character such as U+0178 for code 159. LibreOffice gets all 224 in one document: the companion
writes each symbol's RTF, and since the 224 differ only in their paragraph, the paragraphs are
set one after another behind the font and colour tables they share, in one conversion."""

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


def test(s):
    s.start_x(wm=False)  # the companion runs on the display, as the window does
    head = None
    paragraphs = []
    for code in CODES:
        rtf = s.cli("rtf", "--font", "Wingdings", "--code", code)
        at = rtf.index(b"\\margb1440") + len(b"\\margb1440")
        e2e.check(head is None or rtf[:at] == head, "code %d has other tables" % code)
        head = rtf[:at]
        e2e.check(rtf.endswith(b"}\r\n}"), "code %d: the RTF ends in %r" % (code, rtf[-8:]))
        paragraphs.append(rtf[at:-3])
    e2e.check(b"{\\f1\\fnil\\charset0\\fcharset2 Wingdings;}" in head,
              "the font table does not name the symbol character set: %r" % head)
    document = s.path("wingdings.rtf")
    with open(document, "wb") as f:
        f.write(head + b"\\par".join(paragraphs) + b"\r\n}")

    odt = e2e.libreoffice_convert(s, document, "odt")
    with zipfile.ZipFile(odt) as archive:
        root = ElementTree.fromstring(archive.read("content.xml"))
    read = [paragraph_text(p) for p in root.iter("{%s}p" % TEXT)]
    e2e.check(len(read) == len(CODES), "LibreOffice read %d paragraphs" % len(read))
    wrong = []
    for code, text in zip(CODES, read):
        if text not in (chr(0xF000 + code), chr(code)):
            wrong.append("%d: %s" % (code, " ".join("U+%04X" % ord(c) for c in text) or "none"))
    e2e.check(not wrong, "LibreOffice read other characters for %d codes: %s" % (
        len(wrong), "; ".join(wrong)))
    fonts = {props.get("font") for _, props in e2e.odt_runs(odt)}
    e2e.check(fonts == {"Wingdings"}, "LibreOffice set the symbols in %s" % fonts)


if __name__ == "__main__":
    e2e.main(test)
