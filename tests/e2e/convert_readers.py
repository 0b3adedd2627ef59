"""`glyphwell-cli convert` judged by independent readers. The hand-made fixtures of
tests/data/convert (DOCX, ODT, RTF, HTML) and the documents LibreOffice makes from them are
converted; then LibreOffice (through UNO, package repair off) and pandoc must read the Unicode
characters and no private-use symbol codes, python-docx must see only the runs' fonts changed,
Python's zipfile must find every other entry as it was stored, and a document without symbol
fonts must come out byte for byte."""

import json
import os
import shutil
import subprocess
import sys
import zipfile
import xml.etree.ElementTree as ElementTree

import e2e

HERE = os.path.dirname(os.path.abspath(__file__))
SYMBOL_FONTS = {"Wingdings", "Wingdings 2", "Wingdings 3", "Webdings", "Symbol"}

# What each hand-made fixture's converted text holds: in the body (every reader), and in the
# headers, footers and notes (LibreOffice's reading).
BODY = {
    "docx": "\u2713\u263a\U0001f5f8\U0001f5f9\U0001f846",
    "odt": "\u2713\u263a\U0001f589\U0001f5f9",
    "rtf": "\u2713\u263a\u26ab\U0001f846\u03c0",
    "html": "\u2713\u263a\U0001f5f8\u03c0\u03b1",
}
AROUND = {
    "docx": "\U0001f575\u03c0\u261e",
    "odt": "\U0001f575",
    "rtf": "\u263a",
    "html": "",
}
CHANGED_DOCX_PARTS = {"word/document.xml", "word/numbering.xml", "word/header1.xml",
                      "word/footer1.xml", "word/footnotes.xml", "word/comments.xml"}


def pack(folder, out, first):
    with zipfile.ZipFile(out, "w") as archive:
        names = []
        for root, _, files in os.walk(folder):
            names += [os.path.relpath(os.path.join(root, f), folder) for f in files]
        names.sort(key=lambda n: (n != first, n))
        for name in names:
            method = zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED
            archive.write(os.path.join(folder, name), name, compress_type=method)
    return out


def private_use(text):
    """The symbol codes a reader still sees, but Marlett's "a", which has no equivalent and is
    left in its font (readers show a symbol-font character as U+F000 plus its code)."""
    return sorted({"U+%04X" % ord(c) for c in text if 0xF020 <= ord(c) <= 0xF0FF and c != "\uf061"})


def missing(expected, text):
    return ["U+%04X" % ord(c) for c in expected if c not in text]


def convert(s, source, target, *extra, env=None):
    env = dict(env or s.env)
    env["QT_QPA_PLATFORM"] = "offscreen"  # a terminal's companion, no display needed
    result = s.run([s.args.cli, "convert", source, "-o", target] + list(extra), check_rc=False,
                   env=env)
    return result.returncode, result.stderr.decode(errors="replace")


def libreoffice_texts(s, paths):
    env = dict(s.env)
    result = s.run([python_with("uno"), os.path.join(HERE, "lo_load_documents.py"),
                    s.path("uno-profile")] + paths, timeout=180, env=env)
    read = {}
    for line in result.stdout.decode().splitlines():
        entry = json.loads(line)
        read[entry["path"]] = entry
    return read


def pandoc_text(s, path, kind):
    if not shutil.which("pandoc"):
        raise e2e.Skip("pandoc is not installed")
    return s.run(["pandoc", "-f", kind, "-t", "plain", path], timeout=60).stdout.decode()


def pandoc_readable(characters, kind):
    """pandoc's RTF reader (2.17) takes each half of a surrogate pair for a character of its own,
    so in RTF it is asked only for the characters of the Basic Multilingual Plane."""
    return "".join(c for c in characters if kind != "rtf" or ord(c) < 0x10000)


def stored_data(path, info):
    """An entry's data as stored (compressed, when it is). The local header before it is not
    compared: libzip writes it afresh, with the sizes in it rather than in a data descriptor
    after the data, and with the UTF-8 flag only for names beyond ASCII."""
    with open(path, "rb") as f:
        f.seek(info.header_offset)
        header = f.read(30)
        name_length = int.from_bytes(header[26:28], "little")
        extra_length = int.from_bytes(header[28:30], "little")
        f.seek(name_length + extra_length, os.SEEK_CUR)
        return f.read(info.compress_size)


