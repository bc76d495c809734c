#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds of every control on Talvorin's four pages and in its own dialogs
# (Map Ports, Configured Units, Site Plan, Send Hex), over AT-SPI. For each page and dialog it prints a
# line "== PAGE", then one line per control shown, "ROLE|NAME|LABELLED-BY|DESCRIPTION".
# It fails, after printing everything, when a control exposes a designer name (a widget's
# object name, from the .ui files or the code) or has no name, when a text field or
# drop-down has no label relation, and when something never shows.
# Usage: atspi_controls.py SOURCE-DIR
import os
import re
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

source = sys.argv[1]
problems = []


def designer_names():
    names = set()
    shown = set()  # texts the .ui files show: a designer name may also be one ("Clear")
    pattern = re.compile(r'<widget class="[^"]*" name="([^"]+)"')
    code = re.compile(r'setObjectName\((?:QStringLiteral\()?"([^"]+)"')
    for folder in ("resources", "app", "config", "terminal", "test", "jumpers"):
        for entry in os.listdir(os.path.join(source, folder)):
            text = open(os.path.join(source, folder, entry), encoding="utf-8").read()
            names.update(pattern.findall(text) if entry.endswith(".ui") else code.findall(text))
            if entry.endswith(".ui"):
                shown.update(re.findall(r"<string>([^<]*)</string>", text))
    # Names built in the code: a Map Ports row's box, the wizard's pictures.
    names.update("PortMap" + p for p in ["COM%d" % i for i in range(1, 9)] + ["LPT1", "LPT2"])
    pictures = open(os.path.join(source, "test", "jumperpictures.cpp"), encoding="utf-8").read()
    for part in re.findall(r'panel \+ "(\w+)"', pictures) + re.findall(r'\{"(\w+Jumpers)"', pictures):
        names.add(part)
        names.update(p + part for p in ("MERIDANT", "BELTRO", "BELTROCOMX", "QUORDA",
                                         "QUORDACOMX"))
    return names - shown


DESIGNER = designer_names()

# Roles a user operates or reads a value from; each must have a name.
CONTROLS = {"push button", "toggle button", "check box", "radio button", "text", "entry",
            "combo box", "page tab", "table", "terminal", "image", "spin button",
            "password text", "list", "tree table", "menu button"}
