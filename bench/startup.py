#!/usr/bin/env python3
"""Start-up benchmark: Glyphwell against the floor, a bare Qt window with the same 224-item list.

Both programs are launched in turn under a private Xvfb with a window manager, by
glyphwell-startup-probe, which reports the time from launch to the first painted pixels of the
main window, the time until the window stops changing, and the peak resident memory. This runs
once with this machine's fonts and once with 2,000 extra families (renamed copies of small
fonts, generated here with their 'name' tables rewritten). The figures are medians over the
rounds, and the ratios are Glyphwell's over the floor's from the same run.

    bench/startup.py --build build [--rounds 15] [--families 2000]
"""

import argparse
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import e2e  # noqa: E402  (the end-to-end harness starts the X server and the window manager)
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
from renamed_fonts import renamed_font  # noqa: E402

# Outline fonts shipped by fonts-wine (its bitmap-only ones are hidden by the system's fontconfig
# rules): half text fonts, half symbol fonts, so that the extra families land both in the symbol
# list and in the list of all fonts.
SOURCE_FONTS = ["tahoma.ttf", "webdings.ttf", "tahoma.ttf", "symbol.ttf"]
WINE_FONTS = "/usr/share/wine/fonts"


def make_font_set(folder, families, base_conf):
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts, exist_ok=True)
    sources = [open(os.path.join(WINE_FONTS, name), "rb").read() for name in SOURCE_FONTS]
    for i in range(families):
        path = os.path.join(fonts, "bench%04d.ttf" % i)
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(renamed_font(sources[i % len(sources)], "Bench Family %04d" % i))
    conf = os.path.join(folder, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                "<fontconfig>\n  <include>%s</include>\n  <dir>%s</dir>\n"
                "  <cachedir>%s</cachedir>\n</fontconfig>\n"
                % (base_conf, fonts, os.path.join(folder, "cache")))
    # A machine's font cache is built when its fonts are installed, not at a program's start.
    subprocess.run(["fc-cache", "-f"], env=dict(os.environ, FONTCONFIG_FILE=conf), check=True)
    return conf


def count_families(conf):
    out = subprocess.run(["fc-list", ":", "family"], env=dict(os.environ, FONTCONFIG_FILE=conf),
                         capture_output=True, check=True).stdout
    return len(set(out.splitlines()))


def probe(session, probe_path, program):
    out = session.run([probe_path, "--settle", "1000", "--", program], timeout=90).stdout.decode()
    values = dict(item.split("=") for item in out.split())
    return {key: float(value) for key, value in values.items()}


def measure(session, probe_path, programs, rounds):
    samples = {name: [] for name in programs}
    for _ in range(rounds):
        for name, program in programs.items():
            samples[name].append(probe(session, probe_path, program))
    medians = {}
    for name, runs in samples.items():
        medians[name] = {key: statistics.median(r[key] for r in runs) for key in runs[0]}
    return medians


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--families", type=int, default=2000)
    parser.add_argument("--base-conf", default="",
                        help="the fontconfig file of this machine's fonts (default: the test "
                             "fonts; /etc/fonts/fonts.conf for the system's own, which leaves "
                             "Wine's fonts for the program to take from Wine's folder)")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    base_conf = options.base_conf or os.path.join(build, "tests", "fonts.conf")
    work = os.path.join(build, "bench-work")
    probe_path = os.path.join(build, "bench", "startup", "glyphwell-startup-probe")
    floor = os.path.join(build, "bench", "startup", "glyphwell-startup-floor")

    many_conf = make_font_set(os.path.join(work, "fonts-%d-%s" % (
        options.families, "system" if options.base_conf else "test")), options.families, base_conf)
    font_sets = [("this machine's fonts", base_conf), ("+%d families" % options.families, many_conf)]
    rows = []
    for label, conf in font_sets:
        subprocess.run(["fc-cache"], env=dict(os.environ, FONTCONFIG_FILE=conf), check=True)
        args = argparse.Namespace(app=os.path.join(build, "app", "glyphwell"), cli="",
                                  fonts_conf=conf, work=os.path.join(work, "session"),
                                  timeout=3600, source="", build=build)
        session = e2e.Session(args)
        try:
            session.start_x(wm=True)
            app = session.copy_program()
            medians = measure(session, probe_path, {"floor": floor, "glyphwell": app},
                              options.rounds)
        finally:
            session.close()
        rows.append((label, count_families(conf), medians))

    print("| fonts | families | floor first paint | Glyphwell first paint | ratio "
          "| floor settled | Glyphwell settled | ratio | floor peak RSS | Glyphwell peak RSS "
          "| ratio |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for label, families, m in rows:
        f, g = m["floor"], m["glyphwell"]
        print("| %s | %d | %.1f ms | %.1f ms | %.2fx | %.1f ms | %.1f ms | %.2fx | %.1f MiB | "
              "%.1f MiB | %.2fx |" % (
                  label, families, f["first_paint_ms"], g["first_paint_ms"],
                  g["first_paint_ms"] / f["first_paint_ms"], f["settled_ms"], g["settled_ms"],
                  g["settled_ms"] / f["settled_ms"], f["max_rss_kb"] / 1024,
                  g["max_rss_kb"] / 1024, g["max_rss_kb"] / f["max_rss_kb"]))
    print("\nmedians of %d rounds; fontconfig file for the extra families: %s"
          % (options.rounds, many_conf))


if __name__ == "__main__":
    main()
