"""The notification area coming and going while the program runs: with "Minimize to Tray" on and
no tray host at the start, the icon appears when a tray host (trayer) starts and leaves when it
is killed; a window hidden in the tray comes back as a minimised window with its taskbar entry
when the tray host goes away."""

import signal

import e2e
from tray import icon, minimize_to_tray, no_icon, window_list


def wm_state(s, window):
    """The ICCCM state the window manager gives the window: Normal, Iconic or None."""
    out = s.run(["xprop", "-id", str(window), "WM_STATE"], check_rc=False).stdout.decode()
    for line in out.splitlines():
        if "window state:" in line:
            return line.split(":", 1)[1].strip()
    return None


def test(s):
    s.start_x()
    s.copy_program()
    with open(s.settings_file, "w") as f:
        f.write("[Remember]\nMinimizeToTray=1\n")
    app = s.start_app()
    app.wait_window()
    app.activate()
    e2e.check(not s.tray_embedded(), "a tray host before any was started")

    # The panel starts later: the icon comes into it.
    host = s.start_tray_host()
    icon(s, app)
    e2e.check(app.is_viewable(), "the window went away when the icon came")

    # The panel goes: so does the icon; the panel comes back: so does the icon.
    s.stop(host)
    no_icon(s, app)
    e2e.check(app.is_viewable(), "the window went away with the panel")
    host = s.start_tray_host()
    icon(s, app)

    # Hidden in the tray when the panel goes: the window comes back as a minimised window,
    # listed by the window manager (a taskbar shows it), and is restored from there.
    app.activate()
    minimize_to_tray(s, app)
    window = app.window
    s.stop(host)
    e2e.wait_for("the hidden window to come back minimised", lambda: window in window_list(s)
                 and wm_state(s, window) == "Iconic")
    s.run(["wmctrl", "-i", "-a", str(window)])
    e2e.wait_for("the window restored from its taskbar entry", lambda: app.is_viewable())

    # A panel again: the icon is back, and the option still works.
    s.start_tray_host()
    icon(s, app)
    app.proc.send_signal(signal.SIGTERM)
    e2e.check(app.wait_exit() == 0, "glyphwell did not end cleanly")


if __name__ == "__main__":
    e2e.main(test)
