"""Drag and drop through the X server's own protocol (Xdnd), driven with xdotool: a grid cell
dragged into a GTK text field arrives as the symbol's Unicode character, and dragged onto the
characters to copy is added to them. A recent symbol dragged out of Copy > Recent arrives in the
field as the cell did."""

import os
import shutil
import subprocess
import sys
import time

import e2e

TARGET = (620, 80, 300, 200)  # the GTK window: x, y, width, height


def gtk_python():
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and shutil.which(candidate) and subprocess.run(
                [candidate, "-c", "import gi; gi.require_version('Gtk', '3.0'); "
                 "from gi.repository import Gtk"], capture_output=True).returncode == 0:
            return candidate
    raise e2e.Skip("no Python with Gtk 3 (python3-gi, gir1.2-gtk-3.0)")


def drag(s, start, end, steps=12):
    """Presses the left button at start (screen pixels), moves to end in steps, and lets go."""
    s.xdotool("mousemove", *start)
    time.sleep(0.2)
    s.xdotool("mousedown", 1)
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        s.xdotool("mousemove", x, y)
        time.sleep(0.05)
    time.sleep(0.3)
    s.xdotool("mouseup", 1)


# Copy > Recent, counted from the menu's first item: below RTF text, WMF, As Code and Unicode.
RECENT_ITEM = 4


def menu_popups(s, app):
    """The (x, y, width, height) of each menu the program shows, left to right."""
    found = []
    for window in s.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.proc.pid)],
                        check_rc=False, timeout=10).stdout.split():
        if int(window) == app.window:
            continue
        values = dict(line.strip().split(":", 1) for line in s.run(
            ["xwininfo", "-id", window.decode()], check_rc=False).stdout.decode().splitlines()
            if ":" in line)
        if values.get("Override Redirect State", "").strip() != "yes":
            continue
        found.append(tuple(int(values[k].strip()) for k in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")))
    return sorted(found)


def open_recent_menu(s, app):
    """Copy > Recent opened from the keyboard, one key at a time as each menu comes: its
    (x, y, width, height). It holds one item, so its middle is that item's."""
    for attempt in range(3):
        app.activate()
        app.key("F10")
        try:
            e2e.wait_for("the File menu", lambda: len(menu_popups(s, app)) == 1, 5)
            app.key("Right", *(["Down"] * RECENT_ITEM), "Right")
            return e2e.wait_for("the Recent submenu", lambda: (lambda popups: popups[-1] if len(
                popups) == 2 else None)(menu_popups(s, app)), 5)
        except e2e.Failure:
            if attempt == 2:
                raise
            app.key("Escape", "Escape", "Escape")


def equivalent(s, font, code):
    """The character glyphwell-cli gives as the code's Unicode equivalent."""
    line = s.cli("unicode", "--font", font, "--code", code).decode().split()[0]
    return chr(int(line[2:], 16))


def test(s):
    python = gtk_python()
    s.start_x(size="1024x768")
    app = s.start_app()
    app.wait_window()
    app.activate()
    window_left, window_top = app.client_rect()[:2]

    dropped = s.path("dropped.txt")
    s.spawn("gtk-target", [python, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                 "gtk_drop_target.py")]
            + [str(v) for v in TARGET] + [dropped])
    e2e.wait_for("the GTK window", lambda: os.path.exists(dropped + ".ready"), 20)
    target = e2e.wait_for("the GTK window to be mapped", lambda: s.find_window(
        ["--onlyvisible", "--name", "^Drop target$"]), 20)
    tx, ty = s.xdotool("getwindowgeometry", "--shell", target).split("\n")[1:3]
    target_centre = (int(tx.split("=")[1]) + TARGET[2] // 2, int(ty.split("=")[1]) + TARGET[3] // 2)

    # A cell of the grid's first column, below the space: pressing it selects it.
    left, top = e2e.CONTROLS["SymbolList"][:2]
    cell = (window_left + left + 8, window_top + app.client_top() + top + 40)
    drag(s, cell, target_centre)
    text = e2e.wait_for("the dropped text", lambda: open(dropped, encoding="utf-8").read()
                        if os.path.exists(dropped) and os.path.getsize(dropped) else None, 15)
    remember = e2e.read_ini(s.settings_file)["remember"]
    code = int(remember["globallastselected"]) + 32
    font = remember["globallastfontname"]
    e2e.check(32 < code < 60, "the press selected code %d" % code)
    want = equivalent(s, font, code)
    e2e.check(text.rstrip("\ufe0e") == want, "the GTK field holds %r, not %s %d's %r" % (
        text, font, code, want))

    # A recent symbol dragged out of Copy > Recent arrives as the same character. Copy as Text
    # makes it recent; the menus are opened from the keyboard, and the item is pressed where
    # the submenu shows it.
    app.activate()
    app.key("alt+t")
    e2e.wait_for("the copy in the recent symbols",
                 lambda: e2e.read_ini(s.settings_file).get("recent", {}).get("1"), 15)
    submenu = open_recent_menu(s, app)
    # The field keeps the first drop; the second comes after it.
    before = open(dropped, encoding="utf-8").read()
    drag(s, (submenu[0] + 30, submenu[1] + submenu[3] // 2), target_centre)
    field = e2e.wait_for("the text dropped from the menu", lambda: (lambda now: now if len(
        now) > len(before) else None)(open(dropped, encoding="utf-8").read()), 15)
    added = field[len(before):] if field.startswith(before) else field
    e2e.check(added.rstrip("\ufe0e") == want, "the GTK field gained %r from the Recent menu, "
              "not %s %d's %r" % (added, font, code, want))

    # The same cell dragged onto the characters to copy is added to them, in its format.
    app.activate()
    line_left, line_top, line_width, line_height = e2e.CONTROLS["CharactersToCopy"]
    line = (window_left + line_left + line_width // 2,
            window_top + app.client_top() + line_top + line_height // 2)
    drag(s, cell, line)

    def composed():
        section = e2e.read_ini(s.settings_file).get("compose", {})
        return section.get("1")
    entry = e2e.wait_for("the dropped symbol in the characters to copy", composed, 15)
    e2e.check(entry.split(";")[:2] == [font, str(code)],
              "the characters to copy hold %r after the drop" % entry)

    app.activate()
    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    e2e.main(test)
