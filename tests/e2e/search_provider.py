"""The desktop's search served by the program: on a session bus of the test's own, D-Bus starts
`glyphwell --search-provider` from its .service file at the first question. Its answers as GNOME
Shell (org.gnome.Shell.SearchProvider2) and KRunner (org.kde.krunner1) ask them, with gdbus:
Find's results named "Webdings 33: SPIDER" with the glyph as icon; choosing one copies it as
rich text onto the X clipboard and says so to a notification server of the test's own, without
a window; KRunner's "open" opens the window; a second copy ends at once. Prints how long the
first answer took from the question, the service's start included."""

import json
import os
import re
import subprocess
import sys
import time

import e2e

NAME = "com.tarnwick.Glyphwell.SearchProvider"
GNOME = ("/com/tarnwick/Glyphwell/SearchProvider", "org.gnome.Shell.SearchProvider2")
RUNNER = ("/runner", "org.kde.krunner1")


TIMED_QUESTIONS = """
import time
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
def ask(words):
    began = time.monotonic()
    bus.call_sync("%s", "%s", "%s", "GetInitialResultSet",
                  GLib.Variant("(as)", (words,)), None, 0, 30000, None)
    return (time.monotonic() - began) * 1000
first = ask(["spider"])
warm = sorted(ask(["check", "mark"]) for _ in range(20))
print("first answer, the service started by D-Bus for it: %%.1f ms" %% first)
print("warm answer, median of 20: %%.2f ms" %% warm[10])
""" % (NAME, GNOME[0], GNOME[1])


def start_bus(s, program):
    services = s.path("dbus-services")
    os.makedirs(services, exist_ok=True)
    with open(os.path.join(services, NAME + ".service"), "w") as f:
        f.write("[D-BUS Service]\nName=%s\nExec=%s --search-provider\n" % (NAME, program))
    socket = s.path("session-bus")
    config = s.path("session.conf")
    with open(config, "w") as f:
        f.write("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%s</listen>
  <servicedir>%s</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""" % (socket, services))
    # The services it starts get its environment: the X display, the fonts, the home.
    s.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket
    s.spawn("dbus", ["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile"])
    e2e.wait_for("the session bus", lambda: os.path.exists(socket))


def call(s, path_interface, method, *arguments, timeout=30):
    path, interface = path_interface
    result = s.run(["gdbus", "call", "--session", "--dest", NAME, "--object-path", path,
                    "--method", interface + "." + method] + list(arguments), timeout=timeout)
    return result.stdout.decode()


def service_pids(s):
    out = s.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                 "/org/freedesktop/DBus", "--method",
                 "org.freedesktop.DBus.GetConnectionUnixProcessID", NAME], check_rc=False)
    match = re.search(rb"uint32 (\d+)", out.stdout)
    return int(match.group(1)) if match else None


def test(s):
    for tool in ("gdbus", "dbus-daemon", "xclip"):
        if not e2e.shutil.which(tool):
            raise e2e.Skip(tool + " is not installed")
    s.start_x(wm=True)
    program = s.copy_program()
    start_bus(s, program)
    notes = s.path("notifications.txt")
    s.spawn("notifications", ["/usr/bin/python3", os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "fake_notifications.py"), notes])
    e2e.wait_for("the notification server", lambda: os.path.exists(notes + ".ready"), 20)

    # Timed from a client already on the bus, as the shell is: the first question starts the
    # service; the figures are printed, not held to.
    timed = s.run(["/usr/bin/python3", "-c", TIMED_QUESTIONS], timeout=60).stdout.decode()
    print(timed.strip())
    ids = call(s, GNOME, "GetInitialResultSet", "['spider']")
    e2e.check("'33:Webdings'" in ids, "GetInitialResultSet gave %s" % ids)

    narrower = call(s, GNOME, "GetSubsearchResultSet", "['33:Webdings', '74:Wingdings']",
                    "['spider']")
    e2e.check("'33:Webdings'" in narrower, "GetSubsearchResultSet gave %s" % narrower)
    metas = call(s, GNOME, "GetResultMetas", "['33:Webdings']")
    e2e.check("'name': <'Webdings 33: SPIDER'>" in metas, "GetResultMetas gave %s" % metas[:300])
    e2e.check("'icon-data': <(48, 48, 192, true, 8, 4," in metas,
              "no glyph as icon in %s" % metas[:300])
    pid = service_pids(s)
    e2e.check(pid, "nobody holds %s" % NAME)
    e2e.check(not s.find_window(["--onlyvisible", "--pid", str(pid)]),
              "the search service shows a window")

    call(s, GNOME, "ActivateResult", "33:Webdings", "['spider']", "0")
    e2e.wait_for("the RTF on the clipboard", lambda: "text/rtf" in s.clipboard_targets(), 15)
    expected = s.cli("rtf", "--font", "Webdings", "--code", 33)
    e2e.check(s.clipboard("text/rtf") == expected, "the clipboard holds %r" % s.clipboard(
        "text/rtf"))
    shown = e2e.wait_for("the notification", lambda: open(notes).read() if os.path.exists(
        notes) else None, 10)
    note = json.loads(shown.splitlines()[0])
    e2e.check(note["summary"] == "Copied Webdings 33: SPIDER", "the notification says %r" % note)
    e2e.check(not s.find_window(["--onlyvisible", "--pid", str(pid)]),
              "activating a result opened a window")

    # A second copy finds the name taken and ends; the first keeps answering.
    second = s.run([program, "--search-provider"], timeout=20, check_rc=False)
    e2e.check(second.returncode == 0, "a second service ended with %d" % second.returncode)
    e2e.check(service_pids(s) == pid, "the service changed hands")

    matches = call(s, RUNNER, "Match", "check mark")
    e2e.check("Wingdings" in matches and "CHECK MARK" in matches, "Match gave %s" % matches[:300])
    actions = call(s, RUNNER, "Actions")
    e2e.check("'open'" in actions, "Actions gave %s" % actions)
    call(s, RUNNER, "Run", "33:Webdings", "open")
    e2e.wait_for("the main window", lambda: s.find_window(
        ["--onlyvisible", "--pid", str(pid), "--name", "^Glyphwell$"]), 20)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    e2e.main(test)
