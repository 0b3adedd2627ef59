"""How soon the process ends once its window has closed, in the set-ups people run it in: a bare
window manager; a desktop with a session bus, a tray host and the accessibility bus (the bridge
the toolkit talks to when assistive technologies are enabled), with the window shown and with it
hidden in the tray. Each run copies a symbol first, so the program owns the clipboard when it
ends. The figures are printed (they are measured here, not judged: a loaded machine is slow);
what is checked is that each run ends, and cleanly."""

import os
import shutil
import signal
import time

import e2e
from tray import click_icon, icon, minimize_to_tray, popup_windows


def enable_accessibility(s):
    """The accessibility bus with its registry, switched on as a screen reader would."""
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not os.access(launcher, os.X_OK) or not shutil.which("dbus-send"):
        print("no accessibility bus on this machine: measured without it")
        return
    s.spawn("at-spi", [launcher, "--launch-immediately"])
    e2e.wait_for("the accessibility bus", lambda: s.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
         "variant:boolean:true"], check_rc=False).returncode == 0)
    s.env.pop("QT_ACCESSIBILITY", None)
    s.env.pop("NO_AT_BRIDGE", None)


def started(s, tray_option):
    with open(s.settings_file, "w") as f:
        f.write("[Remember]\nMinimizeToTray=%d\n" % tray_option)
    app = s.start_app()
    app.wait_window()
    app.activate()
    app.settled_geometry()
    app.click("CopyCharButton")
    e2e.wait_for("the copy on the clipboard", lambda: "text/rtf" in s.clipboard_targets())
    return app


def open_icon_menu(s, app):
    """A right click on the icon until its menu shows: the icon has just come into the tray,
    and the tray host may still be moving it when the first click arrives."""
    for attempt in range(3):
        click_icon(s, app, button=3)
        try:
            return e2e.wait_for("the icon's menu", lambda: popup_windows(s, app), 3)
        except e2e.Failure:
            if attempt == 2:
                raise


def exit_key(s):
    """Alt+X, the Exit button's mnemonic, sent at once (xdotool's clicks wait after the click)."""
    s.xdotool("key", "--delay", 0, "alt+x")


def time_to_end(s, app, close):
    """Milliseconds from the request to close (the moment the click, key or signal was sent,
    so an upper bound of the time from the window closing) to the end of the process."""
    close()
    sent = time.monotonic()
    while app.proc.poll() is None:
        time.sleep(0.001)
    ended = time.monotonic()
    e2e.check(app.proc.returncode == 0, "glyphwell ended with %d" % app.proc.returncode)
    return 1000 * (ended - sent)


def test(s):
    s.start_x()
    s.copy_program()
    figures = []

    app = started(s, 0)
    figures.append(("bare window manager, Alt+X", time_to_end(s, app, lambda: exit_key(s))))
    app = started(s, 0)
    figures.append(("bare window manager, SIGTERM", time_to_end(s, app, lambda: app.proc.send_signal(
        signal.SIGTERM))))

    s.start_session_bus()
    enable_accessibility(s)
    s.start_tray_host()
    app = started(s, 1)
    icon(s, app)
    figures.append(("bus, tray, accessibility: Alt+X", time_to_end(s, app, lambda: exit_key(s))))
    app = started(s, 1)
    figures.append(("bus, tray, accessibility: SIGTERM", time_to_end(
        s, app, lambda: app.proc.send_signal(signal.SIGTERM))))
    app = started(s, 1)
    minimize_to_tray(s, app)

    open_icon_menu(s, app)
    time.sleep(0.2)  # shown, then it takes the keyboard
    figures.append(("bus, tray, accessibility: in the tray, its Exit",
                    time_to_end(s, app, lambda: app.key("x"))))

    for what, ms in figures:
        print("%-50s the process ended %6.1f ms after the request" % (what, ms))


if __name__ == "__main__":
    e2e.main(test)
