"""The Find window's place under a real window manager (openbox), with the main window centred
on a 1280 x 1024 or a 1024 x 768 screen (GLYPHWELL_E2E_SCREEN): neither side has room for it, and
it must not cover the buttons of the main window's right column. A screenshot of the screen is
left in the work folder for a person to look at."""

import os

import e2e

BUTTONS = ("CopyCharButton", "CopyWMFButton", "Button1", "Minimizebutton")


def frame_of(s, window):
    """(left, top, width, height) of a window with its frame."""
    out = s.run(["xwininfo", "-id", str(window)]).stdout.decode()
    values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    left, top, width, height = (int(values[k].strip()) for k in (
        "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    out = s.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check_rc=False).stdout.decode()
    fl, fr, ft, fb = (int(v) for v in out.split("=", 1)[1].split(",")) if "=" in out else (0,) * 4
    return (left - fl, top - ft, width + fl + fr, height + ft + fb)


def overlaps(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
            a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


def test(s):
    size = os.environ.get("GLYPHWELL_E2E_SCREEN", "1280x1024")
    screen = tuple(int(v) for v in size.split("x"))
    s.start_x(size=size)
    app = s.start_app()
    app.wait_window()
    main = app.settled_frame_rect()
    app.activate()
    app.key("ctrl+f")
    find = e2e.dialog_window(s, "Find Symbol")
    placed = e2e.wait_for("the Find window to settle", lambda: (
        lambda first: first if frame_of(s, find) == first else None)(frame_of(s, find)), 5)
    s.run(["import", "-window", "root", s.path("find-%s.png" % size)], timeout=20)

    e2e.check(placed[0] >= 0 and placed[1] >= 0 and placed[0] + placed[2] <= screen[0] and
              placed[1] + placed[3] <= screen[1], "Find is not inside the screen: %s" % (placed,))
    client = app.client_rect()
    top = client[1] + app.client_top()
    for name in BUTTONS:
        left, y, width, height = e2e.CONTROLS[name]
        button = (client[0] + left, top + y, width, height)
        e2e.check(not overlaps(placed, button),
                  "Find %s covers %s %s (main window %s)" % (placed, name, button, main))


if __name__ == "__main__":
    e2e.main(test)
