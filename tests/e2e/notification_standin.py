#!/usr/bin/env python3
"""notification_standin.py LOG [--markup]: the desktop's notification service
for a test, on the session bus of DBUS_SESSION_BUS_ADDRESS. It owns
org.freedesktop.Notifications, lists "body-markup" among its capabilities
only with --markup, and appends each Notify call to LOG as one JSON line.
A notice gets the next id, or keeps the one it replaces. It runs until it
is killed, or its bus goes."""

import argparse
import json
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
INTERFACE = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities">
      <arg type="as" name="capabilities" direction="out"/>
    </method>
    <method name="Notify">
      <arg type="s" name="app_name" direction="in"/>
      <arg type="u" name="replaces_id" direction="in"/>
      <arg type="s" name="app_icon" direction="in"/>
      <arg type="s" name="summary" direction="in"/>
      <arg type="s" name="body" direction="in"/>
      <arg type="as" name="actions" direction="in"/>
      <arg type="a{sv}" name="hints" direction="in"/>
      <arg type="i" name="expire_timeout" direction="in"/>
      <arg type="u" name="id" direction="out"/>
    </method>
    <method name="CloseNotification">
      <arg type="u" name="id" direction="in"/>
    </method>
    <method name="GetServerInformation">
      <arg type="s" name="name" direction="out"/>
      <arg type="s" name="vendor" direction="out"/>
      <arg type="s" name="version" direction="out"/>
      <arg type="s" name="spec_version" direction="out"/>
    </method>
    <signal name="NotificationClosed">
      <arg type="u" name="id"/>
      <arg type="u" name="reason"/>
    </signal>
  </interface>
</node>
"""
FIELDS = ("app_name", "replaces_id", "app_icon", "summary", "body", "actions", "hints",
          "expire_timeout")
CLOSED_BY_CALL = 3


class StandIn:
    def __init__(self, log_path, markup):
        self.log_path = log_path
        self.capabilities = ["body"] + (["body-markup"] if markup else [])
        self.last_id = 0

    def call(self, connection, sender, path, interface, method, params, invocation):
        if method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (self.capabilities,)))
        elif method == "GetServerInformation":
            invocation.return_value(
                GLib.Variant("(ssss)", ("korvel-test-standin", "korvel", "1", "1.2")))
        elif method == "Notify":
            invocation.return_value(GLib.Variant("(u)", (self.notify(params.unpack()),)))
        elif method == "CloseNotification":
            (closed,) = params.unpack()
            connection.emit_signal(None, PATH, NAME, "NotificationClosed",
                                   GLib.Variant("(uu)", (closed, CLOSED_BY_CALL)))
            invocation.return_value(None)

    def notify(self, args):
        call = dict(zip(FIELDS, args))
        if call["replaces_id"]:
            shown = call["replaces_id"]
        else:
            self.last_id += 1
            shown = self.last_id
        call["id"] = shown
        with open(self.log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps(call, ensure_ascii=False) + "\n")
        return shown


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("--markup", action="store_true")
    options = parser.parse_args()
    standin = StandIn(options.log, options.markup)
    loop = GLib.MainLoop()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.set_exit_on_close(False)
    bus.connect("closed", lambda *_: loop.quit())
    interface = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    bus.register_object(PATH, interface, standin.call, None, None)
    # Replacing no other owner: a second service would make the test's
    # count of notices mean nothing.
    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.DO_NOT_QUEUE,
                                   None, lambda *_: loop.quit())
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())
