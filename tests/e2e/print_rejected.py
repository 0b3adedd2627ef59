"""Print Symbol Set to a queue that rejects jobs (cupsreject): the program must show its standard
error box, never "Symbol Set Printed", and no job may exist. Once
the queue accepts jobs again, the same dialog prints, so the check does not refuse good jobs."""

import os
import time

import e2e
from print_chart import start_cups


def press_print(s, app, dialog):
    # "Print" (Button2): left 34, top 220, 86 x 28 in the dialog.
    s.xdotool("mousemove", "--window", dialog, 34 + 43, 220 + 14, "click", 1)
    e2e.dialog_window(s, "Print")
    time.sleep(0.8)
    app.key("Return")  # the print dialog's own Print, on the default printer


def test(s):
    out = start_cups(s)
    s.run(["cupsreject", "-r", "testing a full queue", "glyphwell-pdf"])
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()

    app.click_menu(e2e.FILE_MENU_LEFT, 3)  # File > Print Symbol Set
    dialog = e2e.dialog_window(s, "Print Symbol Set")
    time.sleep(0.5)
    press_print(s, app, dialog)

    # The standard error box is captioned with the program's name, as the main window is.
    error = e2e.dialog_window(s, "Glyphwell", timeout=60, other_than=(app.window,))
    e2e.check(not e2e.visible_windows(s, "Information"),
              "the success message came up beside the error")
    time.sleep(0.3)
    app.key("Return")
    e2e.wait_for("the error box to close",
                 lambda: error not in e2e.visible_windows(s, "Glyphwell"), 10)
    time.sleep(1.0)
    e2e.check(not e2e.visible_windows(s, "Information"), "the success message followed the error")
    jobs = s.run(["lpstat", "-W", "all", "-o", "glyphwell-pdf"], check_rc=False).stdout.decode()
    e2e.check(not jobs.strip(), "the rejecting queue holds jobs: %r" % jobs)
    e2e.check(not os.path.exists(out), "the rejecting queue printed")

    # The same dialog, the queue accepting again: printed, and said so.
    s.run(["cupsaccept", "glyphwell-pdf"])
    press_print(s, app, dialog)
    e2e.dialog_window(s, "Information", timeout=60)
    time.sleep(0.3)
    app.key("Return")
    e2e.wait_for("the printed PDF", lambda: os.path.exists(out) and os.path.getsize(out) > 0, 60)
    jobs = s.run(["lpstat", "-W", "all", "-o", "glyphwell-pdf"]).stdout.decode()
    e2e.check(len(jobs.strip().splitlines()) == 1, "the queue received: %r" % jobs)

    s.xdotool("mousemove", "--window", dialog, 292 + 43, 220 + 14, "click", 1)
    app.activate()
    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
