#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ten short 5×5 games typed by name: four to a dead end (two ending on A1, two on E5), six left
# after one move with New Game. Then View > Statistics... is read over AT-SPI as a screen reader
# reads it: the table must hold the figures these games give, and the file must hold the ten.
source "$(dirname "$0")/e2e-lib.sh"

PYTHON=/usr/bin/python3 # Debian's python: the one that has pyatspi
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher "$PYTHON"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps test installs it)"
stats_cleanup() {
  stop_game
  stop_accessibility_bus
  cleanup
}
trap stats_cleanup EXIT
start_accessibility_bus

STATS="$PROGRAM/Statistics.dat"
start_game --board 5x5
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra (5×5 Knight): 1 - 0:00:00.0"

squares_played() { # waits until the caption counts this many squares
  for _ in $(seq 30); do
    case "$(xdotool getwindowname "$WIN")" in "Calvetra (5×5 Knight): $1 - "*) return 0 ;; esac
    sleep 0.1
  done
  fail "the caption is \"$(xdotool getwindowname "$WIN")\", not $1 squares"
}
records() { [ -f "$STATS" ] && echo $(($(wc -l <"$STATS") - 1)) || echo 0; }
recorded() { [ "$(records)" -eq "$1" ]; }

# From the preset corner A5 to a dead end of five squares; Game Over's Submit to Scores, a
# name in the 5×5 knight's low list, then a new game (a finished one is not asked about).
dead_end() {
  for Square in "$@"; do keys "$WIN" "${Square:0:1}" "${Square:1}"; done
  OVER=$(wait_window '^Game Over\.\.\.$') || fail "no Game Over after $*"
  keys "$OVER" Return
  SCORES=$(wait_window '^Low Scores: 5×5 Knight, Any tour, Easy$') || fail "no low list after $*"
  xdotool windowactivate --sync "$SCORES" >/dev/null 2>&1 || true
  xdotool type --delay 40 "Ann"
  keys "$SCORES" Tab space
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^Low Scores' >/dev/null 2>&1 || break; sleep 0.1; done
  keys "$WIN" F2
  squares_played 1
}
# One move, then New Game: the question is answered Yes.
left_after_a_move() {
  keys "$WIN" b 3
  squares_played 2
  keys "$WIN" F2
  ASK=$(wait_window '^New Game\?$') || fail "no New Game? question"
  keys "$ASK" Return
  squares_played 1
}

for Game in 1 2; do
  dead_end b3 d4 c2 a1
  wait_for 50 recorded $((2 * Game - 1)) || fail "game $((2 * Game - 1)) was not recorded: $(records)"
  dead_end c4 b2 d3 e5
  wait_for 50 recorded $((2 * Game)) || fail "game $((2 * Game)) was not recorded: $(records)"
done
for Game in 5 6 7 8 9 10; do
  left_after_a_move
  wait_for 50 recorded "$Game" || fail "game $Game was not recorded: $(records)"
done
head -n 1 "$STATS" | grep -q '^Calvetra statistics 1' || fail "the file's first line: $(head -n 1 "$STATS")"

keys "$WIN" alt+v c
STATWIN=$(wait_window '^Statistics$') || fail "no Statistics window"
TABLE=$("$PYTHON" "$(dirname "$0")/atspi-table.py" Statistics Figures 20) || fail "the table over AT-SPI: $TABLE"
echo "$TABLE" >"$WORK/table.txt"
row() { grep -qxF "$1" "$WORK/table.txt" || fail "no row \"$1\" in the table:
$(cat "$WORK/table.txt")"; }
row "Games played | 10"
row "Completed tours | 0"
row "Games with help | 0"
row "Games left unfinished | 6"
row "Best time | none yet"
row "Longest game | 5"
row "Squares filled: 2 | 6"
row "Squares filled: 5 | 4"
row "Games ended on B3 | 6"
row "Games ended on A1 | 2"
row "Games ended on E5 | 2"
for Game in 1 2 3 4; do row "Game $Game: squares filled | 5"; done
for Game in 5 6 7 8 9 10; do row "Game $Game: squares filled | 2"; done
# Each dead end lost its tour on one of its squares: four losses in all.
LOST=$(grep '^Tours lost on ' "$WORK/table.txt" || true)
TOTAL=0
while read -r Line; do
  [ -n "$Line" ] || continue
  Square=${Line#Tours lost on }; Square=${Square%% |*}
  case " B3 D4 C2 A1 C4 B2 D3 E5 " in *" $Square "*) ;; *) fail "a tour lost on $Square, off the dead ends' paths" ;; esac
  TOTAL=$((TOTAL + ${Line##*| }))
done <<<"$LOST"
[ "$TOTAL" -eq 4 ] || fail "$TOTAL tours lost, not 4:
$LOST"

# Clear Statistics asks, and clears the shown configuration.
keys "$STATWIN" alt+l
ASK=$(wait_window '^Clear Statistics\?$') || fail "no Clear Statistics? question"
keys "$ASK" Return
wait_for 50 recorded 0 || fail "the statistics were not cleared: $(records) left"
keys "$STATWIN" Escape
kill "$APP_PID"; wait_exit
echo "e2e statistics passed"
