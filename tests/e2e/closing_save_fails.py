"""A termination signal while the settings cannot be saved: the closing save's failure goes to
standard error and the program ends at the first signal, also when an error box is open."""

import os
import shutil
import signal

import e2e

MESSAGE = "Glyphwell: Unable to write to %s."


def block_settings_file(s):
    """A folder where the settings file should be: every save fails."""
    os.remove(s.settings_file)
    os.mkdir(s.settings_file)


def started(s):
    app = s.start_app()
    app.wait_window()
    app.activate()
    e2e.wait_for("the settings file", lambda: os.path.isfile(s.settings_file))
    return app


def ended_at_one_signal(s, app, what):
    os.kill(app.proc.pid, signal.SIGTERM)
    rc = app.wait_exit(10)
    e2e.check(rc == 0, "%s: glyphwell exited %d" % (what, rc))
    log = s.log_text("glyphwell")
    e2e.check((MESSAGE % s.settings_file) in log, "%s: no report on stderr: %r" % (what, log))
    e2e.check(not e2e.visible_windows(s, "Glyphwell"), "%s: a window is still shown" % what)


def test(s):
    s.start_x()

    # No box open: the save at closing fails and is reported on stderr.
    app = started(s)
    block_settings_file(s)
    ended_at_one_signal(s, app, "without a box")

    # An error box open: the signal closes it, and the closing save raises no new one.
    os.rmdir(s.settings_file)
    open(s.path("glyphwell.log"), "w").close()
    app = started(s)
    block_settings_file(s)
    app.click("SymbolList", dx=40, dy=40)
    e2e.dialog_window(s, "Glyphwell", other_than=(app.window,))
    ended_at_one_signal(s, app, "with an error box open")
    shutil.rmtree(s.settings_file)


if __name__ == "__main__":
    e2e.main(test)
