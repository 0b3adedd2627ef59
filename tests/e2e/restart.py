"""Start, change things, quit; start again: the settings file and its placement section hold what
the first run left, and the second run comes back with the same font, size, cell and position.

The second run is read from outside: its window's place on the screen, and Copy as Text, whose
RTF names the font, the size and the selected character."""

import os
import re
import time

import e2e

REMEMBER_KEYS = ["GlobalLastFontName", "GlobalLastFontSize", "GlobalLastSelected",
                 "MinimizeToTray", "GlobalAllFonts"]
PLACEMENT_KEYS = ["Left", "Top", "Right", "Bottom", "Maximized"]
FONT = "Webdings"
CODE = 0x6C  # "l"


def section_keys(path, section):
    """The keys of a section as spelt in the file, in file order."""
    keys, current = [], None
    with open(path, "rb") as f:
        for line in f.read().decode("cp1252").splitlines():
            line = line.strip()
            if line.startswith("["):
                current = line[1:-1]
            elif "=" in line and current == section:
                keys.append(line.split("=", 1)[0])
    return keys


def remembered(s, key):
    if not os.path.exists(s.settings_file):
        return None
    return e2e.read_ini(s.settings_file).get("remember", {}).get(key.lower())


def copied_rtf(s, app):
    app.click("CopyCharButton")
    return e2e.wait_for("the RTF on the clipboard", lambda: "text/rtf" in s.clipboard_targets()
                        and s.clipboard("text/rtf"))


def test(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    # Another font of the symbol-font list (ALL Fonts stays off), picked in its open box by
    # type-ahead; every change is written to the settings file at once.
    app.click("SymbolSets")
    time.sleep(0.3)
    app.type(FONT)
    app.key("Return")
    e2e.wait_for("the font change in the settings file",
                 lambda: remembered(s, "GlobalLastFontName") == FONT)
    # A size two steps larger, the cell of "l", and the window moved to a place of our own.
    app.click("RptSpeedButton2")
    app.click("RptSpeedButton2")
    app.click("SymbolList", dx=5, dy=5)
    app.key("Home")
    app.type("ll")
    e2e.wait_for("the selection in the settings file",
                 lambda: remembered(s, "GlobalLastSelected") == str(CODE - 32))
    before = app.geometry()
    s.xdotool("windowmove", "--sync", app.window, 140, 90)
    # The geometry read back is the client window's, inside the window manager's frame.
    e2e.wait_for("the window at its new place", lambda: app.geometry() != before)
    first_place = app.settled_geometry()
    first_rtf = copied_rtf(s, app)
    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "the first run did not exit cleanly")

    ini = e2e.read_ini(s.settings_file)
    e2e.check(section_keys(s.settings_file, "Remember") == REMEMBER_KEYS,
              "section Remember holds %s" % section_keys(s.settings_file, "Remember"))
    e2e.check(section_keys(s.settings_file, "TMainForm_Placement") == PLACEMENT_KEYS,
              "the placement section holds %s" % section_keys(s.settings_file,
                                                               "TMainForm_Placement"))
    remember = ini["remember"]
    e2e.check(remember["globallastfontname"] == FONT,
              "GlobalLastFontName=%s" % remember["globallastfontname"])
    e2e.check(remember["globallastselected"] == str(CODE - 32),
              "GlobalLastSelected=%s" % remember["globallastselected"])
    size = int(remember["globallastfontsize"])
    e2e.check(size > 14, "GlobalLastFontSize=%d after two steps larger" % size)
    e2e.check(remember["minimizetotray"] == "0" and remember["globalallfonts"] == "0",
              "options written as %r" % remember)
    place = ini["tmainform_placement"]
    left, top, right, bottom = (int(place[k]) for k in ("left", "top", "right", "bottom"))
    width, height = first_place[2], first_place[3]
    # The stored rectangle is the window's own (the program stores it without the window
    # manager's frame); with a frame it could be at most a few dozen pixels larger.
    e2e.check(0 <= (right - left) - width <= 40 and 0 <= (bottom - top) - height <= 60,
              "stored %dx%d for a %dx%d window" % (right - left, bottom - top, width, height))
    e2e.check(place["maximized"] == "0", "Maximized=%s" % place["maximized"])

    # The second run.
    app = s.start_app()
    app.wait_window()
    app.activate()
    try:
        # Mapped comes before the window manager has framed the window.
        e2e.wait_for("the window at its place", lambda: app.geometry() == first_place, 5)
    except e2e.Failure:
        raise e2e.Failure("the window came back at %s, it was at %s"
                          % (app.geometry(), first_place))
    second_rtf = copied_rtf(s, app)
    e2e.check(second_rtf == first_rtf, "the second run copies %r, the first copied %r"
              % (second_rtf, first_rtf))
    e2e.check(re.search(rb"\\fs%d\\cf0 l}" % (2 * size), second_rtf),
              "the copy does not hold the remembered size and cell: %r" % second_rtf)
    e2e.check(second_rtf == s.cli("rtf", "--font", FONT, "--code", CODE, "--size", size),
              "the second run copies %r, not %s %d pt code %d" % (second_rtf, FONT, size, CODE))
    e2e.check(s.clipboard("text/plain") == bytes([CODE]), "text/plain holds %r"
              % s.clipboard("text/plain"))
    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "the second run did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
