"""Dialogs under Wayland are transients of the main window, so the compositor places them over
it: each dialog opened from the keyboard is an xdg_toplevel whose parent, in the program's own
protocol log, is the main window's toplevel. Weston runs nested in Xvfb, whose seat gets the keys
xdotool sends."""

import os
import re
import shutil
import signal
import time

import e2e
from wayland import started

MAIN_TITLE = "Glyphwell"

# Requests the client sends, as WAYLAND_DEBUG=client writes them.
REQUEST = re.compile(r"-> (\w+)@(\d+)\.(\w+)\((.*)\)\s*$")
NEW_TOPLEVEL = re.compile(r"new id xdg_toplevel@(\d+)")
NEW_XDG_SURFACE = re.compile(r"new id xdg_surface@(\d+), wl_surface@(\d+)")
TOPLEVEL_ARG = re.compile(r"xdg_toplevel@(\d+)")
# Events the compositor sends: the keyboard's focus entering a surface, or leaving it.
KEYBOARD_ENTER = re.compile(r"\] wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)")
KEYBOARD_LEAVE = re.compile(r"\] wl_keyboard@\d+\.leave\(")


class Toplevel:
    def __init__(self, serial, object_id, surface):
        self.serial = serial  # the n-th toplevel the client made: ids are reused, these are not
        self.object_id = object_id
        self.surface = surface  # its wl_surface's id
        self.title = None
        self.parents = []  # each set_parent, as the serial of the parent (None for nil)
        self.destroyed = False

    def __repr__(self):
        return "<toplevel %d @%d %r parents=%r%s>" % (
            self.serial, self.object_id, self.title, self.parents,
            " destroyed" if self.destroyed else "")


def toplevels(protocol):
    """Every xdg_toplevel the client made, in order, with its title and parents, and the wl_surface
    that has the keyboard focus at the end of the log (None when none has)."""
    made = []
    live = {}  # object id -> the toplevel that holds it now
    surfaces = {}  # xdg_surface id -> its wl_surface id
    focus = None
    for line in protocol.splitlines():
        enter = KEYBOARD_ENTER.search(line)
        if enter:
            focus = int(enter.group(1))
        elif KEYBOARD_LEAVE.search(line):
            focus = None
        match = REQUEST.search(line)
        if not match:
            continue
        interface, object_id, request, args = match.groups()
        object_id = int(object_id)
        if interface == "xdg_wm_base" and request == "get_xdg_surface":
            new = NEW_XDG_SURFACE.search(args)
            if new:
                surfaces[int(new.group(1))] = int(new.group(2))
            continue
        if interface == "xdg_surface" and request == "get_toplevel":
            new = NEW_TOPLEVEL.search(args)
            if new:
                toplevel = Toplevel(len(made), int(new.group(1)), surfaces.get(object_id))
                made.append(toplevel)
                live[toplevel.object_id] = toplevel
            continue
        if interface != "xdg_toplevel" or object_id not in live:
            continue
        toplevel = live[object_id]
        if request == "set_title":
            toplevel.title = args.strip().strip('"')
        elif request == "set_parent":
            parent = TOPLEVEL_ARG.search(args)
            toplevel.parents.append(live[int(parent.group(1))].serial if parent and int(
                parent.group(1)) in live else None)
        elif request == "destroy":
            toplevel.destroyed = True
            del live[object_id]
    return made, focus


def shown(s, title):
    """The live toplevel of that title, once the client has made it."""
    made, _ = toplevels(s.log_text("glyphwell"))
    for toplevel in reversed(made):
        if toplevel.title == title and not toplevel.destroyed:
            return toplevel
    return None


def has_keyboard(s, toplevel):
    """Whether the keyboard's focus is in the toplevel now. Keys sent while no surface has it
    are lost: weston hands it back to the main window only once a closed dialog has faded."""
    _, focus = toplevels(s.log_text("glyphwell"))
    return focus is not None and focus == toplevel.surface


def main_window(s):
    return shown(s, MAIN_TITLE)


