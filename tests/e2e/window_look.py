"""The windows under a real window manager (openbox): the menus and the size commands from the
keyboard, dialogs captioned exactly as designed (the toolkit appends nothing), and a modal
dialog that the window manager minimises comes straight back with the main window."""

import time

import e2e


def window_property(s, window, name):
    return s.run(["xprop", "-id", str(window), name], check_rc=False).stdout.decode(
        errors="replace").strip()


def check_caption(s, window, caption):
    for name in ("_NET_WM_NAME", "WM_NAME"):
        value = window_property(s, window, name)
        e2e.check(value.endswith('= "%s"' % caption), "%s of %s: %s" % (name, caption, value))


def check_cannot_be_minimised(s, app, dialog, caption):
    """openbox offers minimising for every titled window, whatever the hints ask; the
    dialog must refuse it, and bring the main window back that openbox minimised with it."""
    actions = window_property(s, dialog, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_RESIZE"):
        e2e.check(action not in actions, "%s allows %s: %s" % (caption, action, actions))
    s.xdotool("windowminimize", dialog)
    time.sleep(0.5)
    e2e.wait_for(caption + " back on the screen", lambda: app.is_viewable(dialog), 5)
    e2e.wait_for("the main window back on the screen", lambda: app.is_viewable(), 5)
    state = window_property(s, dialog, "_NET_WM_STATE")
    e2e.check("_NET_WM_STATE_HIDDEN" not in state, caption + " still hidden: " + state)
    s.run(["xdotool", "windowactivate", "--sync", str(dialog)], check_rc=False, timeout=15)
    time.sleep(0.2)


def remembered_size(s):
    return e2e.read_ini(s.settings_file).get("remember", {}).get("globallastfontsize")


def test(s):
    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()
    check_caption(s, app.window, "Glyphwell")

    # The size commands from the keyboard; each refresh writes the size to the settings file.
    app.click("SymbolList", dx=5, dy=5)
    for keys, size in (("ctrl+plus", "15"), ("ctrl+equal", "16"), ("ctrl+minus", "15"),
                       ("ctrl+0", "14")):
        app.key(keys)
        e2e.wait_for("size %s after %s" % (size, keys), lambda: remembered_size(s) == size, 5)

    # F10 opens File on its first item; Right twice reaches Help, whose second item is About.
    app.key("F10")
    time.sleep(0.3)
    app.key("Right", "Right", "Down", "Return")
    about = e2e.dialog_window(s, "About Visual Glyphwell")
    check_caption(s, about, "About Visual Glyphwell")
    check_cannot_be_minimised(s, app, about, "the about box")
    app.key("Escape")  # the about box ignores it
    time.sleep(0.3)
    e2e.check(app.is_viewable(about), "Escape closed the about box")
    app.key("Return")  # the Ok button has the focus
    e2e.wait_for("the about box to close", lambda: not app.is_viewable(about), 10)

    # File > Print Symbol Set; Enter on the focused "Print" opens the print dialog.
    app.activate()
    app.key("F10")
    time.sleep(0.3)
    # F10 opens File on its first command: the rest are that many presses of Down further.
    app.key(*(["Down"] * (e2e.file_menu_item("Print Symbol Set") - 1)), "Return")
    dialog = e2e.dialog_window(s, "Print Symbol Set")
    check_caption(s, dialog, "Print Symbol Set")
    check_cannot_be_minimised(s, app, dialog, "the print dialog")
    app.key("Return")
    printer = e2e.dialog_window(s, "Print", other_than=(dialog,))
    check_caption(s, printer, "Print")
    app.key("Escape")
    e2e.wait_for("the print dialog to close", lambda: not app.is_viewable(printer), 10)
    e2e.check(app.is_viewable(dialog), "cancelling the print dialog closed Print Symbol Set")
    s.run(["xdotool", "windowactivate", "--sync", str(dialog)], check_rc=False, timeout=15)
    app.key("Tab", "Return")  # "Close"
    e2e.wait_for("Print Symbol Set to close", lambda: not app.is_viewable(dialog), 10)

    # The toolkit's own colour chooser, from the palette's "&Other": its caption as well.
    app.activate()
    app.click("DFSColorButton1")
    time.sleep(0.4)
    app.key("alt+o")
    chooser = e2e.dialog_window(s, "Select Color")
    check_caption(s, chooser, "Select Color")
    app.key("Escape")
    e2e.wait_for("the colour chooser to close", lambda: not app.is_viewable(chooser), 10)

    app.activate()
    app.click("Button1")
    rc = app.wait_exit()
    e2e.check(rc == 0, "glyphwell exited %d" % rc)


if __name__ == "__main__":
    e2e.main(test)
