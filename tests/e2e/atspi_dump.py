"""Reads an application's accessible tree through AT-SPI, as a screen reader does, and prints it
as JSON: one object per accessible with its role, name, description, states and extents on the
screen, and its children. Or presses a control by its accessible name, as a screen reader's
user does. Run by Debian's Python (python3-gi, gir1.2-atspi-2.0) from the end-to-end tests,
whose own Python may have no GObject bindings.

    atspi_dump.py APPLICATION-NAME [MAX-CHILDREN]
    atspi_dump.py --press APPLICATION-NAME CONTROL-NAME
    atspi_dump.py --list
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

STATES = {
    "focusable": Atspi.StateType.FOCUSABLE,
    "focused": Atspi.StateType.FOCUSED,
    "showing": Atspi.StateType.SHOWING,
    "visible": Atspi.StateType.VISIBLE,
    "enabled": Atspi.StateType.ENABLED,
    "active": Atspi.StateType.ACTIVE,
    "checked": Atspi.StateType.CHECKED,
    "modal": Atspi.StateType.MODAL,
}


def describe(node, depth, max_children):
    states = node.get_state_set()
    entry = {
        "role": node.get_role_name(),
        "name": node.get_name() or "",
        "description": node.get_description() or "",
        "states": [name for name, state in STATES.items() if states.contains(state)],
        "children": [],
    }
    try:
        box = node.get_extents(Atspi.CoordType.SCREEN)
        entry["extents"] = [box.x, box.y, box.width, box.height]
    except Exception:  # not every object is a component
        entry["extents"] = None
    count = node.get_child_count()
    entry["child_count"] = count
    if depth < 30:
        for index in range(min(count, max_children)):
            child = node.get_child_at_index(index)
            if child is not None:
                entry["children"].append(describe(child, depth + 1, max_children))
    return entry


def applications(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and (app.get_name() or "") == name:
            yield app


def find_named(node, name, depth=0):
    if (node.get_name() or "") == name:
        return node
    if depth > 30:
        return None
    for index in range(min(node.get_child_count(), 40)):
        child = node.get_child_at_index(index)
        found = find_named(child, name, depth + 1) if child is not None else None
        if found is not None:
            return found
    return None


def press(app_name, control):
    for app in applications(app_name):
        node = find_named(app, control)
        if node is not None:
            node.get_action_iface().do_action(0)
            return 0
    print("no control named %r" % control, file=sys.stderr)
    return 1


def main():
    if sys.argv[1] == "--press":
        sys.exit(press(sys.argv[2], sys.argv[3]))
    wanted = sys.argv[1]
    if wanted == "--list":
        desktop = Atspi.get_desktop(0)
        print([desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())])
        return
    max_children = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    json.dump([describe(app, 0, max_children) for app in applications(wanted)], sys.stdout)


if __name__ == "__main__":
    main()