def check_entries(before, after, changed):
    """Every entry not converted is stored as it was; the order and names are the same."""
    with zipfile.ZipFile(before) as a, zipfile.ZipFile(after) as b:
        e2e.check([i.filename for i in a.infolist()] == [i.filename for i in b.infolist()],
                  "the entries' names or order changed in %s" % after)
        for x, y in zip(a.infolist(), b.infolist()):
            for field in ("compress_type", "date_time", "extra", "external_attr", "comment",
                          "create_system") + (() if x.filename in changed else (
                              "CRC", "compress_size", "file_size")):
                e2e.check(getattr(x, field) == getattr(y, field), "%s: %s changed in %s" % (
                    x.filename, field, after))
            if x.filename in changed:
                e2e.check(a.read(x) != b.read(y), "%s was not converted" % x.filename)
            else:
                e2e.check(stored_data(before, x) == stored_data(after, y),
                          "%s is not stored as it was in %s" % (x.filename, after))


DOCX_RUNS = """
import json, sys
import docx
document = docx.Document(sys.argv[1])
paragraphs = list(document.paragraphs)
for section in document.sections:
    paragraphs += section.header.paragraphs + section.footer.paragraphs
print(json.dumps([[(run.text, run.font.name, run.bold, run.italic,
                    run.style.name if run.style else None) for run in paragraph.runs]
                  for paragraph in paragraphs]))
"""


def python_with(module):
    """A Python that has the module: this one, or the system's (Debian's python3-docx and
    python3-uno are the system's)."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and shutil.which(candidate) and subprocess.run(
                [candidate, "-c", "import " + module], capture_output=True).returncode == 0:
            return candidate
    raise e2e.Skip("no Python with the module %s" % module)


def docx_runs(s, path):
    """python-docx's runs of each paragraph (body, headers, footers): text, font, bold, italic,
    character style."""
    result = s.run([python_with("docx"), "-c", DOCX_RUNS, path], timeout=60)
    return [[tuple(run) for run in paragraph] for paragraph in json.loads(result.stdout)]


def check_docx_runs(s, before, after, font):
    """python-docx sees the same runs with the same properties; a converted run has new text
    in the one font, everything else is as it was."""
    old, new = docx_runs(s, before), docx_runs(s, after)
    e2e.check(len(old) == len(new), "python-docx reads %d paragraphs, not %d" % (len(new), len(old)))
    converted = 0
    for number, (a, b) in enumerate(zip(old, new), 1):
        e2e.check(len(a) == len(b), "paragraph %d: %d runs became %d" % (number, len(a), len(b)))
        for x, y in zip(a, b):
            e2e.check(x[2:] == y[2:], "paragraph %d: run %r changed more than its font: %r" % (
                number, x, y))
            if x[0] == y[0]:
                e2e.check(x[1] == y[1], "paragraph %d: the font of %r changed" % (number, x[0]))
            else:
                converted += 1
                e2e.check(y[1] == font, "paragraph %d: %r is in %r, not %r" % (
                    number, y[0], y[1], font))
    e2e.check(converted >= 5, "python-docx saw only %d converted runs" % converted)


def odt_bullets(path):
    q = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
    chars = []
    with zipfile.ZipFile(path) as archive:
        for part in ("content.xml", "styles.xml"):
            root = ElementTree.fromstring(archive.read(part))
            chars += [e.get(q + "bullet-char") for e in root.iter(q + "list-level-style-bullet")]
    return chars


def odt_text(path):
    """Every character of an ODT's text, its headers, notes and comments included."""
    q = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
    text = []
    with zipfile.ZipFile(path) as archive:
        for part in ("content.xml", "styles.xml"):
            root = ElementTree.fromstring(archive.read(part))
            for paragraph in list(root.iter(q + "p")) + list(root.iter(q + "h")):
                text.append("".join(paragraph.itertext()))
    return "\n".join(text)


