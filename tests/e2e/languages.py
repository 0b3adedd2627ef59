"""The program on a German and on a French desktop (LANG=de_DE.UTF-8, fr_FR.UTF-8), read
through AT-SPI as a screen reader reads it: the menus, the about box and the toolkit's own save
dialog speak the language, and every window lies on the screen; and on an Arabic desktop, for
which there is no translation, the windows stay left to right. The locales are compiled into the
test's own folder (localedef, LOCPATH), so a machine that has generated none runs it too.
Screenshots are left in the work folder."""

import os
import shutil
import subprocess
import time

import e2e
from accessibility import Reader, find_named, walk

SCREEN = (1024, 768)

LANGUAGES = {
    "de_DE.UTF-8": {
        "menus": ["Datei", "Kopieren", "Hilfe"],
        "about": "Über Visual Glyphwell",
        "save": ["Speichern", "Abbrechen"],
        "size": "Speichern unter",
        "smaller": "Kleiner",
    },
    "fr_FR.UTF-8": {
        "menus": ["Fichier", "Copier", "Aide"],
        "about": "À propos de Visual Glyphwell",
        "save": ["Enregistrer", "Annuler"],
        "size": "Enregistrer sous",
        "smaller": "Plus petit",
    },
}


def compile_locales(s, names):
    """The locales compiled into the session's folder, where LOCPATH points the C library."""
    if not shutil.which("localedef"):
        return
    folder = s.path("locale")
    os.makedirs(folder, exist_ok=True)
    for name in names:
        source, charset = name.split(".")
        result = subprocess.run(["localedef", "-i", source, "-f", charset,
                                 os.path.join(folder, name)], capture_output=True)
        if result.returncode not in (0, 1):  # 1: warnings only
            raise e2e.Failure("localedef %s: %s" % (name, result.stderr.decode(errors="replace")))
    s.env["LOCPATH"] = folder


def menu_titles(tree):
    for node, _ in walk(tree):
        if node["role"] == "menu bar":
            return [child["name"] for child in node["children"]]
    return []


