#!/usr/bin/python3
"""What a screen reader sees of planet's preferences window over AT-SPI.

Run with Debian's python3 (its pyatspi), with DBUS_SESSION_BUS_ADDRESS naming
the session whose AT-SPI bus the program joined. Prints tab-separated lines:
  tab <name> <description> <0|1 selected>   every page tab, in tree order
  unnamed <role>                           a focusable, showing object without a name
  labelled <name> <label's name>           an object and the label tied to it
  window <name> <description>              each top-level window of the program
With "selected" only the tab lines are printed. Exits 2 when the window did
not appear within the deadline given in seconds (default 20).
"""
import sys
import time

import pyatspi

TITLE = "Ovra Preferences"


def find_window(deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return app, window
        time.sleep(0.2)
    return None, None


def walk(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


def print_tabs(window):
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_PAGE_TAB:
            selected = node.getState().contains(pyatspi.STATE_SELECTED)
            print(f"tab\t{node.name}\t{node.description}\t{int(selected)}")


def print_tree(app, window):
    print_tabs(window)
    for node in walk(window):
        states = node.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
        if states.contains(pyatspi.STATE_FOCUSABLE) and showing and not node.name:
            print(f"unnamed\t{node.getRoleName()}")
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    print(f"labelled\t{node.name}\t{relation.getTarget(i).name}")
    for top in app:
        if top is not None:
            print(f"window\t{top.name}\t{top.description}")


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "tree"
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    app, window = find_window(time.monotonic() + seconds)
    if window is None:
        print("no preferences window over AT-SPI", file=sys.stderr)
        return 2
    if mode == "selected":
        print_tabs(window)
    else:
        print_tree(app, window)
    return 0


if __name__ == "__main__":
    sys.exit(main())
