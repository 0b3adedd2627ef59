"""The tray option under a real tray host (trayer, speaking the X tray protocol): the icon comes
and goes with the option, "Minimize" leaves only the icon, a click brings the window back after
the click delay and a double click at once, the icon's menu ends the program with its place
saved; a start minimised with the option on shows only the icon, and a termination signal
while in the tray closes the program as Exit does."""

import os
import signal
import time

import e2e

CLICK_DELAY = 0.4  # a single click waits this long for a second one


def icon(s, app):
    return e2e.wait_for("the icon in the tray", lambda: (app.tray_icons() or [None])[0])


def no_icon(s, app):
    e2e.wait_for("the icon to leave the tray", lambda: not app.tray_icons())


def remembered(s, section, key):
    return e2e.read_ini(s.settings_file).get(section.lower(), {}).get(key.lower())


def minimize_to_tray(s, app):
    """Minimize with the icon in the tray: the window is withdrawn, the icon stays."""
    window = app.window
    app.settled_geometry()  # the click goes by the window's place
    app.click("Minimizebutton")
    e2e.wait_for("the window to be withdrawn", lambda: not app.is_viewable(window))
    e2e.wait_for("the window to leave the window manager's list", lambda: window not in
                 window_list(s))
    e2e.check(app.tray_icons(), "the icon left the tray when the window was minimised")


def window_list(s):
    """The client windows the window manager lists (taskbars show these)."""
    out = s.run(["xprop", "-root", "_NET_CLIENT_LIST"], check_rc=False).stdout.decode()
    return [int(w, 16) for w in out.replace(",", " ").split() if w.startswith("0x")]


def windows_of(s, app):
    out = s.run(["xdotool", "search", "--pid", str(app.proc.pid)], check_rc=False).stdout
    return set(int(w) for w in out.split())


def popup_windows(s, app):
    """Shown windows of the program other than its main window and its icon: menus."""
    out = s.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.proc.pid)],
                check_rc=False).stdout
    icons = set(app.tray_icons())
    return [int(w) for w in out.split() if int(w) not in icons and app.is_viewable(int(w))
            and b"Override Redirect State: yes" in s.run(["xwininfo", "-id", w],
                                                         check_rc=False).stdout]


def click_icon(s, app, button=1, repeat=1):
    target = icon(s, app)
    s.xdotool("mousemove", "--window", target, 10, 10, "click", "--repeat", repeat,
              "--delay", 60, button)


def back_at(app, place):
    """The window in its place again, once the window manager has framed it."""
    try:
        e2e.wait_for("the window in its place", lambda: app.geometry() == place, 5)
    except e2e.Failure:
        raise e2e.Failure("the window came back at %s, it was at %s" % (app.geometry(), place))


def wait_restored(app):
    """The window back on the screen; a restore from the tray brings a fresh native window."""
    app.window = None
    app.wait_window()


def test(s):
    s.start_x(tray=True)
    app = s.start_app()
    app.wait_window()
    app.activate()
    e2e.check(not app.tray_icons(), "an icon is in the tray with the option off")

    # Without the option, Minimize leaves an icon of the window manager and nothing in the
    # tray; the window manager's own restore brings it back.
    window, before = app.window, app.settled_geometry()
    app.click("Minimizebutton")
    e2e.wait_for("the window to be minimised", lambda: not app.is_viewable(window))
    e2e.check(window in window_list(s), "the minimised window left the window manager's list")
    e2e.check(not app.tray_icons(), "minimising without the option put an icon in the tray")
    s.xdotool("windowactivate", "--sync", window)
    # The window manager animates the restore: the window is mapped before it is in place.
    e2e.wait_for("the window to come back", lambda: app.is_viewable(window)
                 and app.geometry() == before)

    # Ticking the option puts the icon into the tray at once, with the window still shown;
    # the option is written to the settings file at once.
    app.activate()
    app.click("MinTray")
    icon(s, app)
    e2e.check(app.is_viewable(), "the window went away when the option was ticked")
    e2e.wait_for("the option in the settings file",
                 lambda: remembered(s, "Remember", "MinimizeToTray") == "1")
    place = app.settled_geometry()

    # A single click: nothing before the click delay has run out, the window after it.
    minimize_to_tray(s, app)
    clicked = time.monotonic()
    click_icon(s, app)
    wait_restored(app)
    waited = time.monotonic() - clicked
    e2e.check(waited >= CLICK_DELAY - 0.02,
              "a single click restored the window after %.3f s, before the click delay" % waited)
    back_at(app, place)
    e2e.check(app.tray_icons(), "the icon left the tray when the window came back")
    print("single click restored after %.3f s" % waited)

    # A double click restores at once (its time is reported, not judged: a loaded machine
    # may be slow to show any window).
    app.activate()
    minimize_to_tray(s, app)
    clicked = time.monotonic()
    click_icon(s, app, repeat=2)
    wait_restored(app)
    print("double click restored after %.3f s" % (time.monotonic() - clicked))
    back_at(app, place)

    # Clearing the option takes the icon out of the tray at once.
    app.activate()
    app.click("MinTray")
    no_icon(s, app)
    e2e.wait_for("the cleared option in the settings file",
                 lambda: remembered(s, "Remember", "MinimizeToTray") == "0")
    app.click("MinTray")
    icon(s, app)

    # From the tray, the icon's menu ends the program: "E&xit" by its mnemonic.
    app.activate()
    minimize_to_tray(s, app)
    e2e.check(not popup_windows(s, app), "a menu is open before the right click")
    click_icon(s, app, button=3)
    e2e.wait_for("the icon's menu", lambda: popup_windows(s, app))
    time.sleep(0.2)  # shown, then it takes the keyboard
    app.key("x")
    rc = app.wait_exit()
    e2e.check(rc == 0, "the tray menu's Exit ended the program with %d" % rc)
    ini = e2e.read_ini(s.settings_file)
    e2e.check(ini["remember"]["minimizetotray"] == "1", "MinimizeToTray=%s after Exit"
              % ini["remember"]["minimizetotray"])
    saved = ini.get("tmainform_placement", {})
    left, top = int(saved.get("left", -1)), int(saved.get("top", -1))
    width = int(saved.get("right", 0)) - left
    height = int(saved.get("bottom", 0)) - top
    e2e.check((width, height) == place[2:] and saved.get("maximized") == "0",
              "placement saved from the tray: %r, the window was %s" % (saved, place))

    # A start minimised with the option on: only the icon, the window never stays on screen.
    app = s.start_app(["-iconic"])
    icon(s, app)
    e2e.wait_for("only the icon: no window shown, none in the window manager's list",
                 lambda: not app._main_window() and not windows_of(s, app) & set(window_list(s)))
    # A click brings it back at the place the tray menu's Exit saved.
    click_icon(s, app)
    wait_restored(app)
    back_at(app, place)

    # A termination signal while in the tray closes the program as Exit does.
    app.activate()
    minimize_to_tray(s, app)
    os.remove(s.settings_file)
    app.proc.send_signal(signal.SIGTERM)
    rc = app.wait_exit()
    e2e.check(rc == 0, "SIGTERM in the tray ended the program with %d" % rc)
    ini = e2e.read_ini(s.settings_file)
    e2e.check(ini.get("remember", {}).get("minimizetotray") == "1",
              "the settings written at the signal: %r" % ini)
    saved = ini.get("tmainform_placement", {})
    e2e.check(saved.get("left") == str(left) and saved.get("top") == str(top)
              and saved.get("bottom") == str(top + height),
              "placement written at the signal: %r" % saved)


if __name__ == "__main__":
    e2e.main(test)
