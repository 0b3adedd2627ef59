"""glyphwell-cli on a desktop takes the desktop's screen as its reference display, as the window
does: its EMF is the window's Copy as WMF byte for byte, and its report shows the real screen.
Without a display it falls back on the offscreen stand-in."""

import struct

import e2e

CODE = 0x6C  # a filled circle in Wine's Wingdings
SCREEN = (1280, 1024)  # unlike the offscreen stand-in's 800 x 800


def frame(emf):
    """The EMF header's frame (left, top, right, bottom), in hundredths of a millimetre."""
    return struct.unpack("<4i", emf[24:40])


def test(s):
    app = e2e.start_and_select(s, "ll", size="%dx%d" % SCREEN)
    app.click("CopyWMFButton")
    window_emf = e2e.wait_for("the picture on the clipboard", lambda: (
        "image/emf" in s.clipboard_targets() and s.clipboard("image/emf")))

    # The companion as a user starts it from a terminal of that desktop: no platform chosen.
    env = dict(s.env)
    env.pop("QT_QPA_PLATFORM", None)
    cli_emf = s.run([s.args.cli, "emf", "--font", "Wingdings", "--code", str(CODE)],
                    env=env).stdout
    e2e.check(frame(cli_emf) == frame(window_emf), "the companion's frame is %s, the window's %s"
              % (frame(cli_emf), frame(window_emf)))
    e2e.check(cli_emf == window_emf, "the companion's EMF differs from the window's Copy as WMF")

    report = s.run([s.args.cli, "report"], env=env).stdout.decode()
    e2e.check("Video:       \t%d x %d x " % SCREEN in report,
              "the companion's report does not show the screen: " + report)

    # No display at all, or one that does not answer: the offscreen stand-in, quietly.
    for display in (None, ":999"):
        bare = dict(env)
        bare.pop("DISPLAY", None)
        if display:
            bare["DISPLAY"] = display
        result = s.run([s.args.cli, "report"], env=bare)
        e2e.check("Video:       \t800 x 800 x " in result.stdout.decode(),
                  "without a display (%s) the report shows %s" % (display, result.stdout))
        e2e.check(b"qt.qpa" not in result.stderr, "the fallback warns: %s" % result.stderr)

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
