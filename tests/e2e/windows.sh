#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window under a real window manager: maximise and restore give back the normal
# window, closing while maximised stores the normal placement, a start maximised restores to
# it; typing a system folder into a file dialog does not hang the program; and after a game
# to its dead end, the game-over dialog and the scores window, the keys play on at once.
source "$(dirname "$0")/e2e-lib.sh"
command -v wmctrl >/dev/null || fail "wmctrl is missing (scripts/install-deps test installs it)"

# Waits until the window's geometry stays the same for half a second; prints it.
settled_geometry() { steady 40 geometry "$1"; }

maximise() { wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz; }
restore() { wmctrl -i -r "$1" -b remove,maximized_vert,maximized_horz; }

title_starts() { # window id, prefix
  for _ in $(seq 50); do
    case "$(xdotool getwindowname "$1")" in "$2"*) return 0 ;; esac
    sleep 0.1
  done
  fail "title is \"$(xdotool getwindowname "$1")\", expected \"$2...\""
}

INI="$PROGRAM/Calvetra.ini"
placement() { grep -E '^(Left|Top|Height|Width)=' "$INI" | tr -d '\r' | sort | tr '\n' ' '; }

# ---- maximise and restore
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
NORMAL=$(settled_geometry "$WIN")
maximise "$WIN"
MAXIMISED=$(settled_geometry "$WIN")
[ "$MAXIMISED" != "$NORMAL" ] || fail "the window did not maximise: $MAXIMISED"
restore "$WIN"
RESTORED=$(settled_geometry "$WIN")
[ "$RESTORED" = "$NORMAL" ] || fail "restored to $RESTORED, the normal window was $NORMAL"

# ---- minimise and restore
xdotool windowminimize --sync "$WIN"
for _ in $(seq 50); do
  xprop -id "$WIN" _NET_WM_STATE 2>/dev/null | grep -q HIDDEN && break
  sleep 0.1
done
wmctrl -i -a "$WIN"
RESTORED=$(settled_geometry "$WIN")
[ "$RESTORED" = "$NORMAL" ] || fail "restored from minimised to $RESTORED, the normal window was $NORMAL"

# ---- closing normal, then closing maximised, store the same placement
keys "$WIN" alt+F4
wait_exit
NORMAL_INI=$(placement)
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window on the second start"
[ "$(settled_geometry "$WIN")" = "$NORMAL" ] || fail "the second start is not at $NORMAL"
maximise "$WIN"
settled_geometry "$WIN" >/dev/null
keys "$WIN" alt+F4
wait_exit
[ "$(placement)" = "$NORMAL_INI" ] || fail "closed maximised, stored $(placement); normal was $NORMAL_INI"
grep -qx $'State=2\r' "$INI" || fail "State=2 not stored"

# ---- started maximised, the first restore brings the stored normal placement
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window on the maximised start"
[ "$(settled_geometry "$WIN")" = "$MAXIMISED" ] || fail "not started maximised"
restore "$WIN"
RESTORED=$(settled_geometry "$WIN")
[ "$RESTORED" = "$NORMAL" ] || fail "restored from a maximised start to $RESTORED, stored was $NORMAL"

# ---- opening a chessboard file while maximised returns the window to its normal size
printf '[Chessboard]\r\nLight Color=255\r\n' >"$WORK/red.chessboard"
maximise "$WIN"
[ "$(settled_geometry "$WIN")" = "$MAXIMISED" ] || fail "not maximised again"
keys "$WIN" alt+e b o
OPEN=$(wait_window '^Open$') || fail "no Open dialog for the chessboard"
wait_active "$OPEN" "the Open dialog"
xdotool type --delay 40 "$WORK/red.chessboard"
typed Return
RESTORED=$(settled_geometry "$WIN")
[ "$RESTORED" = "$NORMAL" ] || fail "after a chessboard file opened maximised: $RESTORED, normal $NORMAL"

# ---- a folder typed into the open dialog never blocks the program
keys "$WIN" ctrl+o
wait_window '^Open$' >/dev/null || fail "no Open dialog"
xdotool type --delay 40 "/proc/"
sleep 2
typed Escape
sleep 0.3
typed Escape
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 && fail "the Open dialog does not close"

# ---- a game to its dead end (A8 B6 C4 D2 B3 D4 C2 A1), the game-over dialog, the scores
# window; then Ctrl+Z and a jump play on without a click.
[ "$(xdotool getactivewindow)" = "$WIN" ] || fail "the main window is not active after the dialog"
for step in "1 2" "1 2" "1 2" "-2 -1" "2 -1" "-1 2" "-2 1"; do
  # shellcheck disable=SC2086
  jump $step
done
OVER=$(wait_window '^Game Over\.\.\.$') || fail "no game-over dialog: $(xdotool getwindowname "$WIN")"
typed Return # Submit to Scores
SCORES=$(wait_window '^Low Scores$') || fail "no scores window"
wait_active "$SCORES" "the scores window"
xdotool type --delay 40 "Tester"
typed alt+c
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Low Scores$' >/dev/null 2>&1 || break
  sleep 0.1
done
wait_active "$WIN" "the main window after the scores window"
title_starts "$WIN" "Calvetra: 8 - "
typed ctrl+z
title_starts "$WIN" "Calvetra: 7 - "
jump 2 1 # from C2 to E1
title_starts "$WIN" "Calvetra: 8 - "
echo "e2e windows passed"