# Controls a label names: the relation must be there, not only the text.
LABELLED = {"text", "entry", "combo box"}


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def poll(find, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        found = find()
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
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def label_of(obj):
    try:
        for rel in obj.getRelationSet():
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return ",".join(rel.getTarget(i).name for i in range(rel.getNTargets()))
    except Exception:
        pass
    return ""


def walk(obj, where, out):
    for child in children(obj):
        if child is None or not showing(child):
            continue
        role = child.getRoleName()
        name = child.name or ""
        # A table's cells and a list's items are its contents, not controls.
        inside_contents = role in ("table cell", "list item", "column header", "row header",
                                   "table column header", "table row header")
        if not inside_contents:
            label = label_of(child)
            out.append("|".join([role, name, label, child.description or ""]))
            if name in DESIGNER:
                problems.append("%s: %s exposes the designer name %r" % (where, role, name))
            if role in CONTROLS and not name.strip():
                problems.append("%s: a %s has no name" % (where, role))
            if role in LABELLED and not label:
                problems.append("%s: the %s %r has no label relation" % (where, role, name))
        # A table's or list's contents and an editable drop-down's own text field are parts
        # of the one control.
        if role not in ("table", "terminal", "tree table", "list", "combo box"):
            walk(child, where, out)


def report(where, root):
    lines = []
    walk(root, where, lines)
    print("== " + where)
    for line in lines:
        print(line)
    sys.stdout.flush()


def press(obj, action_names=("Press", "press", "click", "ShowMenu")):
    act = obj.queryAction()
    names = [act.getName(i) for i in range(act.nActions)]
    # A modal dialog or a menu answers only once it closes: give up waiting, it stays.
    Atspi.set_timeout(1000, -1)
    try:
        for n in action_names:
            if n in names:
                act.doAction(names.index(n))
                return
        act.doAction(0)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def click(obj):
    # A click of the first mouse button at the middle of it, as a user's.
    x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    Atspi.generate_mouse_event(x + w // 2, y + h // 2, "b1c")


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "talvorin" in (app.name or "").lower():
            return app
    return None


app = poll(program, 30)
if app is None:
    sys.exit("talvorin never appeared on the accessibility bus")
window = poll(lambda: next((w for w in children(app) if w is not None and showing(w)), None), 10)
if window is None:
    sys.exit("no window")
if window.getRoleName() != "frame":
    problems.append("the window is a %s, not a frame" % window.getRoleName())
tabs = poll(lambda: search(window, lambda o: o.getRoleName() == "page tab list"), 10)
if tabs is None:
    sys.exit("no page tabs")
if not tabs.name or tabs.name in DESIGNER:
    problems.append("the page tab list is named %r" % tabs.name)

pages = [t for t in children(tabs) if t is not None and t.getRoleName() == "page tab"]
for i, tab in enumerate(pages):
    press(tab)
    title = tab.name
    # Qt marks the current page's tab as the focused one.
    if poll(lambda: True if tab.getState().contains(pyatspi.STATE_FOCUSED) else None, 10) is None:
        problems.append("the page %r never showed" % title)
        continue
    time.sleep(0.5)  # the page's own controls shown and laid out
    pump()
    report(title, window)
    if i == 0:
        # The wizard shows one unit's jumpers and port test at a time: each in turn, picked
        # from the keyboard as a user would.
        combo = search(window, lambda o: o.getRoleName() == "combo box" and showing(o))
        for index, unit in enumerate(("MERIDANT", "BELTRO - FIBER Method", "BELTRO - COMx Method",
                                      "QUORDA - RS485 Method", "QUORDA - COMx Method"), 1):
            click(combo)
            time.sleep(0.5)
            pump()
            click(combo.getChildAtIndex(0).getChildAtIndex(index))
            if poll(lambda: True if combo.name == unit else None, 10) is None:
                problems.append("the wizard never showed %s" % unit)
            time.sleep(0.5)
            pump()
            report(title + ": " + unit, window)


def shown_dialog(title):
    def is_it(o):
        return o.getRoleName() == "dialog" and o.name == title and showing(o)
    return poll(lambda: search(app, is_it), 10)


def close(dialog):
    for button in ("Cancel", "Close"):
        b = search(dialog, lambda o: o.getRoleName() == "push button" and o.name == button)
        if b is not None:
            press(b)
            poll(lambda: None if showing(dialog) else True, 10)
            return


def from_port_menu(item):
    bar = search(window, lambda o: o.getRoleName() == "status bar")
    press(bar.getChildAtIndex(0), ("ShowMenu",))
    menu = poll(lambda: search(app, lambda o: o.getRoleName() == "popup menu" and showing(o)
                               and o.childCount > 8), 10)
    if menu is None:
        problems.append("the port menu never opened")
        return
    entry = search(menu, lambda o: o.getRoleName() == "menu item" and o.name == item)
    press(entry)


def key(sym):
    Atspi.generate_keyboard_event(sym, None, Atspi.KeySynthType.SYM)
    time.sleep(0.2)


def from_tools_menu(item):
    press(pages[1])  # the Terminal page
    time.sleep(1.5)  # laid out at the page's own size
    pump()
    tools = search(window, lambda o: o.getRoleName() == "push button" and o.name == "Tools")
    if tools is None:
        problems.append("no Tools button on the Terminal page")
        return
    # An open menu is no part of the tree a reader walks (it hears of it by events): it is
    # worked from the keyboard, as a user without a mouse would. Its enabled items while the
    # terminal is not connected: Select All, Clear, Hex View, Timestamps, Log to File...,
    # Save View As..., Send File..., Send Hex....
    click(tools)
    time.sleep(1)
    for _ in range(8):
        key(0xff54)  # Down
    key(0xff0d)  # Return


for opener, item, title in ((from_port_menu, "Map Ports...", "Map Ports"),
                            (from_port_menu, "Configured Units...", "Configured Units"),
                            (from_port_menu, "Site Plan...", "Site Plan"),
                            (from_tools_menu, "Send Hex...", "Send Hex")):
    opener(item)
    dialog = shown_dialog(title)
    if dialog is None:
        problems.append("the dialog %r never showed" % title)
        continue
    time.sleep(0.5)
    pump()
    report(title, dialog)
    close(dialog)

for p in problems:
    print("problem: " + p)
sys.exit(1 if problems else 0)
