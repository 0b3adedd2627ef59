"""The program as a screen reader meets it: the accessible tree read through AT-SPI (the
desktop's accessibility bus on a session bus of the test's own) for the main window, the colour
palette, the Find Symbol and help windows and every dialog, each opened from the keyboard as a
user who cannot see the screen would. Every focusable object that is showing has a name a person
would say (letters, not a glyph) and a role that fits a control; every window is a frame or a
dialog with a name; every push button lies inside the screen; and the toolkit prints no warning
while the tree is read."""

import json
import os
import shutil
import subprocess
import sys
import time

import e2e

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1024, 768)

# Roles a focusable control may have.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "list",
    "list item", "text", "entry", "password text", "menu item", "menu", "menu bar", "page tab",
    "slider", "spin button", "table", "table cell", "tree", "tree table", "tree item",
    "scroll bar", "link", "check menu item", "radio menu item", "column header", "row header",
    "label", "document text", "document frame", "tool bar",
}
WINDOW_ROLES = {"frame", "dialog"}
# A popup that opens under a control (the colour palette) is a window of its own, unnamed as
# popups are, but its controls are read as any others.
POPUP_ROLES = {"window"}


def bound_python():
    """A Python that has the AT-SPI bindings: Debian's, where the test's own has none."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        probe = subprocess.run([candidate, "-c", "import gi; gi.require_version('Atspi', '2.0');"
                                "from gi.repository import Atspi"], capture_output=True)
        if probe.returncode == 0:
            return candidate
    raise e2e.Skip("no Python with the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0)")


class Reader:
    def __init__(self, s):
        self.s = s
        self.python = bound_python()
        self.script = os.path.join(HERE, "atspi_dump.py")

    def start_bus(self):
        """The accessibility bus, started as a screen reader starts it, before the program."""
        self.s.run([self.python, self.script, "--list"], timeout=60)

    def tree(self, required=True):
        result = self.s.run([self.python, self.script, "Glyphwell", "300"], timeout=120)
        apps = json.loads(result.stdout.decode() or "[]")
        if not apps and not required:
            return None
        e2e.check(apps, "Glyphwell is not on the accessibility bus")
        return apps[0]

    def press(self, name):
        self.s.run([self.python, self.script, "--press", "Glyphwell", name], timeout=30)


def is_spoken(name):
    """A name a person would say: words or a font's name ("D050000L"), not a glyph ('\u25bc') or
    a lone letter ('B')."""
    alphanumeric = [ch for ch in name if ch.isalnum()]
    return len(alphanumeric) >= 2 and any(ch.isalpha() for ch in alphanumeric)


def walk(node, path=()):
    yield node, path
    for child in node["children"]:
        yield from walk(child, path + ((node["role"], node["name"]),))


def problems_in(window, where):
    found = []
    role, name = window["role"], window["name"]
    if role in WINDOW_ROLES:
        if not is_spoken(name):
            found.append("%s: the %s has no name: %r" % (where, role, name))
    elif role not in POPUP_ROLES:
        found.append("%s: a window with the role %r (%r)" % (where, role, name))
    for node, path in walk(window):
        states = node["states"]
        if "showing" not in states:
            continue
        label = "%s: %s %r under %s" % (where, node["role"], node["name"],
                                        " > ".join("%s %r" % p for p in path[-2:]))
        # A table's cell is named by its content, and a field may be empty (the toolkit's
        # file list gives a folder no size).
        blank_cell = node["role"] == "table cell" and not node["name"].strip()
        if "focusable" in states:
            if not blank_cell and not is_spoken(node["name"]):
                found.append(label + " has no name a person would say")
            if node["role"] not in CONTROL_ROLES:
                found.append(label + " has a role that fits no control")
        if node["role"] == "push button" and node["extents"]:
            x, y, width, height = node["extents"]
            if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
                found.append(label + " lies outside the screen at %s" % (node["extents"],))
    return found


def check_windows(reader, where, expect=None):
    """Every window the program shows now; expect names a window that must be among them."""
    app = reader.tree()
    windows = [w for w in app["children"] if "showing" in w["states"] or "visible" in w["states"]]
    names = [w["name"] for w in windows]
    if expect:
        e2e.check(expect in names, "%s: no window %r among %s" % (where, expect, names))
    problems = []
    for window in windows:
        problems += problems_in(window, where + " / " + (window["name"] or window["role"]))
    e2e.check(not problems, "\n".join(problems))
    return app


def check_no_warnings(s):
    text = s.log_text("glyphwell")
    noisy = [line for line in text.splitlines() if line.strip()]
    e2e.check(not noisy, "the program printed while its tree was read:\n" + "\n".join(noisy[:20]))


def find_named(node, name):
    for child, _ in walk(node):
        if child["name"] == name:
            return child
    return None


def test(s):
    if not shutil.which("dbus-daemon") or not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        raise e2e.Skip("no accessibility bus (at-spi2-core) on this machine")
    s.start_x(size="%dx%d" % SCREEN)
    s.start_session_bus()
    s.env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    s.env.pop("NO_AT_BRIDGE", None)
    reader = Reader(s)
    reader.start_bus()

    app = s.start_app()
    app.wait_window()
    app.activate()
    app.select_by_typing("J")
    time.sleep(0.5)
    e2e.wait_for("the program on the bus", lambda: reader.tree(required=False), 20)
    tree = e2e.wait_for("the grid named for its font",
                        lambda: find_named(reader.tree(), "Symbols of Wingdings"), 10)
    e2e.check(tree["role"] == "list", "the grid is a %s" % tree["role"])
    tree = check_windows(reader, "main window", "Glyphwell")
    for name, role in (("Colour: black", "push button"), ("Bold", "check box"),
                       ("Italic", "check box"), ("Smaller", "push button"),
                       ("Larger", "push button"), ("Default size", "push button")):
        node = find_named(tree, name)
        e2e.check(node is not None and node["role"] == role,
                  "no %s named %r: %s" % (role, name, node))
    italic = find_named(tree, "Italic")
    e2e.check(italic["description"] == "Toggle Italic on/off",
              "Italic's hint reads %r" % italic["description"])

    # The palette, dropped down by the colour button as a screen reader presses it.
    reader.press("Colour: black")
    e2e.wait_for("the palette", lambda: find_named(reader.tree(), "Colour: red"), 10)
    check_windows(reader, "colour palette")
    app.key("Escape")
    time.sleep(0.3)

    app.activate()
    app.key("F10")
    time.sleep(0.3)
    app.key("Return")  # File > Find Symbol...
    e2e.dialog_window(s, "Find Symbol")
    check_windows(reader, "empty find window", "Find Symbol")
    app.type("hand")
    time.sleep(0.5)
    check_windows(reader, "find window", "Find Symbol")
    app.key("Escape")

    app.activate()
    app.key("F1")
    e2e.dialog_window(s, "Glyphwell Help")
    check_windows(reader, "help window", "Glyphwell Help")

    def help_item(downs):
        app.activate()
        app.key("F10")
        time.sleep(0.3)
        app.key("Right", "Right", *(["Down"] * downs), "Return")

    help_item(1)
    about = e2e.dialog_window(s, "About Visual Glyphwell")
    check_windows(reader, "about box", "About Visual Glyphwell")
    app.key("Return")
    e2e.wait_for("the about box to close", lambda: not app.is_viewable(about), 10)

    help_item(4)
    report = e2e.dialog_window(s, "Configuration Information")
    check_windows(reader, "configuration report", "Configuration Information")
    app.key("ctrl+Tab", "Return")
    e2e.wait_for("the report to close", lambda: not app.is_viewable(report), 10)

    app.activate()
    app.key("F10")
    time.sleep(0.3)
    app.key(*(["Down"] * (e2e.file_menu_item("Print Symbol Set") - 1)), "Return")
    chart = e2e.dialog_window(s, "Print Symbol Set")
    check_windows(reader, "print symbol set", "Print Symbol Set")
    app.key("Tab", "Return")
    e2e.wait_for("Print Symbol Set to close", lambda: not app.is_viewable(chart), 10)

    target = s.path("read.bmp")
    app.activate()
    app.key("F10")
    time.sleep(0.3)
    app.key(*(["Down"] * (e2e.file_menu_item("Save Symbol as BMP") - 1)), "Return")
    files = e2e.dialog_window(s, "Save As")
    check_windows(reader, "save dialog", "Save As")
    app.key("ctrl+a")
    app.type(target)
    app.key("Return")
    e2e.wait_for("the file dialog to close",
                 lambda: files not in e2e.visible_windows(s, "Save As"), 30)
    e2e.dialog_window(s, "Save As", other_than=(files,))
    check_windows(reader, "size dialog", "Save As")
    app.key("Return")
    e2e.wait_for(target, lambda: os.path.exists(target), 30)

    check_no_warnings(s)
    app.activate()
    app.key("alt+x")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
