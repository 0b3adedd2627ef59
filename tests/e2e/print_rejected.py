"""Print Symbol Set to a queue that rejects jobs (cupsreject): the program must show its standard
error box, never "Symbol Set Printed", and no job may exist. Once the queue accepts jobs again,
the same dialog prints, so the check does not refuse good jobs."""

import os
import time

import e2e
from print_chart import (close_and_exit, open_print_symbol_set, press_print, print_the_one_job,
                         start_cups)


def test(s):
    out = start_cups(s)
    s.run(["cupsreject", "-r", "testing a full queue", "glyphwell-pdf"])
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()

    dialog = open_print_symbol_set(s, app)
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
    print_the_one_job(s, app, dialog, out)

    close_and_exit(s, app, dialog)


if __name__ == "__main__":
    e2e.main(test)
