"""Start, pick a cell with the keyboard, leave through the Exit button: the process ends with 0."""

import e2e


def test(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    # A click into the grid gives it the focus; the keys then move the selection.
    app.click("SymbolList", dx=5, dy=5)
    app.key("Home", "Down", "Down")
    app.click("Button1")
    rc = app.wait_exit()
    e2e.check(rc == 0, "glyphwell exited %d: %s" % (rc, s.log_text("glyphwell")))


if __name__ == "__main__":
    e2e.main(test)
