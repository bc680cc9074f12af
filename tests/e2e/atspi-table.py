#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# atspi-table.py: reads a table of the game's windows over AT-SPI as a screen reader does, row
# by row through its table interface: one line a row, the cells separated by " | ". Retries for
# a few seconds until the window titled TITLE holds a table named NAME with at least MIN rows.
#   atspi-table.py TITLE NAME [MIN]
import sys
import time

import pyatspi


def find(node, test, depth=0):
    if node is None or depth > 30:
        return None
    if test(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), test, depth + 1)
        if found is not None:
            return found
    return None


def read(title, name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Calvetra":
            continue
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None or window.name != title:
                continue
            table = find(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == name)
            if table is None:
                return None
            cells = table.queryTable()
            rows = []
            for r in range(cells.nRows):
                row = []
                for c in range(cells.nColumns):
                    cell = cells.getAccessibleAt(r, c)
                    row.append(cell.name if cell is not None else "")
                rows.append(" | ".join(row))
            return rows
    return None


def main(argv):
    title, name = argv[0], argv[1]
    least = int(argv[2]) if len(argv) > 2 else 1
    problem = f"no table \"{name}\" in a window \"{title}\""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            rows = read(title, name)
            if rows is not None and len(rows) >= least:
                print("\n".join(rows))
                return 0
            if rows is not None:
                problem = f"the table has only {len(rows)} rows: {rows}"
        except Exception as error:  # the tree changes while it is read; read it again
            problem = f"reading the tree failed: {error!r}"
        time.sleep(0.2)
    print(f"atspi-table: {problem}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
