"""Help > More Great Software and the about box's store link hand their address to the desktop's
opener, which on a machine without a graphical browser falls to a text browser that paints into
whatever it was given. A stand-in for xdg-open that chatters on its streams shows that it gets
none of the program's own: nothing of it reaches the program's output, and it runs in a session
of its own, not as the program's child."""

import os
import shutil
import time

import e2e

def wait_record(s, path):
    text = e2e.wait_for("the opener to run", lambda: os.path.exists(path) and open(path).read(),
                        timeout=15)
    return dict(line.split("=", 1) for line in text.splitlines() if "=" in line)


def check_detached(s, app, record, address):
    e2e.check(record.get("address", "").startswith(address),
              "the opener was given %s" % record.get("address"))
    for stream in ("stdin", "stdout", "stderr"):
        e2e.check(record.get(stream) == "/dev/null", "the opener's %s is %s" % (
            stream, record.get(stream)))
    e2e.check(record.get("parent") != str(app.proc.pid), "the opener is the program's child")
    e2e.check(record.get("session") != str(os.getsid(app.proc.pid)),
              "the opener shares the program's session")
    time.sleep(0.3)
    e2e.check("opener on" not in s.log_text("glyphwell"),
              "the opener wrote into the program's output: " + s.log_text("glyphwell"))


def test(s):
    fake_bin = s.path("fake-bin")
    os.makedirs(fake_bin)
    shutil.copy(os.path.join(s.args.source, "tests", "data", "chatty-xdg-open.sh"),
                os.path.join(fake_bin, "xdg-open"))
    os.chmod(os.path.join(fake_bin, "xdg-open"), 0o755)
    s.env["PATH"] = fake_bin + ":" + s.env["PATH"]
    web_record = s.path("web-record")
    s.env["OPENER_RECORD"] = web_record

    s.start_x()
    app = s.start_app()
    app.wait_window()
    app.activate()

    # Help is the menu bar's last menu and More Great Software its last item: from File, Left
    # wraps round to Help, and Up round to its last item.
    s.xdotool("mousemove", "--window", app.window, e2e.FILE_MENU_LEFT, app.client_top() // 2,
              "click", 1)
    time.sleep(0.3)
    app.key("Left")
    time.sleep(0.2)
    app.key("Up", "Return")
    check_detached(s, app, wait_record(s, web_record), "http")

    # Help > About, five items up from the last; then a click on the store link.
    os.remove(web_record)
    s.xdotool("mousemove", "--window", app.window, e2e.FILE_MENU_LEFT, app.client_top() // 2,
              "click", 1)
    time.sleep(0.3)
    app.key("Left")
    time.sleep(0.2)
    app.key(*(["Up"] * 5), "Return")
    about = e2e.dialog_window(s, "About Visual Glyphwell")
    link_left, link_top = 122 + 10, 174 + 27  # the link label inside its panel, at 96 DPI
    s.xdotool("mousemove", "--window", about, link_left + 20, link_top + 8, "click", 1)
    check_detached(s, app, wait_record(s, web_record), "http")
    e2e.check(about in e2e.visible_windows(s, "About Visual Glyphwell"),
              "the about box closed on the link")
    app.key("Return")
    e2e.wait_for("the about box to close",
                 lambda: about not in e2e.visible_windows(s, "About Visual Glyphwell"))

    app.click("Button1")
    e2e.check(app.wait_exit() == 0, "glyphwell did not exit cleanly")


if __name__ == "__main__":
    e2e.main(test)
