"""A minimal StatusNotifierItem host for the end-to-end tests, over Gio's D-Bus API (python3-gi).

    sni_host.py serve RECORD           owns org.kde.StatusNotifierWatcher on the session bus,
                                       says a host is registered, and appends one JSON line to
                                       RECORD for each item that registers or goes away
    sni_host.py properties BUS PATH    prints the item's properties as one JSON object
    sni_host.py activate BUS PATH      calls the item's Activate, as a click on it does
    sni_host.py menu BUS PATH          prints the labels of the item's menu as a JSON list
    sni_host.py click BUS PATH LABEL   clicks the menu entry with that label

The session bus is the one DBUS_SESSION_BUS_ADDRESS names. The test's own Python need not have
Gio: it runs this with a Python that has (Debian's)."""

import json
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
ITEM_PATH = "/StatusNotifierItem"
MENU = "com.canonical.dbusmenu"

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


class Watcher:
    def __init__(self, record):
        self.record = record
        self.items = []  # "BUS/PATH", as hosts list them
        self.watches = {}

    def write(self, **entry):
        with open(self.record, "a") as f:
            f.write(json.dumps(entry) + "\n")

    def call(self, connection, sender, path, interface, method, args, invocation):
        if method == "RegisterStatusNotifierItem":
            # The argument is a bus name (the item at the usual path) or a path on the sender.
            service = args.unpack()[0]
            bus, item_path = (sender, service) if service.startswith("/") else (service, ITEM_PATH)
            key = bus + item_path
            if key not in self.items:
                self.items.append(key)
            self.write(event="registered", sender=sender, service=service, bus=bus,
                       path=item_path)
            if bus not in self.watches:
                self.watches[bus] = Gio.bus_watch_name_on_connection(
                    connection, bus, Gio.BusNameWatcherFlags.NONE, None,
                    lambda c, name, k=key: self.vanished(c, name, k))
            connection.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemRegistered",
                                   GLib.Variant("(s)", (key,)))
        invocation.return_value(None)

    def vanished(self, connection, name, key):
        if key in self.items:
            self.items.remove(key)
        Gio.bus_unwatch_name(self.watches.pop(name))
        self.write(event="unregistered", bus=name)
        connection.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemUnregistered",
                               GLib.Variant("(s)", (key,)))

    def get(self, connection, sender, path, interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", self.items)
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        if name == "ProtocolVersion":
            return GLib.Variant("i", 0)
        return None


def serve(record):
    loop = GLib.MainLoop()
    watcher = Watcher(record)
    node = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML)

    def acquired(connection, name):
        watcher.write(event="ready")

    def bus_acquired(connection, name):
        connection.register_object(WATCHER_PATH, node.interfaces[0], watcher.call, watcher.get,
                                   None)

    def lost(connection, name):
        watcher.write(event="lost")
        loop.quit()

    Gio.bus_own_name(Gio.BusType.SESSION, WATCHER, Gio.BusNameOwnerFlags.NONE, bus_acquired,
                     acquired, lost)
    loop.run()


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(bus_name, path, interface, method, args, reply_type=None):
    return bus().call_sync(bus_name, path, interface, method, args,
                           GLib.VariantType.new(reply_type) if reply_type else None,
                           Gio.DBusCallFlags.NONE, 5000, None)


def properties(bus_name, path):
    reply = call(bus_name, path, "org.freedesktop.DBus.Properties", "GetAll",
                 GLib.Variant("(s)", (ITEM,)), "(a{sv})")
    values = reply.unpack()[0]
    # Pixmaps as (width, height, bytes): their size says what a host would draw.
    for key in ("IconPixmap", "OverlayIconPixmap", "AttentionIconPixmap"):
        if key in values:
            values[key] = [[w, h, len(data)] for w, h, data in values[key]]
    if "ToolTip" in values:
        name, pixmaps, title, text = values["ToolTip"]
        values["ToolTip"] = [name, [[w, h, len(data)] for w, h, data in pixmaps], title, text]
    return values


def menu_entries(bus_name, path):
    """(id, label) of each entry of the item's menu, in order."""
    menu_path = properties(bus_name, path)["Menu"]
    layout = call(bus_name, menu_path, MENU, "GetLayout",
                  GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))").unpack()[1]
    entries = []

    def walk(node):
        entry_id, props, children = node
        if entry_id != 0 and props.get("type") != "separator":
            entries.append((entry_id, props.get("label", "")))
        for child in children:
            walk(child)

    walk(layout)
    return menu_path, entries


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "serve":
        serve(args[0])
    elif command == "properties":
        print(json.dumps(properties(*args)))
    elif command == "activate":
        call(args[0], args[1], ITEM, "Activate", GLib.Variant("(ii)", (0, 0)))
    elif command == "menu":
        print(json.dumps([label for _, label in menu_entries(args[0], args[1])[1]]))
    elif command == "click":
        menu_path, entries = menu_entries(args[0], args[1])
        entry_id = next(i for i, label in entries if label == args[2])
        call(args[0], menu_path, MENU, "Event",
             GLib.Variant("(isvu)", (entry_id, "clicked", GLib.Variant("s", ""), 0)))
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
