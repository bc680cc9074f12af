#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game with an accessibility bus, reads the board over AT-SPI as a screen
# reader does, types a square by name and reads the board again.
source "$(dirname "$0")/e2e-lib.sh"

PYTHON=/usr/bin/python3 # Debian's python: the one that has pyatspi
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher "$PYTHON"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps test installs it)"

LISTENER_PID=""
a11y_cleanup() {
  [ -n "$LISTENER_PID" ] && kill "$LISTENER_PID" 2>/dev/null || true
  stop_game
  stop_accessibility_bus
  cleanup
}
trap a11y_cleanup EXIT
start_accessibility_bus

start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true

board() { "$PYTHON" "$(dirname "$0")/atspi-board.py" "$@" || fail "the board over AT-SPI: see above"; }
caption_moves() { # waits until the caption counts this many squares
  for _ in $(seq 30); do
    case "$(xdotool getwindowname "$WIN")" in "Calvetra: $1 - "*) return 0 ;; esac
    sleep 0.1
  done
  fail "the caption is \"$(xdotool getwindowname "$WIN")\", not $1 squares"
}

# The preset first square: the knight on A8, its two jumps open.
board A8=knight B6="open jump" C7="open jump" H1=unvisited --focus A8

# A listener as a screen reader has one, to hear what is spoken after the move.
"$PYTHON" "$(dirname "$0")/atspi-board.py" --listen "$WORK/heard.txt" >"$WORK/listener.log" 2>&1 &
LISTENER_PID=$!
for _ in $(seq 50); do grep -q listening "$WORK/heard.txt" 2>/dev/null && break; sleep 0.1; done
sleep 0.5 # the registry passes the new listener on to the program

# "b6" typed on the board plays B6, where the focus follows the knight.
keys "$WIN" b 6
board B6=knight A8="visited, move 1" D5="open jump" C7=unvisited --focus B6
for _ in $(seq 30); do grep -qx "focus B6, knight" "$WORK/heard.txt" && break; sleep 0.1; done
grep -qx "focus B6, knight" "$WORK/heard.txt" ||
  fail "a screen reader did not hear \"B6, knight\": $(cat "$WORK/heard.txt" "$WORK/listener.log")"
kill "$LISTENER_PID" 2>/dev/null || true
LISTENER_PID=""
caption_moves 2

# A square that is no jump is refused: nothing changes.
keys "$WIN" c 6
board B6=knight C6=unvisited --focus B6
caption_moves 2
kill "$APP_PID"; wait_exit

# Another board and piece: 84 cells from A7 to L1, the zebra's jumps open, "l3"
# typed beyond the eighth file and "c4" played by name.
start_game --board 12x7 --piece zebra
WIN=$(wait_window '^Calvetra') || fail "no main window on 12x7"
wait_title "$WIN" "Calvetra (12×7 Zebra): 1 - 0:00:00.0"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
board --board 12x7 A7=zebra C4="open jump" D5="open jump" B5=unvisited L1=unvisited --focus A7
keys "$WIN" l 3
board --board 12x7 A7=zebra L3=unvisited --focus A7
keys "$WIN" c 4
board --board 12x7 C4=zebra A7="visited, move 1" F6="open jump" --focus C4
kill "$APP_PID"; wait_exit

# The Variant window's goal and rules, and the score lists' picker, each named as a screen
# reader names it (a list box by the labels it is labelled by).
texts() { "$PYTHON" "$(dirname "$0")/atspi-texts.py" "$@" || fail "the windows over AT-SPI: see above"; }
printf '[5x5 Knight any easy: High Scores]\r\nName 1=Ann\r\nMoves 1=25\r\nTime 1=100\r\n' \
  >"$PROGRAM/Configuration Scores.dat"
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window for the Variant window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
keys "$WIN" alt+f i
DIALOG=$(wait_window '^Variant$') || fail "no Variant window"
VARIANT=$(texts Variant)
for want in "combo box: Goal:" "combo box: Rules:" "check box: Highlight the jumps" \
  "check box: Allow undo" "combo box: Hints:"; do
  # A list box inside the frame is labelled by the frame's title too, after its own label.
  grep -qxE "Variant \| $want( Goal and Rules)?" <<<"$VARIANT" ||
    fail "the Variant window lacks \"$want\": $VARIANT"
done
keys "$DIALOG" Escape
wait_for 50 sh -c '! xdotool search --onlyvisible --name "^Variant\$" >/dev/null 2>&1' ||
  fail "the Variant window did not close"
keys "$WIN" alt+v h
SCORES=$(wait_window '^High Scores$') || fail "no High Scores window"
LISTS=$(texts "High Scores")
grep -qxF "High Scores | combo box: Lists of:" <<<"$LISTS" ||
  fail "the scores window's picker is not named: $LISTS"
keys "$SCORES" Escape
kill "$APP_PID"; wait_exit
echo "e2e accessible passed"
