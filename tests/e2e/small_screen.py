"""A small laptop's 1024 x 600 screen with the desktop at 144 and at 192 DPI (Xft.dpi), under a
real window manager: the main window, every dialog, the save dialog, the Find window and the help
all lie inside the screen with their frames, driven by the keyboard alone, and the size dialog
steps its size with + and - and the arrow keys. Screenshots are left in the work folder."""

import os
import struct
import time

import e2e

SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 600


def frame_rect(s, window):
    """The window's outer rectangle, the window manager's frame included."""
    out = s.run(["xwininfo", "-id", str(window)]).stdout.decode()
    values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    left, top, width, height = (int(values[k].strip()) for k in (
        "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
    extents = s.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                    check_rc=False).stdout.decode()
    fl = fr = ft = fb = 0
    if "=" in extents:
        fl, fr, ft, fb = (int(v) for v in extents.split("=", 1)[1].split(","))
    return left - fl, top - ft, width + fl + fr, height + ft + fb


def check_on_screen(s, window, what, dpi):
    rect = e2e.wait_for(what + " to settle", lambda: steady_rect(s, window), 5)
    left, top, width, height = rect
    e2e.check(left >= 0 and top >= 0 and left + width <= SCREEN_WIDTH
              and top + height <= SCREEN_HEIGHT,
              "%s at %d DPI is %dx%d at %d,%d, beyond the %dx%d screen" % (
                  what, dpi, width, height, left, top, SCREEN_WIDTH, SCREEN_HEIGHT))
    shot = s.path("%s-%d.png" % (what.replace(" ", "-"), dpi))
    s.run(["import", "-window", "root", shot], timeout=20)
    return rect


def steady_rect(s, window):
    first = frame_rect(s, window)
    time.sleep(0.15)
    return first if frame_rect(s, window) == first else None


def open_help_item(app, downs):
    """Help's item that many presses of Down below Contents (the separator is passed over)."""
    app.activate()
    app.key("F10")
    time.sleep(0.3)
    app.key("Right", "Right", *(["Down"] * downs), "Return")


def open_file_item(app, caption):
    app.activate()
    app.key("F10")
    time.sleep(0.3)
    app.key(*(["Down"] * (e2e.file_menu_item(caption) - 1)), "Return")


def bmp_size(path):
    with open(path, "rb") as f:
        head = f.read(26)
    e2e.check(head[:2] == b"BM", path + " is not a BMP")
    return struct.unpack("<ii", head[18:26])


def run_at(s, dpi):
    s.run(["xrdb", "-nocpp", "-merge"], input=("Xft.dpi: %d\n" % dpi).encode())
    time.sleep(0.2)
    app = s.start_app()
    app.wait_window()
    app.activate()
    check_on_screen(s, app.window, "main window", dpi)
    hint = app.minimum_size_hint()
    e2e.check(hint is not None and hint[0] <= SCREEN_WIDTH and hint[1] <= SCREEN_HEIGHT,
              "the smallest size %s does not fit the screen" % (hint,))

    open_help_item(app, 1)
    about = e2e.dialog_window(s, "About Visual Glyphwell")
    check_on_screen(s, about, "about box", dpi)
    app.key("Return")
    e2e.wait_for("the about box to close", lambda: not app.is_viewable(about), 10)

    open_help_item(app, 4)
    report = e2e.dialog_window(s, "Configuration Information")
    check_on_screen(s, report, "configuration report", dpi)
    app.key("ctrl+Tab", "Return")  # from the report to OK
    e2e.wait_for("the report to close", lambda: not app.is_viewable(report), 10)

    open_file_item(app, "Print Symbol Set")
    chart = e2e.dialog_window(s, "Print Symbol Set")
    check_on_screen(s, chart, "print symbol set", dpi)
    app.key("Tab", "Return")  # "Close"
    e2e.wait_for("Print Symbol Set to close", lambda: not app.is_viewable(chart), 10)

    # The save dialog, then the size dialog driven by its keys: two steps up, one down.
    target = s.path("symbol-%d.bmp" % dpi)
    open_file_item(app, "Save Symbol as BMP")
    files = e2e.dialog_window(s, "Save As")
    check_on_screen(s, files, "save dialog", dpi)
    app.key("ctrl+a")
    app.type(target)
    app.key("Return")
    e2e.wait_for("the file dialog to close",
                 lambda: files not in e2e.visible_windows(s, "Save As"), 30)
    sizes = e2e.dialog_window(s, "Save As", other_than=(files,))
    check_on_screen(s, sizes, "size dialog", dpi)
    app.key("plus", "Up", "minus", "plus", "Down", "Up")
    time.sleep(0.2)
    s.run(["import", "-window", str(sizes), s.path("size-dialog-stepped-%d.png" % dpi)],
          timeout=20)
    app.key("Return")
    e2e.wait_for(target, lambda: os.path.exists(target), 30)
    width, height = bmp_size(target)
    e2e.check((width, abs(height)) == (125, 125),
              "the keys chose %dx%d, not 125x125" % (width, abs(height)))

    open_file_item(app, "Find Symbol...")
    find = e2e.dialog_window(s, "Find Symbol")
    check_on_screen(s, find, "find window", dpi)
    app.key("Escape")

    app.activate()
    app.key("F1")
    help_window = e2e.dialog_window(s, "Glyphwell Help")
    check_on_screen(s, help_window, "help window", dpi)

    app.activate()
    app.key("alt+x")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


def test(s):
    s.start_x(size="%dx%d" % (SCREEN_WIDTH, SCREEN_HEIGHT))
    for dpi in (144, 192):
        run_at(s, dpi)


if __name__ == "__main__":
    e2e.main(test)
