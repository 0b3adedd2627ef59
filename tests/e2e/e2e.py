"""Drives the real Glyphwell under a private X server, as its users meet it.

Every test gets a session of its own: a fresh folder with its own HOME and XDG folders, the
project's fontconfig file, its own Xvfb on a display the server picks itself, optionally a window
manager and a tray host, and a copy of the program (the settings file lies beside the executable,
so each test runs its own copy). Everything a session starts runs in its own process group and is
ended when the session closes, also when the test fails or runs out of time.
"""

import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

SKIP = 77  # ctest's SKIP_RETURN_CODE for the e2e label


class Skip(Exception):
    """A tool the test needs cannot run on this machine."""


class Failure(AssertionError):
    pass


class Timeout(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# Each wait's timeout is the patience of a quiet machine. The suite runs its tests side by side,
# on machines that may have two cores, and a wait that succeeds costs no more for a longer limit:
# only a failure is reported later.
PATIENCE = 3


def wait_for(what, predicate, timeout=10.0, interval=0.05):
    """Polls predicate until it returns something true; that value is returned."""
    deadline = time.monotonic() + timeout * PATIENCE
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


# The main window's design, in pixels at 96 DPI (the X server reports no other setting). The
# client area sits between the menu bar and the status line, with the characters to copy at its
# foot, so its top is the window's height less the design's, that line's and the status line's
# heights.
CLIENT_WIDTH = 510
CLIENT_HEIGHT = 366
COMPOSE_STRIP = 34
STATUS_LINE = 22
TOP_STRIP = 56
MARGIN = 7
RIGHT_COLUMN = 110
RIGHT_COLUMN_LEFT = CLIENT_WIDTH - MARGIN - RIGHT_COLUMN
GRID_TOP = TOP_STRIP + MARGIN

# The File menu's commands in their order; the arrow keys pass over its separators, so the n-th
# command is n presses of Down away from a freshly opened menu.
FILE_MENU = ["Find Symbol...", "Save Symbol as WMF", "Save Symbol as BMP", "Save Symbol as SVG...",
             "Save Symbol as PNG...", "Convert Document to Unicode\u2026", "Print Symbol Set",
             "Exit"]


def file_menu_item(caption):
    """How many presses of Down reach the File menu's command from a freshly opened menu."""
    return FILE_MENU.index(caption) + 1


# The File menu's title in the menu bar, pixels from the window's left edge.
FILE_MENU_LEFT = 18

# Controls of the right-hand column and the top strip: (left, top, width, height) in the client
# area.
CONTROLS = {
    "MinTray": (RIGHT_COLUMN_LEFT + 6, GRID_TOP + 98, 109, 17),
    "WhichFontsbutton": (RIGHT_COLUMN_LEFT + 8, GRID_TOP + 118, 97, 17),
    "CopyCharButton": (RIGHT_COLUMN_LEFT + 6, GRID_TOP + 174, 96, 27),
    "CopyWMFButton": (RIGHT_COLUMN_LEFT + 6, GRID_TOP + 208, 96, 27),
    "Button1": (RIGHT_COLUMN_LEFT + 6, GRID_TOP + 238, 96, 27),
    "Minimizebutton": (RIGHT_COLUMN_LEFT + 6, GRID_TOP + 268, 96, 27),
    "SymbolSets": (10, 28, 228, 22),
    "DFSColorButton1": (257, 28, 55, 25),
    "BoldButton": (331, 28, 25, 25),
    "ItalicButton": (360, 28, 25, 25),
    "RptSpeedButton1": (405, 28, 25, 25),
    "RptSpeedButton2": (437, 28, 25, 25),
    "PSpeedButton1": (469, 28, 25, 25),
    "SymbolList": (MARGIN, GRID_TOP, CLIENT_WIDTH - 2 * MARGIN - RIGHT_COLUMN,
                   CLIENT_HEIGHT - TOP_STRIP - 2 * MARGIN),
    # The characters to copy and their buttons, in the strip under the design's layout.
    "CharactersToCopy": (118, CLIENT_HEIGHT + 3, 275, 23),
    "CopyCharactersButton": (RIGHT_COLUMN_LEFT + 6, CLIENT_HEIGHT + 3, 50, 23),
    "ClearCharactersButton": (RIGHT_COLUMN_LEFT + 58, CLIENT_HEIGHT + 3, 44, 23),
}


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the built glyphwell program")
    parser.add_argument("--cli", required=True, help="the built glyphwell-cli")
    parser.add_argument("--fonts-conf", required=True, help="the project's fontconfig file")
    parser.add_argument("--work", required=True, help="folder for this test's files")
    parser.add_argument("--timeout", type=float, default=120.0)
    parser.add_argument("--source", default="", help="the source tree")
    parser.add_argument("--build", default="", help="the build tree")
    return parser.parse_args()


class Session:
    def __init__(self, args):
        self.args = args
        self.root = os.path.abspath(args.work)
        shutil.rmtree(self.root, ignore_errors=True)
        os.makedirs(self.root)
        self.home = self.path("home")
        runtime = self.path("runtime")
        for folder in (self.home, runtime, self.path("home/.config"),
                       self.path("home/.local/share"), self.path("home/.cache"), self.path("bin")):
            os.makedirs(folder, exist_ok=True)
        os.chmod(runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.path("home/.config"),
            "XDG_DATA_HOME": self.path("home/.local/share"),
            "XDG_CACHE_HOME": self.path("home/.cache"),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_DIRS": "/etc/xdg",
            "XDG_DATA_DIRS": "/usr/local/share:/usr/share",
            "FONTCONFIG_FILE": os.path.abspath(args.fonts_conf),
            "LANG": "C.UTF-8",
            # No session bus: the tray goes through the X tray protocol that the tray host speaks.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + self.path("no-bus"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "0",
            "NO_AT_BRIDGE": "1",
            "ASAN_OPTIONS": "detect_leaks=0",
        }
        self.procs = []
        self.display = None
        self.wm = None
        signal.signal(signal.SIGALRM, self._out_of_time)
        signal.signal(signal.SIGTERM, self._out_of_time)
        signal.alarm(int(args.timeout))

    def _out_of_time(self, signum, frame):
        raise Timeout("the test ran out of time (signal %d)" % signum)

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    # --- processes

    def spawn(self, name, argv, env=None, pass_fds=(), stdout=None):
        log = open(self.path(name + ".log"), "ab")
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                stdout=stdout or log, stderr=log, pass_fds=pass_fds,
                                start_new_session=True)
        proc.log_name = name
        self.procs.append(proc)
        return proc

    def run(self, argv, timeout=30, check_rc=True, input=None, env=None):
        result = subprocess.run(argv, env=env or self.env, input=input, capture_output=True,
                                timeout=timeout)
        if check_rc and result.returncode != 0:
            raise Failure("%s exited %d: %s" % (" ".join(argv), result.returncode,
                                                result.stderr.decode(errors="replace").strip()))
        return result

    def log_text(self, name):
        try:
            with open(self.path(name + ".log"), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def stop(self, proc, grace=3.0):
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(grace)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
        else:
            # The leader is gone; children it left in its group must go too.
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass

    def close(self):
        signal.alarm(0)
        for proc in reversed(self.procs):
            self.stop(proc)
        self.procs = []

    # --- the X server and its clients

    def start_x(self, wm=True, tray=False, size="1024x768"):
        if not shutil.which("Xvfb"):
            raise Skip("Xvfb is not installed")
        read_end, write_end = os.pipe()
        self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24",
                            "-nolisten", "tcp", "-noreset", "-dpi", "96"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not start: " + self.log_text("xvfb"))
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display
        if wm:
            self.start_wm()
        if tray:
            self.start_tray_host()

    def start_wm(self):
        if not shutil.which("openbox"):
            raise Skip("openbox is not installed")
        self.wm = self.spawn("openbox", ["openbox", "--sm-disable"])
        wait_for("the window manager", lambda: b"_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check_rc=False).stdout)

    def start_tray_host(self):
        if not shutil.which("trayer"):
            raise Skip("trayer is not installed")
        self.tray_host = self.spawn("trayer", [
            "trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
            "--height", "32", "--SetDockType", "true", "--SetPartialStrut", "false",
            "--expand", "true", "--transparent", "false", "--tint", "0xffffff"])
        self.tray_window = wait_for("the tray host", lambda: self.find_window(
            ["--class", "trayer"]))
        return self.tray_host

    def tray_embedded(self):
        """The ids (decimal text, as xdotool writes them) of every window below
        the tray host's panel, that is the icons it embeds and their sockets."""
        # The walk fails when a window goes away in the middle of it; it is simply repeated.
        for attempt in range(20):
            result = self.run(["xwininfo", "-root", "-tree"], timeout=10, check_rc=False)
            if result.returncode == 0:
                break
        else:
            raise Failure("xwininfo could not walk the window tree: " +
                          result.stderr.decode(errors="replace"))
        tree = result.stdout.decode()
        found, panel_indent = [], None
        for line in tree.splitlines():
            stripped = line.lstrip()
            if not stripped.startswith("0x"):
                continue
            indent = len(line) - len(stripped)
            if panel_indent is not None and indent <= panel_indent:
                panel_indent = None
            if panel_indent is None:
                if '"panel": ("panel" "trayer")' in stripped:
                    panel_indent = indent
                continue
            found.append(str(int(stripped.split()[0], 16)))
        return found

    def find_window(self, criteria):
        result = self.run(["xdotool", "search"] + criteria, check_rc=False, timeout=10)
        ids = result.stdout.split()
        return int(ids[0]) if ids else None

    def xdotool(self, *argv):
        return self.run(["xdotool"] + [str(a) for a in argv], timeout=15).stdout.decode()

    def clipboard_targets(self):
        result = self.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"],
                          check_rc=False, timeout=10)
        if result.returncode != 0:
            return []
        return result.stdout.decode().split()

    def clipboard(self, target):
        return self.run(["xclip", "-selection", "clipboard", "-t", target, "-o"], timeout=10).stdout

    def screenshot(self, window="root"):
        """The window's pixels as (width, height, rgb bytes)."""
        ppm = self.run(["import", "-window", str(window), "-depth", "8", "ppm:-"],
                       timeout=20).stdout
        return parse_ppm(ppm)

    # --- a session bus

    def start_session_bus(self):
        """A session bus of this session's own, in place of none; clients started from here on
        are given it."""
        if not shutil.which("dbus-daemon"):
            raise Skip("dbus-daemon is not installed")
        socket = self.path("session-bus")
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--address=unix:path=" + socket])
        wait_for("the session bus", lambda: os.path.exists(socket))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket

    # --- a Wayland compositor and its clients

    def start_weston(self, backend="headless", size=(1024, 768)):
        """A weston of this session's own, in the session's runtime folder. The headless backend
        has no seat (no keyboard, no clipboard); the x11 backend runs it nested in this session's
        X server, whose keys xdotool sends reach its clients. Returns the client environment:
        the Wayland platform of the toolkit and no X display."""
        if not shutil.which("weston"):
            raise Skip("weston is not installed")
        socket = "wayland-" + backend
        argv = ["weston", "--backend=%s-backend.so" % backend, "--socket=" + socket,
                "--idle-time=0", "--no-config", "--width=%d" % size[0], "--height=%d" % size[1]]
        self.spawn("weston-" + backend, argv)
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], socket)
        wait_for("weston's socket", lambda: os.path.exists(socket_path), 20)
        env = dict(self.env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        return env

    # --- the program

    def copy_program(self, modules=True):
        """The program, placed in this session's bin folder so that its settings file is ours,
        with the modules it loads from beside itself (printing, document conversion), unless modules is
        false."""
        target = self.path("bin", "glyphwell")
        if not os.path.exists(target):
            place_file(self.args.app, target)
            if modules:
                for module in program_modules(self.args.app):
                    place_file(module, self.path("bin", os.path.basename(module)))
        return target

    @property
    def settings_file(self):
        return self.path("bin", "glyphwell.ini")

    def start_app(self, args=(), env=None):
        program = self.copy_program()
        proc = self.spawn("glyphwell", [program] + list(args), env=env)
        return App(self, proc)

    def cli(self, *argv):
        return self.run([self.args.cli] + [str(a) for a in argv]).stdout


class App:
    def __init__(self, session, proc):
        self.session = session
        self.proc = proc
        self.window = None

    def wait_window(self, timeout=20):
        s = self.session
        self.window = wait_for("the main window", lambda: self._main_window(), timeout)
        # Mapped is not yet painted: wait until the window shows its grid.
        wait_for("the main window to be viewable", lambda: b"IsViewable" in s.run(
            ["xwininfo", "-id", str(self.window)], check_rc=False).stdout, timeout)
        return self.window

    def _main_window(self):
        if self.proc.poll() is not None:
            raise Failure("glyphwell exited %d before showing its window: %s" % (
                self.proc.returncode, self.session.log_text("glyphwell")))
        # The tray icon's window carries the same name; it is the one that bypasses the
        # window manager.
        result = self.session.run(["xdotool", "search", "--onlyvisible", "--pid",
                                   str(self.proc.pid), "--name", "^Glyphwell$"],
                                  check_rc=False, timeout=10)
        for window in result.stdout.split():
            info = self.session.run(["xwininfo", "-id", window], check_rc=False).stdout
            if b"Override Redirect State: no" in info:
                return int(window)
        return None

    def is_viewable(self, window=None):
        """Whether the window (the main window by default) is mapped on the screen now; a
        window that no longer exists is not."""
        info = self.session.run(["xwininfo", "-id", str(window or self.window)],
                                check_rc=False).stdout
        return b"IsViewable" in info

    def tray_icons(self):
        """The program's windows that the tray host holds embedded."""
        ours = set(self.session.run(["xdotool", "search", "--pid", str(self.proc.pid)],
                                    check_rc=False, timeout=10).stdout.split())
        return [int(w) for w in self.session.tray_embedded() if w.encode() in ours]

    def geometry(self):
        out = self.session.xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def settled_geometry(self, timeout=5):
        """The geometry once two readings a moment apart agree: the window manager frames and
        places a window in steps."""
        return self._settled(self.geometry, "the window to settle", timeout)

    def _settled(self, read, what, timeout):
        def steady():
            first = read()
            time.sleep(0.1)
            return first if read() == first else None
        return wait_for(what, steady, timeout)

    def client_rect(self):
        """The window's own rectangle on the screen (left, top, width, height), without the
        window manager's frame. (xdotool's geometry adds the frame's offsets to the position.)"""
        out = self.session.run(["xwininfo", "-id", str(self.window)]).stdout.decode()
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return tuple(int(values[k].strip()) for k in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def frame_extents(self):
        """(left, right, top, bottom) of the window manager's frame; zeros without one."""
        out = self.session.run(["xprop", "-id", str(self.window), "_NET_FRAME_EXTENTS"],
                               check_rc=False).stdout.decode()
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=", 1)[1].split(","))

    def frame_rect(self):
        """The outer rectangle, caption and borders included: (left, top, width, height)."""
        left, top, width, height = self.client_rect()
        fl, fr, ft, fb = self.frame_extents()
        return (left - fl, top - ft, width + fl + fr, height + ft + fb)

    def settled_frame_rect(self, timeout=5):
        return self._settled(self.frame_rect, "the frame to settle", timeout)

    def minimum_size_hint(self):
        """The minimum size the program tells the window manager (WM_NORMAL_HINTS), or None."""
        out = self.session.run(["xprop", "-id", str(self.window), "WM_NORMAL_HINTS"],
                               check_rc=False).stdout.decode()
        for line in out.splitlines():
            if "minimum size:" in line:
                width, _, height = line.split("minimum size:", 1)[1].split()
                return int(width), int(height)
        return None

    def client_top(self):
        return self.geometry()[3] - CLIENT_HEIGHT - COMPOSE_STRIP - STATUS_LINE

    def select_by_typing(self, typed):
        """Gives the grid the focus and selects by type-ahead from the first cell; type-ahead
        ignores case and searches on from the selection."""
        self.click("SymbolList", dx=5, dy=5)
        self.key("Home")
        self.type(typed)

    def choose_format(self, style_button):
        """Two sizes larger, the palette's swatch beside the current colour (by the keyboard),
        and the style button given."""
        self.click("RptSpeedButton2")
        self.click("RptSpeedButton2")
        self.click("DFSColorButton1")
        time.sleep(0.5)
        self.key("Right", "Return")
        time.sleep(0.3)
        self.click(style_button)
        time.sleep(0.3)

    def screenshot_to(self, path):
        """Saves a PNG of the window for a person to look at."""
        self.session.run(["import", "-window", str(self.window), path], timeout=20)

    def activate(self):
        s = self.session
        if s.wm:
            s.xdotool("windowactivate", "--sync", self.window)
        else:
            s.xdotool("windowfocus", "--sync", self.window)

    def click_at(self, x, y, button=1, repeat=1):
        """Clicks at (x, y) in client-area coordinates."""
        self.session.xdotool("mousemove", "--window", self.window, x, self.client_top() + y,
                             "click", "--repeat", repeat, "--delay", 80, button)

    def click_menu(self, menu_left, item):
        """Opens a menu of the menu bar by a click at menu_left pixels from the window's left edge
        and picks its item'th entry (1 = the first) with the keyboard."""
        self.session.xdotool("mousemove", "--window", self.window, menu_left,
                             self.client_top() // 2, "click", 1)
        time.sleep(0.3)
        self.key(*(["Down"] * item), "Return")

    def click(self, control, dx=None, dy=None):
        left, top, width, height = CONTROLS[control]
        self.click_at(left + (width // 2 if dx is None else dx),
                      top + (height // 2 if dy is None else dy))

    def key(self, *keys):
        self.session.xdotool("key", "--clearmodifiers", "--delay", 40, *keys)

    def type(self, text):
        self.session.xdotool("type", "--delay", 40, text)

    def wait_exit(self, timeout=20):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("glyphwell did not end within %d s" % timeout)


def place_file(source, target):
    """A hard link to source at target, or a copy where no link can be made."""
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def program_modules(program):
    """The modules the program opens from its own folder: printing, document conversion."""
    folder = os.path.dirname(os.path.abspath(program))
    return [os.path.join(folder, name) for name in sorted(os.listdir(folder))
            if name.startswith("glyphwell-") and name.endswith(".so")]


def cmake_cache(build):
    """The build's CMake cache entries, by name."""
    entries = {}
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            head, equals, value = line.rstrip("\n").partition("=")
            if equals and ":" in head and not head.startswith(("#", "//")):
                entries[head.split(":", 1)[0]] = value
    return entries


def installed_module_folder(build, prefix=None):
    """Where the build installs the printing module, under prefix (the configured one unless
    given)."""
    cache = cmake_cache(build)
    return os.path.join(prefix or cache["CMAKE_INSTALL_PREFIX"], cache["GLYPHWELL_INSTALL_MODULEDIR"])


def start_and_select(session, keys, **start_x):
    """Starts the X server and the program, waits for its window and selects a cell by typing
    keys from the first cell (the grid's type-ahead). Returns the App."""
    session.start_x(**start_x)
    app = session.start_app()
    app.wait_window()
    app.activate()
    app.click("SymbolList", dx=5, dy=5)
    app.key("Home")
    app.type(keys)
    return app


def visible_windows(session, title):
    result = session.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"],
                         check_rc=False, timeout=10)
    return [int(w) for w in result.stdout.split()]


def dialog_window(session, title, timeout=30, other_than=()):
    """The shown window of that title (one that is not in other_than), focused for the keys."""
    window = wait_for("the window " + title, lambda: next(
        (w for w in visible_windows(session, title) if w not in other_than), None), timeout)
    session.run(["xdotool", "windowactivate", "--sync", str(window)], check_rc=False, timeout=15)
    time.sleep(0.2)
    return window


def save_through_dialogs(session, app, menu_item, path):
    """File > menu_item, the file name typed into the save dialog, then Ok in the size dialog.
    Both dialogs are captioned "Save As": the size dialog is the one that comes after the file
    dialog has gone."""
    app.click_menu(FILE_MENU_LEFT, menu_item)
    files = dialog_window(session, "Save As")
    app.key("ctrl+a")
    app.type(path)
    app.key("Return")
    wait_for("the file dialog to close", lambda: files not in visible_windows(session, "Save As"),
             30)
    dialog_window(session, "Save As", other_than=(files,))
    app.key("Return")
    wait_for(path, lambda: os.path.exists(path), 30)


# --- small readers of what the program wrote

def dark_pixels(session, image_path, background="white"):
    """How many pixels of the picture are darker than mid grey, transparency taken as white."""
    raw = session.run(["convert", image_path, "-background", background, "-alpha", "remove",
                       "-flatten", "-colorspace", "Gray", "-depth", "8", "gray:-"],
                      timeout=60).stdout
    return sum(1 for b in raw if b < 128)



def parse_ppm(data):
    parts = data.split(maxsplit=4)
    check(parts[0] == b"P6", "not a binary PPM")
    width, height, maxval = int(parts[1]), int(parts[2]), int(parts[3])
    check(maxval == 255, "PPM depth is not 8 bits")
    pixels = parts[4]
    return width, height, pixels[: width * height * 3]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(33)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG")
    width, height, depth, colour_type = struct.unpack(">IIBB", head[16:26])
    return width, height, depth, colour_type


def read_ini(path):
    """Sections and keys of an INI file, names folded to lower case as the reader matches them."""
    sections = {}
    current = None
    with open(path, "rb") as f:
        for raw in f.read().decode("cp1252").splitlines():
            line = raw.strip()
            if line.startswith("[") and line.endswith("]"):
                current = sections.setdefault(line[1:-1].lower(), {})
            elif "=" in line and current is not None:
                key, value = line.split("=", 1)
                current[key.strip().lower()] = value.strip()
    return sections


def main(test):
    """Runs test(session) and turns its outcome into the exit status ctest reads."""
    args = arguments()
    session = Session(args)
    status = 1
    try:
        test(session)
        status = 0
        print("PASS")
    except Skip as reason:
        print("SKIP: %s" % reason)
        status = SKIP
    except (Failure, Timeout, subprocess.TimeoutExpired) as error:
        print("FAIL: %s" % error)
        for proc in session.procs:
            text = session.log_text(proc.log_name)
            if text.strip():
                print("--- %s.log\n%s" % (proc.log_name, text[-3000:]))
    finally:
        session.close()
    sys.stdout.flush()
    sys.exit(status)


# --- LibreOffice, headless, as an independent reader

def libreoffice_convert(session, source, fmt):
    """Converts source with LibreOffice (a profile of the session's own) and returns the path of
    the result."""
    soffice = shutil.which("soffice")
    if not soffice:
        raise Skip("LibreOffice (soffice) is not installed")
    outdir = session.path("lo-out")
    os.makedirs(outdir, exist_ok=True)
    env = dict(session.env)
    env.pop("DISPLAY", None)
    session.run([soffice, "--headless", "--norestore", "-env:UserInstallation=file://" +
                 session.path("lo-profile"), "--convert-to", fmt, "--outdir", outdir, source],
                timeout=120, env=env)
    stem = os.path.splitext(os.path.basename(source))[0]
    result = os.path.join(outdir, stem + "." + fmt.split(":")[0])
    check(os.path.isfile(result), "LibreOffice wrote no %s from %s: %s" % (
        fmt, source, os.listdir(outdir)))
    return result


def libreoffice_draw_picture(session, path):
    """Has LibreOffice draw a metafile (EMF, or placeable WMF) in a Writer page and print it to
    PDF. Returns (dark pixels of the page, fonts the PDF holds)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] == b"\xd7\xcd\xc6\x9a":
        # RTF carries a Windows metafile without its placeable header.
        blip, data = "\\wmetafile8\\picw2778\\pich2778", data[22:]
    else:
        blip = "\\emfblip"
    rtf = path + ".rtf"
    with open(rtf, "w") as f:
        f.write("{\\rtf1\\ansi{\\pict%s\\picwgoal4320\\pichgoal4320 %s}}" % (blip, data.hex()))
    pdf = libreoffice_convert(session, rtf, "pdf:writer_pdf_Export")
    stem = os.path.splitext(pdf)[0]
    session.run(["pdftoppm", "-r", "50", "-png", "-singlefile", pdf, stem], timeout=60)
    fonts = session.run(["pdffonts", pdf]).stdout.decode()
    return dark_pixels(session, stem + ".png"), fonts


ODF = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
}


def odt_runs(path):
    """The text runs of an ODT document: (text, properties) with the font family, size, colour,
    weight and slant that LibreOffice gives each."""
    import zipfile
    import xml.etree.ElementTree as ElementTree

    def q(prefix, name):
        return "{%s}%s" % (ODF[prefix], name)

    with zipfile.ZipFile(path) as archive:
        root = ElementTree.fromstring(archive.read("content.xml"))
    faces = {}
    for face in root.iter(q("style", "font-face")):
        faces[face.get(q("style", "name"))] = face.get(q("svg", "font-family"), "").strip("'")
    styles = {}
    for style in root.iter(q("style", "style")):
        props = style.find(q("style", "text-properties"))
        if props is not None:
            styles[style.get(q("style", "name"))] = {
                "font": faces.get(props.get(q("style", "font-name")), props.get(
                    q("style", "font-name"))),
                "size": props.get(q("fo", "font-size")),
                "color": props.get(q("fo", "color")),
                "weight": props.get(q("fo", "font-weight"), "normal"),
                "style": props.get(q("fo", "font-style"), "normal"),
            }
    runs = []
    for span in root.iter(q("text", "span")):
        runs.append(("".join(span.itertext()), styles.get(span.get(q("text", "style-name")), {})))
    return runs
