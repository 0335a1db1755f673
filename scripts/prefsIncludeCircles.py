#!/usr/bin/env python3
"""Finds circles of includes between the files of src/prefs.

A file's header and source count as one unit (prefs/model/prefsControls is
prefsControls.h with prefsControls.cpp); a unit depends on every prefs header
either of its files includes. A circle is a set of units that all reach each
other, and the check fails on any circle.
  scripts/prefsIncludeCircles.py [source root, default: the repository's src]
"""
import os
import re
import sys

INCLUDE = re.compile(r'#include "(prefs/[^"]+)\.h"')


def units(src):
    found = {}
    for folder, _, files in os.walk(os.path.join(src, "prefs")):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, src))[0]
            with open(path, encoding="utf-8") as text:
                found.setdefault(unit, set()).update(INCLUDE.findall(text.read()))
    for unit, needs in found.items():
        needs.discard(unit)
        needs.intersection_update(found)
    return found


def circles(graph):
    """Strongly connected components of more than one unit (Tarjan)."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(graph[unit]):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            component = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.add(member)
                if member == unit:
                    break
            if len(component) > 1:
                result.append(component)

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return result


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    found = circles(units(src))
    for circle in found:
        print("circle of includes in src/prefs: " + " -> ".join(sorted(circle)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
