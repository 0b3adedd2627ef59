"""A small GTK window with a text field for drops, at a place and size given on the command line
(X Y WIDTH HEIGHT); whatever the field holds is written to the file given last, after each change.
Runs under a Python with python3-gi's Gtk 3."""

import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    x, y, width, height = (int(v) for v in sys.argv[1:5])
    out = sys.argv[5]
    window = Gtk.Window(title="Drop target")
    window.set_default_size(width, height)
    window.move(x, y)
    view = Gtk.TextView()
    buffer = view.get_buffer()

    def changed(_buffer):
        start, end = buffer.get_bounds()
        with open(out, "w", encoding="utf-8") as f:
            f.write(buffer.get_text(start, end, True))

    buffer.connect("changed", changed)
    window.add(view)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    with open(out + ".ready", "w") as f:
        f.write("ready")
    Gtk.main()


if __name__ == "__main__":
    main()
