"""A notification server of the test's own on the session bus: every Notify call is written to
the file given, one JSON object a line (app name, summary, body). Runs under a Python with
python3-gi's Gio."""

import json
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
  </interface>
</node>
"""


def main():
    out = sys.argv[1]
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    counter = [0]

    def call(connection, sender, path, interface, method, parameters, invocation):
        if method == "Notify":
            app, _, _, summary, body = parameters.unpack()[:5]
            with open(out, "a", encoding="utf-8") as f:
                f.write(json.dumps({"app": app, "summary": summary, "body": body}) + "\n")
            counter[0] += 1
            invocation.return_value(GLib.Variant("(u)", (counter[0],)))
        elif method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["body"],)))
        else:
            invocation.return_value(GLib.Variant("(ssss)", ("fake", "test", "1", "1.2")))

    def acquired(connection, name):
        connection.register_object("/org/freedesktop/Notifications", node.interfaces[0], call)

    def owned(connection, name):
        with open(out + ".ready", "w") as f:
            f.write("ready")

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications",
                     Gio.BusNameOwnerFlags.NONE, acquired, owned, None)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
