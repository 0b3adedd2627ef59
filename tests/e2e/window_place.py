"""The main window's size and place under a real window manager (openbox): the window manager is
told the design size as the smallest size, at every scale; the placement is restored with the
window manager's frame, caption included, on the screen; the first run centres the frame; an
unusable stored placement is centred like a first run; a window that starts maximised is restored
to the design position and size."""

import os
import shutil
import signal

import e2e

SCREEN = (1024, 768)
DESIGN = (e2e.CLIENT_WIDTH, e2e.CLIENT_HEIGHT)
DESIGN_POSITION = (210, 121)  # the frame's place when a window that starts maximised is restored


def placement(left, top, right, bottom, maximized=0):
    return ("[TMainForm_Placement]\nLeft=%d\nTop=%d\nRight=%d\nBottom=%d\nMaximized=%d\n"
            % (left, top, right, bottom, maximized))


def run_with(s, ini=None, env=None):
    """A fresh start with the given settings file; returns the shown, settled app."""
    if os.path.exists(s.settings_file):
        os.remove(s.settings_file)
    s.copy_program()
    if ini is not None:
        with open(s.settings_file, "w") as f:
            f.write(ini)
    saved = dict(s.env)
    s.env.update(env or {})
    try:
        app = s.start_app()
    finally:
        s.env = saved
    app.wait_window()
    app.settled_frame_rect()
    return app


def quit(s, app):
    app.proc.send_signal(signal.SIGTERM)
    e2e.check(app.wait_exit() == 0, "glyphwell did not end cleanly")


def centred(frame):
    return ((SCREEN[0] - frame[2]) // 2, (SCREEN[1] - frame[3]) // 2)


def on_screen(frame):
    left, top, width, height = frame
    return left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1]


def check_minimum_size(s, app, what):
    """The smallest size the window manager is told is the size the window was created at
    (its design size at this scale), and a smaller size asked of it is refused."""
    width, height = app.client_rect()[2:]
    hint = app.minimum_size_hint()
    e2e.check(hint == (width, height), "%s: minimum size hint %s for a window of %dx%d"
              % (what, hint, width, height))
    s.xdotool("windowsize", app.window, 300, 200)
    e2e.wait_for("the resize to be answered", lambda: app.settled_frame_rect())
    got = app.client_rect()[2:]
    e2e.check(got[0] >= width and got[1] >= height,
              "%s: the window was made %dx%d, smaller than its %dx%d" % (what, got[0], got[1],
                                                                         width, height))


def test(s):
    s.start_x(size="%dx%d" % SCREEN)
    for tool in ("wmctrl", "xrdb"):
        if not shutil.which(tool):
            raise e2e.Skip(tool + " is not installed")

    # First run: the design size, the whole frame centred on the screen.
    app = run_with(s)
    frame = app.frame_rect()
    e2e.check(app.frame_extents()[2] > 0, "openbox drew no caption: %s" % (app.frame_extents(),))
    width, height = app.client_rect()[2:]
    # The window's own height holds the menu bar above the client area.
    e2e.check(width == DESIGN[0] and height > DESIGN[1],
              "first run at %s, not the design size" % (app.client_rect(),))
    e2e.check(frame[:2] == centred(frame), "first run: the frame is at %s, centred is %s"
              % (frame[:2], centred(frame)))
    check_minimum_size(s, app, "at 96 DPI")
    quit(s, app)

    # A stored rectangle above the screen: the caption comes down onto it, whole frame shown.
    app = run_with(s, placement(100, -50, 610, 334))
    frame = app.frame_rect()
    e2e.check(frame[1] == 1 and on_screen(frame),
              "Left=100 Top=-50 Right=610 Bottom=334 put the frame at %s" % (frame,))
    quit(s, app)

    # A rectangle smaller than the window can be, in the bottom right corner (a file from a
    # version without the limit): the window at its smallest size, whole on the screen.
    app = run_with(s, placement(714, 534, 1024, 768))
    frame = app.frame_rect()
    e2e.check(on_screen(frame), "a 310x234 rectangle in the corner put the frame at %s"
              % (frame,))
    quit(s, app)

    # A rectangle taller than the screen: the caption at the top, the rest hangs off below.
    app = run_with(s, placement(100, 20, 610, 1400))
    frame = app.frame_rect()
    e2e.check(frame[1] == 1 and frame[3] > SCREEN[1],
              "a rectangle taller than the screen put the frame at %s" % (frame,))
    quit(s, app)

    # Edges no screen has: centred as on a first run, and that place is what is saved.
    app = run_with(s, placement(-2147483648, 0, 2147483647, 420))
    frame = app.frame_rect()
    e2e.check(frame[:2] == centred(frame), "an unusable placement opened the frame at %s, "
              "centred is %s" % (frame[:2], centred(frame)))
    client = app.client_rect()
    quit(s, app)
    saved = e2e.read_ini(s.settings_file)["tmainform_placement"]
    e2e.check((int(saved["left"]), int(saved["top"])) == client[:2],
              "saved Left=%s Top=%s for a window at %s" % (saved["left"], saved["top"], client))

    # Started maximised; restoring it gives the design position (of the frame) and size.
    app = run_with(s, placement(100, 100, 900, 700, maximized=1))
    e2e.wait_for("the window to be maximised", lambda: app.client_rect()[2] == SCREEN[0])
    designed = app.minimum_size_hint()
    s.run(["wmctrl", "-i", "-r", str(app.window), "-b", "remove,maximized_vert,maximized_horz"])
    e2e.wait_for("the window to be restored", lambda: app.client_rect()[2] < SCREEN[0])
    frame = app.settled_frame_rect()
    e2e.check(frame[:2] == DESIGN_POSITION and app.client_rect()[2:] == designed,
              "restored from maximised to %s, a %s window; the design is %s at %s"
              % (frame[:2], app.client_rect()[2:], designed, DESIGN_POSITION))
    quit(s, app)

    # The minimum at other scales: the toolkit's scale factor, and the desktop's DPI setting.
    app = run_with(s, env={"QT_SCALE_FACTOR": "2"})
    check_minimum_size(s, app, "at scale factor 2")
    # Twice the design (1020 x 820 and the frame) is more than this screen holds: the window
    # is drawn at the largest scale at which it fits, and that is its smallest size too.
    left, top, width, height = app.settled_frame_rect()
    e2e.check(left >= 0 and top >= 0 and left + width <= SCREEN[0] and top + height <= SCREEN[1],
              "at scale factor 2 the window's frame %s lies beyond the %s screen"
              % ((left, top, width, height), SCREEN))
    e2e.check(DESIGN[0] < app.client_rect()[2] < 2 * DESIGN[0],
              "at scale factor 2 the window is %s wide" % app.client_rect()[2])
    quit(s, app)
    s.run(["xrdb", "-merge"], input=b"Xft.dpi: 144\n")
    app = run_with(s)
    check_minimum_size(s, app, "at 144 DPI")
    e2e.check(app.client_rect()[2] == DESIGN[0] * 3 // 2, "at 144 DPI the window is %s wide"
              % app.client_rect()[2])
    quit(s, app)


if __name__ == "__main__":
    e2e.main(test)
