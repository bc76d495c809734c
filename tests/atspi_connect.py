#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Connects Talvorin's terminal as a user would, over AT-SPI: shows the "Terminal" page and
# presses its "Connect" button. Prints "pressed" and ends once it did; the program runs on.
import sys
import time

import pyatspi
from gi.repository import GLib


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(find, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = find()
        except Exception:
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def children(obj):
    try:
        return [obj.getChildAtIndex(i) for i in range(obj.childCount)]
    except Exception:
        return []


def search(obj, wanted):
    try:
        if wanted(obj):
            return obj
    except Exception:
        return None
    for child in children(obj):
        found = search(child, wanted) if child is not None else None
        if found is not None:
            return found
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def press(obj):
    act = obj.queryAction()
    names = [act.getName(i) for i in range(act.nActions)]
    for name in ("Press", "press", "click"):
        if name in names:
            act.doAction(names.index(name))
            return
    act.doAction(0)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "talvorin" in (app.name or "").lower():
            return app
    return None


app = poll(program, 60)
if app is None:
    sys.exit("talvorin never appeared on the accessibility bus")
window = poll(lambda: next((w for w in children(app) if w is not None and showing(w)), None), 30)
if window is None:
    sys.exit("no window")
tab = poll(lambda: search(window, lambda o: o.getRoleName() == "page tab" and o.name == "Terminal"),
           30)
if tab is None:
    sys.exit("no Terminal page")
press(tab)
button = poll(lambda: search(window, lambda o: o.getRoleName() == "push button" and
                             o.name == "Connect" and showing(o)), 30)
if button is None:
    sys.exit("no Connect button")
press(button)
print("pressed")
sys.stdout.flush()
