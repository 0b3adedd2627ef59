"""On a bare X server no window manager ever activates the main window; the remembered state
is applied all the same: the remembered size and cell are shown and copied, and a termination
signal afterwards leaves them and the window's placement in the settings file."""

import signal

import e2e

SETTINGS = b"[Remember]\r\nGlobalLastFontName=Wingdings\r\nGlobalLastFontSize=20\r\n" \
           b"GlobalLastSelected=100\r\n"
INDEX = 100
SIZE = 20


def remember(s):
    return e2e.read_ini(s.settings_file).get("remember", {})


def test(s):
    s.start_x(wm=False)
    s.copy_program()
    # Only three of the five keys: the two options appear in the file once the program has
    # saved its state, which it first does while applying the remembered one.
    with open(s.settings_file, "wb") as f:
        f.write(SETTINGS)
    app = s.start_app()
    app.wait_window()
    e2e.wait_for("the remembered state applied and saved", lambda: remember(s).get(
        "minimizetotray") == "0" and remember(s).get("globallastfontsize") == str(SIZE))

    # What the window shows is what it copies: the remembered size and cell.
    app.click("CopyCharButton")
    rtf = e2e.wait_for("the RTF on the clipboard", lambda: "text/rtf" in s.clipboard_targets()
                       and s.clipboard("text/rtf"))
    expected = s.cli("rtf", "--font", "Wingdings", "--code", INDEX + 32, "--size", SIZE)
    e2e.check(rtf == expected, "the copy holds %r, not %r" % (rtf, expected))

    shown = app.geometry()
    app.proc.send_signal(signal.SIGTERM)
    rc = app.wait_exit()
    e2e.check(rc == 0, "SIGTERM ended the program with %d" % rc)
    ini = e2e.read_ini(s.settings_file)
    kept = ini.get("remember", {})
    e2e.check(kept.get("globallastselected") == str(INDEX)
              and kept.get("globallastfontsize") == str(SIZE),
              "the settings after the signal: %r" % kept)
    # Without a window manager there is no frame: the stored rectangle is the window's.
    place = ini.get("tmainform_placement", {})
    left, top, right, bottom = (int(place.get(k, 0)) for k in ("left", "top", "right", "bottom"))
    e2e.check((left, top, right - left, bottom - top) == shown and place.get("maximized") == "0",
              "the placement after the signal: %r, the window was at %s" % (place, shown))

if __name__ == "__main__":
    e2e.main(test)
