"""Print Symbol Set from a program without its printing module: the standard error box, no
print dialog, and the program carries on. A file in the module's place that is not a library
gives the box again. Once the real module is put beside the program, the same dialog prints
through a CUPS queue of the test's own, and the program ends cleanly."""

import os
import time

import e2e
from print_chart import close_and_exit, open_print_symbol_set, print_the_one_job, start_cups

MODULE = "glyphwell-printing.so"


def installed_module(s):
    """The module where the build installs it, where the program also looks, if this machine
    has one there."""
    path = os.path.join(e2e.installed_module_folder(s.args.build), MODULE)
    return path if os.path.exists(path) else None


def print_fails(s, app, dialog, what):
    """The dialog's "Print" ends in the error box, with no print dialog before it."""
    # "Print" (Button2): left 34, top 220, 86 x 28 in the dialog.
    s.xdotool("mousemove", "--window", dialog, 34 + 43, 220 + 14, "click", 1)
    error = e2e.dialog_window(s, "Glyphwell", timeout=30, other_than=(app.window,))
    e2e.check(not e2e.visible_windows(s, "Print"), "%s: a print dialog came up" % what)
    time.sleep(0.3)
    app.key("Return")
    e2e.wait_for("the error box to close",
                 lambda: error not in e2e.visible_windows(s, "Glyphwell"), 10)
    e2e.check(app.proc.poll() is None, "%s: glyphwell ended (%s)" % (what, app.proc.returncode))
    e2e.check(not e2e.visible_windows(s, "Information"), "%s: said it printed" % what)


def test(s):
    out = start_cups(s)
    s.start_x()
    program = s.copy_program(modules=False)
    module = os.path.join(os.path.dirname(program), MODULE)
    e2e.check(not os.path.exists(module), "the module came along")
    app = s.start_app()
    app.wait_window()
    app.activate()
    dialog = open_print_symbol_set(s, app)

    if installed_module(s):
        print("note: %s is installed; the missing module is not tried" % installed_module(s))
    else:
        print_fails(s, app, dialog, "no module")
    with open(module, "w") as f:
        f.write("not a library\n")
    print_fails(s, app, dialog, "a text file as the module")

    os.remove(module)
    e2e.place_file(os.path.join(os.path.dirname(s.args.app), MODULE), module)
    print_the_one_job(s, app, dialog, out)

    close_and_exit(s, app, dialog)


if __name__ == "__main__":
    e2e.main(test)
