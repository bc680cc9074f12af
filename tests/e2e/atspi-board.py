#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# atspi-board.py: reads the game's board over the AT-SPI bus as a screen reader does and
# checks it: one cell per square, rank by rank from the top (A8 .. H1 on 8x8; with --board WxH,
# W files and H ranks: A7 .. L1 on 12x7), each named by its square and its state ("B6, knight"),
# laid out on the screen as the board is, and no table interface (a screen reader would read a
# whole rank at every move).
#   atspi-board.py [--board WxH] [--focus SQUARE] [SQUARE=STATE ...]
# Retries for a few seconds (the program answers the bus from its event loop); exits 1 with
# what it read when the board never matches.
#   atspi-board.py --listen FILE
# Listens as a screen reader does until it is stopped, and writes one line for every cell
# that gains the focus: "focus NAME" (what a screen reader speaks: "focus B6, knight").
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
    squares = [c.name.partition(", ")[0] for c in cells]
    said = {c.name.partition(", ")[0]: c.name.partition(", ")[2] for c in cells}
    focused = [c.name.partition(", ")[0] for c in cells if c.getState().contains(pyatspi.STATE_FOCUSED)]
    roles = {c.getRoleName() for c in cells}
    return squares, said, focused, roles


def laid_out(board, width, height):
    """Whether each rank's cells go left to right and each rank lies below the one before."""
    boxes = [board.getChildAtIndex(i).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
             for i in range(width * height)]
    for i, box in enumerate(boxes):
        if box.width <= 0 or box.height <= 0:
            return False
        if i % width and not (box.y == boxes[i - 1].y and box.x >= boxes[i - 1].x + boxes[i - 1].width):
            return False
        if i >= width and not (box.x == boxes[i - width].x and box.y >= boxes[i - width].y + boxes[i - width].height):
            return False
    return True


def offers_table(board):
    try:
        board.queryTable()
        return True
    except NotImplementedError:
        return False


def listen(path):
    out = open(path, "w", buffering=1)

    def heard(event):
        try:
            if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
                out.write(f"focus {event.source.name}\n")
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
            square, _, state = arg.partition("=")
            wanted[square] = state
    cells = width * height
    problem = f"no application named Calvetra with a {cells}-cell table on the bus"
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            board = find_board(cells)
            if board is not None:
                squares, said, focused, roles = read(board)
                problems = []
                if squares != names_of(width, height):
                    problems.append(f"cells are named {squares}")
                if not laid_out(board, width, height):
                    problems.append("the cells are not laid out rank by rank, file by file")
                if offers_table(board):
                    problems.append("the board offers a table interface")
                if roles != {"table cell"}:
                    problems.append(f"cell roles {sorted(roles)}")
                for square, state in wanted.items():
                    if said.get(square) != state:
                        problems.append(f"{square} is \"{said.get(square)}\", not \"{state}\"")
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