def test(s):
    data = os.path.join(s.args.source, "tests", "data", "convert")
    hand = {
        "docx": pack(os.path.join(data, "docx-symbols"), s.path("hand.docx"), "[Content_Types].xml"),
        "odt": pack(os.path.join(data, "odt-symbols"), s.path("hand.odt"), "mimetype"),
        "rtf": os.path.join(data, "symbols.rtf"),
        "html": os.path.join(data, "symbols.html"),
    }
    converted = {}
    for kind, source in hand.items():
        target = s.path("hand-unicode." + kind)
        status, report = convert(s, source, target)
        # Marlett's "a" has no equivalent: it is left, and said so.
        e2e.check(status == (0 if kind == "odt" else 3), "%s: exit status %d\n%s" % (
            kind, status, report))
        e2e.check(kind == "odt" or "left: Marlett 0x61" in report, "%s: %s" % (kind, report))
        converted[kind] = target

    # LibreOffice's own documents made from the fixtures: what real files look like.
    made = {}
    for kind, source, to in (("docx", hand["docx"], "odt"), ("docx", hand["docx"], "rtf"),
                             ("odt", hand["odt"], "docx"), ("rtf", hand["rtf"], "docx"),
                             ("rtf", hand["rtf"], "odt")):
        copy = s.path("lo-from-%s.%s" % (kind, kind))
        shutil.copyfile(source, copy)
        lo_made = e2e.libreoffice_convert(s, copy, to)
        kept = s.path("lo-%s-from-%s.%s" % (to, kind, to))
        shutil.move(lo_made, kept)
        target = s.path("lo-%s-from-%s-unicode.%s" % (to, kind, to))
        status, report = convert(s, kept, target)
        e2e.check(status in (0, 3) and "characters converted" in report and
                  not report.startswith("0 characters"), "%s: %d %s" % (kept, status, report))
        made[target] = (kind, to, kept)

    # LibreOffice 7.4 goes down loading a document with a comment through UNO while hidden; the
    # ones made from the hand DOCX, which has one, are read through their conversion to ODT.
    commented = [converted["docx"]] + [t for t, (kind, _, _) in made.items() if kind == "docx"]
    read = libreoffice_texts(s, [t for t in list(converted.values()) + list(made)
                                 if t not in commented])
    for target in commented:
        read[target] = {"text": odt_text(e2e.libreoffice_convert(s, target, "odt"))}
    as_odt = e2e.libreoffice_convert(s, converted["docx"], "odt")
    for kind, target in converted.items():
        entry = read.get(target, {})
        e2e.check("error" not in entry and "text" in entry,
                  "LibreOffice did not load %s: %s" % (target, entry.get("error")))
        text = entry["text"].replace("\ufe0e", "")
        if kind == "docx":
            e2e.check("\U0001f5f6" in text, "LibreOffice does not read the comment's symbol")
        e2e.check(not missing(BODY[kind] + AROUND[kind], text),
                  "LibreOffice does not read %s in %s: %r" % (
                      missing(BODY[kind] + AROUND[kind], text), target, text))
        e2e.check(not private_use(text), "LibreOffice reads %s in %s" % (private_use(text), target))
        seen = pandoc_text(s, target, kind).replace("\ufe0e", "")
        e2e.check(not missing(pandoc_readable(BODY[kind], kind), seen),
                  "pandoc does not read %s in %s: %r" % (
                      missing(pandoc_readable(BODY[kind], kind), seen), target, seen))
        e2e.check(not private_use(seen), "pandoc reads %s in %s" % (private_use(seen), target))
    for target, (kind, to, kept) in made.items():
        entry = read.get(target, {})
        e2e.check("error" not in entry and "text" in entry,
                  "LibreOffice did not load %s: %s" % (target, entry.get("error")))
        text = entry["text"].replace("\ufe0e", "")
        # The characters of the body survive LibreOffice's writing and our conversion.
        expected = "\u2713\u263a"
        e2e.check(not missing(expected, text), "LibreOffice does not read %s in %s: %r" % (
            missing(expected, text), target, text))
        e2e.check(not private_use(text), "LibreOffice reads %s in %s" % (private_use(text), target))
        seen = pandoc_text(s, target, to).replace("\ufe0e", "")
        e2e.check(not missing(pandoc_readable(expected, to), seen), "pandoc does not read %s in %s: %r" % (
            missing(expected, seen), target, seen))
        if to in ("docx", "odt"):
            with zipfile.ZipFile(kept) as a, zipfile.ZipFile(target) as b:
                changed = {i.filename for i in a.infolist() if a.read(i) != b.read(i.filename)}
            check_entries(kept, target, changed)
            e2e.check(changed and changed <= {"content.xml", "styles.xml", "word/document.xml",
                                              "word/numbering.xml", "word/header1.xml",
                                              "word/footer1.xml", "word/footnotes.xml",
                                              "word/comments.xml", "word/endnotes.xml"},
                      "%s: these entries changed: %s" % (target, sorted(changed)))

    # The hand DOCX: python-docx's runs, the zip's entries, LibreOffice's list bullets.
    forced = s.path("forced.docx")
    status, _ = convert(s, hand["docx"], forced, "--font", "Symbola")
    check_docx_runs(s, hand["docx"], forced, "Symbola")
    check_entries(hand["docx"], converted["docx"], CHANGED_DOCX_PARTS)
    check_entries(hand["odt"], converted["odt"], {"content.xml", "styles.xml"})
    with zipfile.ZipFile(converted["odt"]) as archive:
        first = archive.infolist()[0]
        e2e.check(first.filename == "mimetype" and first.compress_type == zipfile.ZIP_STORED,
                  "the ODT's first entry is %s, method %d" % (first.filename, first.compress_type))
    bullets = odt_bullets(as_odt)
    e2e.check("\u2022" in bullets and "\u2b9a" in bullets and not private_use("".join(
        b for b in bullets if b)), "LibreOffice reads the DOCX's bullets as %r" % bullets)
    e2e.check("\u2022" in odt_bullets(converted["odt"]), "the ODT's bullet was not converted")
    # An RTF list table's bullets (Word's and LibreOffice's way of writing lists).
    status, report = convert(s, os.path.join(data, "list-table.rtf"), s.path("list-table.rtf"))
    bullets = odt_bullets(e2e.libreoffice_convert(s, s.path("list-table.rtf"), "odt"))
    e2e.check(status == 0 and "\u2022" in bullets and "\u25aa" in bullets,
              "LibreOffice reads the RTF list's bullets as %r (%d %s)" % (bullets, status, report))

    # Documents without a symbol font come out byte for byte, and the report says so.
    plain = [pack(os.path.join(data, "docx-plain"), s.path("plain.docx"), "[Content_Types].xml"),
             pack(os.path.join(data, "odt-plain"), s.path("plain.odt"), "mimetype"),
             os.path.join(data, "plain.rtf"), os.path.join(data, "plain.html")]
    for source in plain:
        target = s.path("plain-unicode" + os.path.splitext(source)[1])
        status, report = convert(s, source, target)
        e2e.check(status == 0 and "the document is unchanged" in report, "%s: %d %s" % (
            source, status, report))
        with open(source, "rb") as a, open(target, "rb") as b:
            e2e.check(a.read() == b.read(), "%s did not come out byte for byte" % source)

    # The companion's statuses: a usage error, a damaged file, the JSON report.
    status, report = convert(s, hand["docx"], s.path("x.docx"), "--report", "yaml")
    e2e.check(status == 2, "an unknown report form gave %d: %s" % (status, report))
    damaged = s.path("damaged.docx")
    with open(hand["docx"], "rb") as f, open(damaged, "wb") as g:
        g.write(f.read()[:300])
    status, report = convert(s, damaged, s.path("damaged-unicode.docx"))
    e2e.check(status == 1 and damaged + " is not a valid DOCX file: " in report and
              not os.path.exists(s.path("damaged-unicode.docx")), "%d %s" % (status, report))
    status, report = convert(s, hand["rtf"], s.path("j.rtf"), "--report", "json")
    parsed = json.loads(report)
    e2e.check(status == 3 and parsed["format"] == "RTF" and parsed["left"][0]["font"] == "Marlett",
              "the JSON report: %s" % report)

    # With the system's own fontconfig, the fonts chosen are installed ones that cover them.
    system = dict(s.env)
    system.pop("FONTCONFIG_FILE")
    status, report = convert(s, hand["html"], s.path("system.html"), "--report", "json", env=system)
    installed = s.run(["fc-list", ":", "family"], env=system).stdout.decode()
    families = {name.strip() for line in installed.splitlines() for name in line.split(",")}
    for entry in json.loads(report)["converted"]:
        e2e.check(entry["newFont"] in families, "%s is not installed" % entry["newFont"])


if __name__ == "__main__":
    e2e.main(test)
