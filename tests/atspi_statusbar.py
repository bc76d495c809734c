#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in Talvorin's status bar over AT-SPI. Prints one line per panel,
# "ROLE|NAME|DESCRIPTION|ACTIONS", then "menu: ITEM|ITEM|..." once the port panel's ShowMenu
# action has opened the port menu. Waits for the program to appear on the bus; fails with a
# message when something never shows.
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


def poll(find, seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        # The bus's news (a program that came, a menu that opened) arrive through the loop.
        while context.pending():
            context.iteration(False)
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def search(obj, wanted):
    try:
        if wanted(obj):
            return obj
        children = [obj.getChildAtIndex(i) for i in range(obj.childCount)]
    except Exception:
        return None
    for child in children:
        found = search(child, wanted) if child is not None else None
        if found is not None:
            return found
    return None


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "talvorin" in (app.name or "").lower():
            return app
    return None


def actions(obj):
    try:
        act = obj.queryAction()
    except NotImplementedError:
        return []
    return [act.getName(i) for i in range(act.nActions)]


app = poll(program, 30)
if app is None:
    sys.exit("talvorin never appeared on the accessibility bus: %r" % [a.name for a in pyatspi.Registry.getDesktop(0) if a])
bar = poll(lambda: search(app, lambda o: o.getRoleName() == "status bar"), 10)
if bar is None:
    sys.exit("no status bar")
for i in range(bar.childCount):
    panel = bar.getChildAtIndex(i)
    names = sorted(set(actions(panel)) - {"SetFocus"})
    print("|".join([panel.getRoleName(), panel.name, panel.description, ",".join(names)]))
sys.stdout.flush()

port = bar.getChildAtIndex(0)
act = port.queryAction()
# The program answers once the menu closes again: the call gives up waiting, the menu stays.
Atspi.set_timeout(1000, -1)
try:
    act.doAction(actions(port).index("ShowMenu"))
except GLib.Error:
    pass
Atspi.set_timeout(-1, -1)


def shown_menu():
    def is_it(o):
        return (o.getRoleName() == "popup menu" and o.getState().contains(pyatspi.STATE_SHOWING)
                and o.childCount > 8)
    return search(app, is_it)


menu = poll(shown_menu, 10)
if menu is None:
    sys.exit("ShowMenu opened no menu")
items = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
print("menu: " + "|".join(n for n in items if n))
