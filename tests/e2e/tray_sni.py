"""The tray option where the notification area is a StatusNotifierItem host (as on KDE Plasma),
on a session bus of the test's own with a minimal host (sni_host.py) and no X tray host: ticking
"Minimize to Tray" registers an item that shows the application's icon, an empty tip and the
icon's menu; "Minimize" then leaves only the item, and activating it (a click on the icon in a
panel) brings the window back in its place; clearing the option takes the item away; the
menu's "Exit" ends the program; a start minimised shows only the item."""

import json
import os
import subprocess
import sys
import time

import e2e
from tray import back_at, remembered, wait_restored, window_list, windows_of

HOST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sni_host.py")
CLICK_DELAY = 0.4  # a single click waits this long for a second one


def gio_python():
    """A Python that has Gio's bindings (python3-gi): Debian's, where the test's own has none."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if os.path.exists(candidate) and subprocess.run(
                [candidate, "-c", "from gi.repository import Gio"],
                capture_output=True).returncode == 0:
            return candidate
    raise e2e.Skip("no Python with Gio's bindings (python3-gi)")


class Host:
    def __init__(self, s):
        self.s = s
        self.python = gio_python()
        self.record = s.path("sni-host.jsonl")
        s.spawn("sni-host", [self.python, HOST, "serve", self.record])
        e2e.wait_for("the host on the bus", lambda: self.events("ready"), 10)

    def events(self, kind):
        try:
            with open(self.record) as f:
                entries = [json.loads(line) for line in f if line.strip()]
        except OSError:
            return []
        return [entry for entry in entries if entry["event"] == kind]

    def registered(self, count):
        """The count'th item registered (1 = the first), once it has."""
        return e2e.wait_for("item %d registered" % count, lambda: (
            self.events("registered")[count - 1:count] or [None])[0], 10)

    def unregistered(self, item):
        e2e.wait_for("the item to go away", lambda: any(
            entry["bus"] == item["bus"] for entry in self.events("unregistered")), 10)

    def ask(self, command, item, *args):
        result = self.s.run([self.python, HOST, command, item["bus"], item["path"]] + list(args))
        return result.stdout.decode()


def check_item(host, item):
    properties = json.loads(host.ask("properties", item))
    e2e.check(properties.get("Status") == "Active" and
              properties.get("Category") == "ApplicationStatus", "the item: %r" % properties)
    e2e.check(properties.get("Title") == "Glyphwell", "the item's title: %r" % properties)
    pixmaps = properties.get("IconPixmap") or []
    e2e.check(pixmaps and all(w > 0 and h > 0 and size == w * h * 4 for w, h, size in pixmaps),
              "the item carries no icon of its own: %r" % properties)
    # The icon has no tip.
    _, _, tip_title, tip_text = properties.get("ToolTip", ["", [], "", ""])
    e2e.check(tip_title == "" and tip_text == "", "the item has a tip: %r" % properties)
    menu = json.loads(host.ask("menu", item))
    e2e.check(menu == ["_Show Glyphwell", "E_xit"], "the item's menu: %r" % menu)


def minimize_to_item(s, app):
    """Minimize with the item registered: the window is withdrawn and leaves the taskbar."""
    window = app.window
    app.settled_geometry()  # the click goes by the window's place
    app.click("Minimizebutton")
    e2e.wait_for("the window to be withdrawn", lambda: not app.is_viewable(window))
    e2e.wait_for("the window to leave the window manager's list",
                 lambda: window not in window_list(s))


def test(s):
    s.start_x()
    s.start_session_bus()
    host = Host(s)
    app = s.start_app()
    app.wait_window()
    app.activate()
    e2e.check(not host.events("registered"), "an item was registered with the option off")

    app.click("MinTray")
    item = host.registered(1)
    e2e.wait_for("the option in the settings file",
                 lambda: remembered(s, "Remember", "MinimizeToTray") == "1")
    e2e.check(app.is_viewable(), "the window went away when the option was ticked")
    check_item(host, item)

    # Clearing the option takes the item away; ticking it again brings a new one.
    app.click("MinTray")
    host.unregistered(item)
    app.click("MinTray")
    item = host.registered(2)
    place = app.settled_geometry()

    # Activating the item is a single click: the window comes back after the click delay.
    minimize_to_item(s, app)
    activated = time.monotonic()
    host.ask("activate", item)
    wait_restored(app)
    waited = time.monotonic() - activated
    e2e.check(waited >= CLICK_DELAY - 0.02,
              "the window came back %.3f s after the activation, before the click delay" % waited)
    back_at(app, place)
    e2e.check(not host.events("unregistered")[1:], "the item went away when the window came back")
    print("activated item restored the window after %.3f s" % waited)

    # From the item's menu: "Show Glyphwell" brings the window back, "Exit" ends the program.
    app.activate()
    minimize_to_item(s, app)
    host.ask("click", item, "_Show Glyphwell")
    wait_restored(app)
    back_at(app, place)
    app.activate()
    minimize_to_item(s, app)
    host.ask("click", item, "E_xit")
    rc = app.wait_exit()
    e2e.check(rc == 0, "the item's Exit ended the program with %d" % rc)
    host.unregistered(item)
    e2e.check(remembered(s, "Remember", "MinimizeToTray") == "1", "the option was not kept")

    # A start minimised with the option on: only the item, the window never stays on screen;
    # activating the item brings it back at the place the menu's Exit saved.
    app = s.start_app(["-iconic"])
    item = host.registered(3)
    e2e.wait_for("only the item: no window shown, none in the window manager's list",
                 lambda: not app._main_window() and not windows_of(s, app) & set(window_list(s)))
    host.ask("activate", item)
    wait_restored(app)
    back_at(app, place)
    app.activate()
    app.key("alt+x")  # "E&xit"
    e2e.check(app.wait_exit() == 0, "glyphwell did not end cleanly")


if __name__ == "__main__":
    e2e.main(test)
