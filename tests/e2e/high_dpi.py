"""The real program on the xcb platform at twice the scale, once because the program alone is
scaled (QT_SCALE_FACTOR=2) and once because the desktop is set to 192 DPI (Xft.dpi): the window
is the design drawn in twice the pixels each time, and the placement section the settings file
gets is named after the desktop's DPI, not after the program's scale."""

import time

import e2e


def remembered_size(s):
    try:
        return int(e2e.read_ini(s.settings_file).get("remember", {}).get("globallastfontsize"))
    except (OSError, TypeError, ValueError):
        return None


def run_once(s, scale_factor):
    if scale_factor:
        s.env["QT_SCALE_FACTOR"] = scale_factor
    app = s.start_app()
    app.wait_window()
    s.env.pop("QT_SCALE_FACTOR", None)
    app.activate()
    width, height = app.settled_geometry()[2:]
    e2e.check(width == 2 * e2e.CLIENT_WIDTH, "client width %d at twice the scale" % width)
    e2e.check(height >= 2 * e2e.CLIENT_HEIGHT, "client height %d at twice the scale" % height)
    # Larger once from the keyboard (into the grid, clicked at twice its design place): the
    # size is still counted in points.
    left, top = e2e.CONTROLS["SymbolList"][:2]
    s.xdotool("mousemove", "--window", app.window, 2 * left + 10, height - 2 * (
              e2e.CLIENT_HEIGHT + e2e.COMPOSE_STRIP) + 2 * top + 10, "click", 1)
    time.sleep(0.3)
    before = e2e.wait_for("the first activation's settings", lambda: remembered_size(s), 5)
    app.key("ctrl+plus")
    e2e.wait_for("one point larger", lambda: remembered_size(s) == before + 1, 5)
    app.key("alt+x")  # "E&xit"
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")
    return e2e.read_ini(s.settings_file)


def test(s):
    s.start_x(size="2560x1600")

    sections = run_once(s, "2")
    e2e.check("tmainform_placement" in sections, "no 96-DPI placement: %s" % list(sections))
    e2e.check(not any(name.startswith("tmainform_placement1") for name in sections),
              "the program's own scale was taken for the desktop's DPI: %s" % list(sections))

    s.run(["xrdb", "-nocpp", "-merge"], input=b"Xft.dpi: 192\n")
    time.sleep(0.2)
    sections = run_once(s, None)
    e2e.check("tmainform_placement192" in sections,
              "no placement for the 192-DPI desktop: %s" % list(sections))


if __name__ == "__main__":
    e2e.main(test)
