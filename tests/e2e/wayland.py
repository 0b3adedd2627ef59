"""Glyphwell as a Wayland client, under a weston of the test's own.

Headless weston: the program starts on the Wayland platform (no X display is set), restores the
remembered size and maximised state, and closing it (as SIGTERM closes it, the way Exit does)
leaves the rectangle an X11 run stored as it was, writing only its size (Width, Height) and the
maximised state; a first run there writes no position at all.

Weston nested in Xvfb, whose seat gets the keys xdotool sends: Copy as Text offers the same RTF
bytes on the Wayland clipboard, read with wl-paste, as glyphwell-cli writes (and as the X11
clipboard holds, see copy_text.py)."""

import os
import re
import shutil
import signal

import e2e

APP_ID = "com.tarnwick.Glyphwell"
SECTION = "tmainform_placement"


def store_placement(s, text):
    with open(s.settings_file, "w") as f:
        f.write("[TMainForm_Placement]\n" + text)
    with open(s.settings_file) as f:
        return f.read()


REMEMBERED_KEYS = {"globallastfontname", "globallastfontsize", "globallastselected",
                   "minimizetotray", "globalallfonts"}


def started(s):
    """The first activation has written the remembered settings, all of them: each key is a
    write of its own, and a reader may come between two."""
    if not os.path.exists(s.settings_file):
        return False
    return REMEMBERED_KEYS <= set(e2e.read_ini(s.settings_file).get("remember", {}))


def run_until_closed(s, env):
    log = s.path("glyphwell.log")
    if os.path.exists(log):
        os.remove(log)
    app = s.start_app(env=dict(env, WAYLAND_DEBUG="client"))
    e2e.wait_for("the first activation", lambda: started(s), 30)
    os.killpg(app.proc.pid, signal.SIGTERM)
    e2e.check(app.wait_exit() == 0, "glyphwell did not end cleanly: " + s.log_text("glyphwell"))
    protocol = s.log_text("glyphwell")
    e2e.check('set_app_id("%s")' % APP_ID in protocol,
              "the window did not come up as a Wayland toplevel with the application id")
    return protocol, e2e.read_ini(s.settings_file)[SECTION]


KEYBOARD_ENTER = re.compile(r"wl_keyboard@\d+\.enter\(")
SET_SELECTION = re.compile(r"-> wl_data_device@\d+\.set_selection\(wl_data_source@")

X11_RECTANGLE = "Left=123\nTop=87\nRight=723\nBottom=557\n"  # 600 x 470


def headless(s):
    env = s.start_weston("headless")
    # The size an X11 run left is restored; its rectangle is kept to the byte.
    stored = store_placement(s, X11_RECTANGLE + "Maximized=0\n")
    protocol, placement = run_until_closed(s, env)
    e2e.check("set_maximized" not in protocol, "a normal window was maximised")
    with open(s.settings_file) as f:
        e2e.check(f.read().startswith(stored), "a Wayland run rewrote the X11 rectangle")
    e2e.check((placement.get("width"), placement.get("height")) == ("600", "470"),
              "the X11 run's size was not restored: %r" % placement)

    # The size a Wayland run left comes before the X11 one.
    store_placement(s, X11_RECTANGLE + "Maximized=0\nWidth=640\nHeight=510\n")
    protocol, placement = run_until_closed(s, env)
    e2e.check((placement.get("width"), placement.get("height")) == ("640", "510"),
              "the Wayland run's size was not restored: %r" % placement)

    # Maximised: asked of the compositor, and remembered.
    stored = store_placement(s, X11_RECTANGLE + "Maximized=1\n")
    protocol, placement = run_until_closed(s, env)
    e2e.check(".set_maximized()" in protocol,
              "the remembered maximised state was not asked of the compositor")
    e2e.check(placement.get("maximized") == "1", "the maximised state was not kept")
    with open(s.settings_file) as f:
        e2e.check(f.read().startswith(stored), "a maximised Wayland run rewrote the X11 rectangle")

    # A first run knows no position and writes none: the next X11 start is centred.
    os.remove(s.settings_file)
    protocol, placement = run_until_closed(s, env)
    e2e.check(sorted(placement) == ["height", "maximized", "width"],
              "a first Wayland run wrote %r" % placement)


def clipboard(s):
    if not shutil.which("wl-paste"):
        raise e2e.Skip("wl-paste (wl-clipboard) is not installed")
    s.start_x(wm=False, size="1100x840")
    env = s.start_weston("x11")
    os.remove(s.settings_file)  # a first run: it centres its window on weston's output
    log = s.path("glyphwell.log")
    if os.path.exists(log):
        os.remove(log)
    s.start_app(env=dict(env, WAYLAND_DEBUG="client"))
    e2e.wait_for("the first activation", lambda: started(s), 30)
    # The keys go to weston's window, and from its seat to the focused toplevel: Glyphwell's.
    s.xdotool("mousemove", 512, 384)
    e2e.wait_for("the keyboard focus on Glyphwell's window",
                 lambda: KEYBOARD_ENTER.search(s.log_text("glyphwell")), 30)
    remember = e2e.read_ini(s.settings_file)["remember"]
    font = remember["globallastfontname"]
    code = int(remember["globallastselected"]) + 32
    size = int(remember["globallastfontsize"])

    # wl-paste takes the keyboard focus for a moment to read the clipboard, so it must not run
    # while the key is on its way: the program's own protocol log tells when it took the
    # selection. A key that came before the compositor passed the focus on is sent again.
    def selection_set():
        return SET_SELECTION.search(s.log_text("glyphwell"))

    for attempt in range(3):
        s.xdotool("key", "--delay", 40, "alt+t")
        try:
            e2e.wait_for("the RTF on the Wayland clipboard", selection_set, 10)
            break
        except e2e.Failure:
            if attempt == 2:
                raise
    # The request is logged as it is queued, before it reaches weston: the clipboard may still be
    # empty for a moment.
    def offered():
        result = s.run(["wl-paste", "--list-types"], env=env, check_rc=False, timeout=10)
        return result.returncode == 0 and "text/rtf" in result.stdout.decode().split()

    e2e.wait_for("the RTF offered on the Wayland clipboard", offered, 10)
    expected = s.cli("rtf", "--font", font, "--code", code, "--size", size)
    for target in ("text/rtf", "text/richtext", "application/rtf"):
        got = s.run(["wl-paste", "--no-newline", "--type", target], env=env).stdout
        e2e.check(got == expected, "%s holds %r, glyphwell-cli wrote %r" % (target, got, expected))
    plain = s.run(["wl-paste", "--no-newline", "--type", "text/plain"], env=env).stdout
    e2e.check(plain == bytes([code]), "text/plain holds %r" % plain)


def test(s):
    headless(s)
    clipboard(s)


if __name__ == "__main__":
    e2e.main(test)
