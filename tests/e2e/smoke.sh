#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game, plays with the keyboard, reads the title, closes it, checks the
# settings file it wrote, and checks that a second start restores the window's placement.
source "$(dirname "$0")/e2e-lib.sh"

start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"

# From the knight on A8 the cursor goes right, down, down to B6 (a jump); Enter plays it.
keys "$WIN" Right Down Down Return
for _ in $(seq 30); do
  case "$(xdotool getwindowname "$WIN")" in "Calvetra: 2 - "*) break ;; esac
  sleep 0.1
done
case "$(xdotool getwindowname "$WIN")" in "Calvetra: 2 - "*) ;; *) fail "move not played: $(xdotool getwindowname "$WIN")" ;; esac

# Move the window somewhere else so the restore is meaningful.
xdotool windowmove --sync "$WIN" 200 150 >/dev/null 2>&1 || xdotool windowmove "$WIN" 200 150
steady 20 geometry "$WIN" >/dev/null
eval "$(xdotool getwindowgeometry --shell "$WIN")"
FIRST_X=$X FIRST_Y=$Y FIRST_W=$WIDTH FIRST_H=$HEIGHT

# A game in progress: closing asks "Exit?"; Enter answers Yes.
keys "$WIN" alt+F4
ASK=$(wait_window '^Exit\?$') || fail "no Exit? question"
keys "$ASK" Return
wait_exit

INI="$PROGRAM/Calvetra.ini"
[ -f "$INI" ] || fail "no Calvetra.ini written"
for line in "Solve Refresh= 1000" "Show Time=1" "Show Score=1"; do
  grep -qxF "$line"$'\r' "$INI" || fail "Calvetra.ini lacks \"$line\": $(cat -A "$INI")"
done
for key in Left Top Height Width State; do
  grep -q "^$key=[0-9-]*"$'\r'"\$" "$INI" || fail "Calvetra.ini lacks $key"
done
FIRST_INI=$(grep -E '^(Left|Top|Height|Width|State)=' "$INI")

# The second start restores the placement and, closed at once, stores the same values.
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window on the second start"
steady 20 geometry "$WIN" >/dev/null
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$X $Y $WIDTH $HEIGHT" = "$FIRST_X $FIRST_Y $FIRST_W $FIRST_H" ] ||
  fail "placement not restored: $X $Y $WIDTH $HEIGHT, was $FIRST_X $FIRST_Y $FIRST_W $FIRST_H"
keys "$WIN" alt+F4
wait_exit
SECOND_INI=$(grep -E '^(Left|Top|Height|Width|State)=' "$INI")
[ "$FIRST_INI" = "$SECOND_INI" ] || fail "placement changed: $FIRST_INI / $SECOND_INI"
echo "e2e smoke passed"
