#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# atspi-texts.py: what a screen reader reads of the game's windows, one line each:
# "menu bar: NAME" for every menu of the main window's menu bar, and "TITLE | ROLE: NAME" for
# every label, push button, radio button, check box and combo box of every window. A combo box
# is named as a screen reader names it here: by the label it is labelled by (its own name is
# the item it shows). Retries for a few seconds until
# a window titled WANTED (if given) is on the bus.
#   atspi-texts.py [WANTED]
import sys
import time

import pyatspi

ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
         pyatspi.ROLE_CHECK_BOX}


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for k in range(relation.getNTargets()):
                target = relation.getTarget(k)
                if target is not None and target.name:
                    names.append(target.name)
    return " ".join(names)


def walk(node, visit, depth=0):
    if node is None or depth > 30:
        return
    visit(node)
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), visit, depth + 1)


def read():
    lines = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Calvetra":
            continue
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None:
                continue
            title = window.name

            def visit(node):
                role = node.getRole()
                if role == pyatspi.ROLE_MENU_BAR:
                    for j in range(node.childCount):
                        item = node.getChildAtIndex(j)
                        if item is not None:
                            lines.append(f"menu bar: {item.name}")
                elif role in ROLES and node.name:
                    lines.append(f"{title} | {node.getRoleName()}: {node.name}")
                elif role == pyatspi.ROLE_COMBO_BOX:
                    lines.append(f"{title} | {node.getRoleName()}: {labelled_by(node)}")

            walk(window, visit)
    return lines


def main(argv):
    wanted = argv[0] if argv else None
    lines, problem = [], "no application named Calvetra on the bus"
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        try:
            lines = read()
            if lines and (wanted is None or any(l.startswith(wanted + " | ") for l in lines)):
                print("\n".join(lines))
                return 0
            problem = f"no window \"{wanted}\" among: {lines}"
        except Exception as error:  # the tree changes while it is read; read it again
            problem = f"reading the tree failed: {error!r}"
        time.sleep(0.2)
    print(f"atspi-texts: {problem}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