def check_on_screen(s, window, what):
    out = s.run(["xwininfo", "-id", str(window)]).stdout.decode()
    values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    left, top, width, height = (int(values[k].strip()) for k in (
        "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    e2e.check(left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1],
              "%s is %dx%d at %d,%d, beyond the screen" % (what, width, height, left, top))


def run_in(s, reader, locale, words):
    s.env["LANG"] = locale
    s.env["LC_ALL"] = locale
    app = s.start_app()
    app.wait_window()
    app.activate()
    e2e.wait_for("the program on the bus", lambda: reader.tree(required=False), 20)
    tree = e2e.wait_for("the translated menus", lambda: (
        lambda t: t if menu_titles(t) == words["menus"] else None)(reader.tree()), 10)
    app.screenshot_to(s.path("main-window-%s.png" % locale.split(".")[0]))

    # Help > About, by the keyboard.
    app.key("F10")
    time.sleep(0.3)
    app.key("Right", "Right", "Down", "Return")
    about = e2e.dialog_window(s, words["about"])
    check_on_screen(s, about, words["about"])
    s.run(["import", "-window", "root", s.path("about-%s.png" % locale.split(".")[0])], timeout=20)
    app.key("Return")
    e2e.wait_for("the about box to close", lambda: not app.is_viewable(about), 10)

    # File > Save Symbol as BMP: the toolkit's own dialog, in the language too.
    app.activate()
    app.key("F10")
    time.sleep(0.3)
    app.key(*(["Down"] * (e2e.file_menu_item("Save Symbol as BMP") - 1)), "Return")
    files = e2e.dialog_window(s, words["size"])
    check_on_screen(s, files, "the save dialog")
    tree = reader.tree()
    for name in words["save"]:
        e2e.check(find_named(tree, name) is not None,
                  "the save dialog has no button %r in %s" % (name, locale))
    s.run(["import", "-window", "root", s.path("save-%s.png" % locale.split(".")[0])], timeout=20)
    target = s.path("symbol-%s.bmp" % locale.split(".")[0])
    app.key("ctrl+a")
    app.type(target)
    app.key("Return")
    e2e.wait_for("the file dialog to close",
                 lambda: files not in e2e.visible_windows(s, words["size"]), 30)
    sizes = e2e.dialog_window(s, words["size"], other_than=(files,))
    check_on_screen(s, sizes, "the size dialog")
    e2e.check(find_named(reader.tree(), words["smaller"]) is not None,
              "the size dialog has no %r button" % words["smaller"])
    s.run(["import", "-window", str(sizes), s.path("size-%s.png" % locale.split(".")[0])],
          timeout=20)
    app.key("Return")
    e2e.wait_for(target, lambda: os.path.exists(target), 30)

    app.activate()
    app.key("alt+F4")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


def run_right_to_left(s, reader):
    """Arabic has no translation of the program: the layout stays left to right, and the
    configuration report opens at its left edge."""
    s.env["LANG"] = s.env["LC_ALL"] = "ar_EG.UTF-8"
    app = s.start_app()
    app.wait_window()
    app.activate()
    app.key("F10")
    time.sleep(0.3)
    app.key("Right", "Right", *(["Down"] * 4), "Return")
    report = e2e.dialog_window(s, "Configuration Information")
    s.run(["import", "-window", str(report), s.path("report-ar_EG.png")], timeout=20)
    tree = reader.tree()
    exit_button = find_named(tree, "Exit")
    frame = next(w for w in tree["children"] if w["name"] == "Glyphwell")
    e2e.check(exit_button and exit_button["extents"][0] > frame["extents"][0] + frame["extents"][2] // 2,
              "the main window is laid out right to left: Exit at %s in %s"
              % (exit_button and exit_button["extents"], frame["extents"]))
    result = s.run([reader.python, "-c", FIRST_CHARACTER], timeout=30)
    offsets = [int(v) for v in result.stdout.decode().split()]
    e2e.check(offsets and all(0 <= v < 30 for v in offsets),
              "the report does not open at its left edge: its first label stands %s pixels "
              "from the left" % offsets)
    app.key("ctrl+Tab", "Return")
    e2e.wait_for("the report to close", lambda: not app.is_viewable(report), 10)
    app.activate()
    app.key("alt+F4")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


# How far the report's first label ("[Product]") stands from the report's left edge, through
# AT-SPI's Text interface, as a screen reader's magnifier follows it.
FIRST_CHARACTER = """
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
desktop = Atspi.get_desktop(0)
def walk(node, depth=0):
    if node is None or depth > 30:
        return
    if node.get_name() == "Configuration report":
        box = node.get_extents(Atspi.CoordType.SCREEN)
        text = node.get_text_iface()
        label = text.get_text(0, text.get_character_count()).find("[Product]")
        first = text.get_character_extents(label, Atspi.CoordType.SCREEN)
        print(first.x - box.x)
    for i in range(min(node.get_child_count(), 60)):
        walk(node.get_child_at_index(i), depth + 1)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is not None and app.get_name() == "Glyphwell":
        walk(app)
"""


def test(s):
    if not shutil.which("dbus-daemon") or not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        raise e2e.Skip("no accessibility bus (at-spi2-core) on this machine")
    s.start_x(size="%dx%d" % SCREEN)
    s.start_session_bus()
    s.env.update({"QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    s.env.pop("NO_AT_BRIDGE", None)
    compile_locales(s, list(LANGUAGES) + ["ar_EG.UTF-8"])
    reader = Reader(s)
    reader.start_bus()
    for locale, words in LANGUAGES.items():
        run_in(s, reader, locale, words)
    run_right_to_left(s, reader)


if __name__ == "__main__":
    e2e.main(test)