# Dialogs opened from the Help menu: F10 opens the File menu, Left goes round to Help, whose first
# entry is then the active one; (caption, presses of Down from there).
ABOUT = ("About Visual Glyphwell", 1)
REPORT = ("Configuration Information", 4)
POPUP_MADE = re.compile(r"-> xdg_surface@\d+\.get_popup\(new id xdg_popup@(\d+)")
POPUP_GONE = re.compile(r"xdg_popup@(\d+)\.(popup_done|destroy)\(")


def popups(s):
    """How many menus the client has made, and how many of them are still open."""
    made, live = 0, set()
    for line in s.log_text("glyphwell").splitlines():
        new = POPUP_MADE.search(line)
        if new:
            made += 1
            live.add(new.group(1))
            continue
        gone = POPUP_GONE.search(line)
        if gone:
            live.discard(gone.group(1))
    return made, len(live)


def press_opening_menu(s, key):
    """Presses the key and lets it go once the menu it opens is there (or after a moment): the
    menu asks weston for its grab with the serial of the last key event the client has seen,
    and once the release has come in, that is no press and weston dismisses the menu at once.
    Whether the menu is there."""
    before, _ = popups(s)
    s.xdotool("keydown", key)
    try:
        e2e.wait_for("the menu that %s opens" % key, lambda: popups(s)[0] > before, 3)
        return True
    except e2e.Failure:
        return False
    finally:
        s.xdotool("keyup", key)


def open_help_menu(s, main):
    """Weston now and then dismisses a menu as the key that opened it, or the next one, comes
    up, even one that had its grab; the keys start again from the main window then."""
    for attempt in range(4):
        e2e.wait_for("the keyboard in the main window", lambda: has_keyboard(s, main), 10)
        if press_opening_menu(s, "F10") and press_opening_menu(s, "Left"):
            time.sleep(0.3)
            if popups(s)[1]:
                return
        print("the Help menu did not stay open; again")
        s.xdotool("key", "--delay", 100, "Escape", "Escape")  # out of the menu bar
        time.sleep(0.3)
    raise e2e.Failure("the Help menu did not stay open")


def open_from_help_menu(s, main, caption, downs):
    open_help_menu(s, main)
    s.xdotool("key", "--delay", 120, *(["Down"] * downs), "Return")
    dialog = e2e.wait_for("the dialog " + caption, lambda: shown(s, caption), 15)
    e2e.check(dialog.parents and dialog.parents[-1] == main.serial,
              "%s is no transient of the main window: %r, main window %r" % (caption, dialog, main))
    e2e.wait_for("the keyboard in " + caption, lambda: has_keyboard(s, dialog), 10)
    return dialog


def test(s):
    if not shutil.which("wl-paste"):
        raise e2e.Skip("wl-clipboard is not installed")  # weston's test set, as its neighbours
    s.start_x(wm=False, size="1100x840")
    env = s.start_weston("x11")
    app = s.start_app(env=dict(env, WAYLAND_DEBUG="client"))
    e2e.wait_for("the first activation", lambda: started(s), 30)
    main = e2e.wait_for("the main window's toplevel", lambda: main_window(s), 10)
    e2e.check(main.parents in ([], [None]), "the main window has a parent: %r" % main)
    # The pointer in weston's output, so that its seat sends the keys to the focused toplevel.
    s.xdotool("mousemove", 512, 384)

    # Enter presses the focused button, Ok: the box goes, the main window stays.
    open_from_help_menu(s, main, *ABOUT)
    s.xdotool("key", "Return")
    e2e.wait_for("the about box to close", lambda: not shown(s, ABOUT[0]), 10)
    still = main_window(s)
    e2e.check(still is not None and still.serial == main.serial,
              "the main window's toplevel went with the about box")

    # A second dialog, after the first has gone; a termination signal closes it with the
    # program, as Exit does.
    open_from_help_menu(s, main, *REPORT)
    os.killpg(app.proc.pid, signal.SIGTERM)
    e2e.check(app.wait_exit() == 0, "glyphwell did not end cleanly with the report open")


if __name__ == "__main__":
    e2e.main(test)
