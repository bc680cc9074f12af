#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# atspi-board.py: reads the game's board over the AT-SPI bus as a screen reader does and
# checks it: a table of 64 cells named A8 .. H1 row by row (with --board WxH, W columns and H
# rows named the same way: A7 .. L1 on 12x7), and the squares' descriptions.
#   atspi-board.py [--board WxH] [--focus SQUARE] [SQUARE=DESCRIPTION ...]
# Retries for a few seconds (the program answers the bus from its event loop); exits 1 with
# what it read when the board never matches.
#   atspi-board.py --listen FILE
# Listens as a screen reader does until it is stopped, and writes one line for every cell
# that gains the focus: "focus NAME, DESCRIPTION" (what a screen reader speaks).
import signal
import sys
import time

import pyatspi

def names_of(width, height):
    return [chr(ord("A") + f) + str(r) for r in range(height, 0, -1) for f in range(width)]


def find_board(cells=64):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "Calvetra":
            continue
        found = pyatspi.findDescendant(
            app, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TABLE and a.childCount == cells
        )
        if found is not None:
            return found
    return None


def read(board):
    cells = [board.getChildAtIndex(i) for i in range(board.childCount)]
    names = [c.name for c in cells]
    said = {c.name: c.description for c in cells}
    focused = [c.name for c in cells if c.getState().contains(pyatspi.STATE_FOCUSED)]
    roles = {c.getRoleName() for c in cells}
    return names, said, focused, roles


def listen(path):
    out = open(path, "w", buffering=1)

    def heard(event):
        try:
            if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
                out.write(f"focus {event.source.name}, {event.source.description}\n")
        except Exception:  # the cell went away while it was read
            pass

    def stop(*_):
        out.close()
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    out.write("listening\n")
    pyatspi.Registry.start()


def main(argv):
    if argv[:1] == ["--listen"]:
        return listen(argv[1])
    focus = None
    width = height = 8
    wanted = {}
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--focus":
            focus = args.pop(0)
        elif arg == "--board":
            width, height = (int(side) for side in args.pop(0).split("x"))
        else:
            square, _, description = arg.partition("=")
            wanted[square] = description
    cells = width * height
    problem = f"no application named Calvetra with a {cells}-cell table on the bus"
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            board = find_board(cells)
            if board is not None:
                names, said, focused, roles = read(board)
                problems = []
                if names != names_of(width, height):
                    problems.append(f"cells are named {names}")
                table = board.queryTable()
                if (table.nRows, table.nColumns) != (height, width):
                    problems.append(f"a table of {table.nRows} rows and {table.nColumns} columns")
                if roles != {"table cell"}:
                    problems.append(f"cell roles {sorted(roles)}")
                for square, description in wanted.items():
                    if said.get(square) != description:
                        problems.append(f"{square} is \"{said.get(square)}\", not \"{description}\"")
                if focus is not None and focused != [focus]:
                    problems.append(f"focused cells {focused}, not [{focus}]")
                if not problems:
                    print(f"board on the bus: {board.name}, {cells} cells, " +
                          ", ".join(f"{s} {said[s]}" for s in wanted) +
                          (f", focus on {focus}" if focus else ""))
                    return 0
                problem = "; ".join(problems)
        except Exception as error:  # the tree changes while it is read; read it again
            problem = f"reading the tree failed: {error!r}"
        time.sleep(0.2)
    print(f"atspi-board: {problem}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
