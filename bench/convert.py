#!/usr/bin/env python3
"""Document conversion benchmark: `glyphwell-cli convert` on generated DOCX files, beside the
time pandoc and LibreOffice take to read the same files.

- text.docx: a document.xml of about 5 MB (words in Liberation Serif) with 10,000 symbol
  characters (Wingdings and Symbol runs, and w:sym elements);
- images-10.docx and images-50.docx: a short text with 10 and 50 MB of pictures (random bytes,
  stored as a camera's JPEGs would be), to show that the time and the memory of the pictures'
  copying do not grow with their size.

Each figure is the median of the rounds, in milliseconds, with the peak resident memory of the
companion in MB (the pages of the mapped output count there) and the most anonymous memory (its
own heap) it was seen to hold. "start" is the companion converting a one-paragraph RTF: its own start-up, which
every other figure includes.

    bench/convert.py --build build [--rounds 5]
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import tempfile
import time
import zipfile

TYPES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Types xmlns="http://schemas.'
         'openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="'
         'application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" '
         'ContentType="application/xml"/><Default Extension="jpeg" ContentType="image/jpeg"/>'
         '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-'
         'officedocument.wordprocessingml.document.main+xml"/></Types>')
RELS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Relationships xmlns="http://'
        'schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="'
        'http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="word/document.xml"/></Relationships>')
WORDS = ("the quick brown fox jumps over lazy dog symbol font character unicode document "
         "paragraph bullet tick arrow check box letter report meeting budget plan").split()


def document_xml(target_bytes, symbols):
    rng = random.Random(7)
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document xmlns:w="http://'
           'schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>']
    size = len(out[0])
    paragraphs = []
    while size < target_bytes:
        text = " ".join(rng.choice(WORDS) for _ in range(rng.randint(8, 40)))
        p = ('<w:p><w:pPr><w:spacing w:after="%d"/></w:pPr><w:r><w:rPr><w:rFonts w:ascii="'
             'Liberation Serif" w:hAnsi="Liberation Serif"/><w:sz w:val="%d"/></w:rPr><w:t '
             'xml:space="preserve">%s </w:t></w:r>' % (rng.randint(0, 240), rng.randint(18, 28), text))
        paragraphs.append(p)
        size += len(p) + 6
    every = max(1, len(paragraphs) // symbols)
    placed = 0
    for i, p in enumerate(paragraphs):
        if i % every == 0 and placed < symbols:
            kind = placed % 3
            if kind == 0:
                p += '<w:r><w:sym w:font="Wingdings" w:char="F0FC"/></w:r>'
            elif kind == 1:
                p += ('<w:r><w:rPr><w:rFonts w:ascii="Wingdings" w:hAnsi="Wingdings"/></w:rPr>'
                      '<w:t>&#xF0%02X;</w:t></w:r>' % rng.choice([0x4A, 0xD8, 0xA7, 0x6C]))
            else:
                p += ('<w:r><w:rPr><w:rFonts w:ascii="Symbol" w:hAnsi="Symbol"/></w:rPr>'
                      '<w:t>%s</w:t></w:r>' % rng.choice("abgdpqs"))
            placed += 1
        out.append(p + "</w:p>")
    out.append("</w:body></w:document>")
    return "".join(out), placed


def write_docx(path, document, pictures=()):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("[Content_Types].xml", TYPES)
        archive.writestr("_rels/.rels", RELS)
        archive.writestr("word/document.xml", document)
        for i, size in enumerate(pictures, 1):
            with open("/dev/urandom", "rb") as noise:
                archive.writestr(zipfile.ZipInfo("word/media/image%d.jpeg" % i), noise.read(size),
                                 compress_type=zipfile.ZIP_STORED)


def anonymous_kb(pid):
    """The process's resident anonymous memory (its heap and stacks, not mapped files), in kB."""
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("RssAnon:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def timed(argv, env):
    """Wall time in ms, the child's peak resident memory in MB, and the most anonymous memory
    it was seen to hold (sampled every millisecond), in MB."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    anonymous = 0
    while True:
        pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            break
        anonymous = max(anonymous, anonymous_kb(proc.pid))
        time.sleep(0.001)
    elapsed = (time.perf_counter() - start) * 1000
    if os.waitstatus_to_exitcode(status) not in (0, 3):
        raise SystemExit("%s failed" % " ".join(argv))
    return elapsed, usage.ru_maxrss / 1024, anonymous / 1024


def median_of(rounds, argv, env):
    runs = [timed(argv, env) for _ in range(rounds)]
    return statistics.median(r[0] for r in runs), max(r[1] for r in runs), max(r[2] for r in runs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    cli = os.path.abspath(os.path.join(args.build, "cli", "glyphwell-cli"))
    work = tempfile.mkdtemp(prefix="glyphwell-convert-bench-")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        text, placed = document_xml(5 << 20, 10000)
        files = {
            "text.docx": (text, ()),
            "images-10.docx": (document_xml(20000, 20)[0], (5 << 20, 5 << 20)),
            "images-50.docx": (document_xml(20000, 20)[0], (10 << 20,) * 5),
        }
        print("document.xml: %.1f MB, %d symbol characters" % (len(text) / 2**20, placed))
        for name, (document, pictures) in files.items():
            write_docx(os.path.join(work, name), document, pictures)
        small = os.path.join(work, "small.rtf")
        with open(small, "w") as f:
            f.write("{\\rtf1{\\fonttbl{\\f0 Liberation Serif;}{\\f1\\fcharset2 Wingdings;}}{\\f1 J}}")
        start, start_rss, start_anon = median_of(args.rounds, [cli, "convert", small, "-o",
                                                               small + ".out"], env)
        print("%-16s %8s %8s %8s %8s %8s %12s" % ("file", "size MB", "convert", "peak MB",
                                                   "anon MB", "pandoc", "LibreOffice"))
        print("%-16s %8s %8.0f %8.0f %8.0f" % ("start", "-", start, start_rss, start_anon))
        profile = os.path.join(work, "lo-profile")
        for name in files:
            path = os.path.join(work, name)
            converted, rss, anon = median_of(args.rounds, [cli, "convert", path, "-o", path + ".out"],
                                             env)
            pandoc = median_of(args.rounds, ["pandoc", "-f", "docx", "-t", "plain", "-o",
                                             os.devnull, path], env)[0] if shutil.which("pandoc") else float("nan")
            office = float("nan")
            if shutil.which("soffice"):
                argv = ["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + profile,
                        "--convert-to", "txt", "--outdir", os.path.join(work, "lo"), path]
                timed(argv, env)  # the profile's first start
                office = median_of(max(1, args.rounds // 2), argv, env)[0]
            print("%-16s %8.1f %8.0f %8.0f %8.0f %8.0f %12.0f" % (
                name, os.path.getsize(path) / 2**20, converted, rss, anon, pandoc, office))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
