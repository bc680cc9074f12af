#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Other boards and pieces through the real program: a 5×5 game chosen on the command line and
# played to the full board by typed square names and entered into its own high list; a 5×5
# game solved; a 12×7
# Zebra chosen in File > Variant..., played by name and kept for the next start; a 10×10 Zebra
# game file opened; a variant line out of range refused with "Sorry..."; and a board size out
# of range refused on the command line with status 2.
source "$(dirname "$0")/e2e-lib.sh"
INI="$PROGRAM/Calvetra.ini"

# ---- 5×5 from the command line, a full tour typed by name from the preset corner A5
start_game --board 5x5 --piece knight
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra (5×5 Knight): 1 - 0:00:00.0"
TOUR="b3 a1 c2 e1 d3 e5 c4 d2 b1 a3 b5 d4 e2 c1 a2 b4 d5 e3 d1 b2 a4 c3 e4"
for Square in $TOUR; do keys "$WIN" "${Square:0:1}" "${Square:1}"; done
case "$(xdotool getwindowname "$WIN")" in "Calvetra (5×5 Knight): 24 - "*) ;;
  *) fail "the tour's moves were not played: $(xdotool getwindowname "$WIN")" ;; esac
keys "$WIN" c 5
# The full board is the win; the game goes to the 5×5 knight's own high list, in the file of
# the other configurations' lists, and the 8×8 knight's score file is not made.
WON=$(wait_window '^You Win!$' 100) || fail "no win window for the full 5×5 board"
keys "$WON" Return
OVER=$(wait_window '^Game Over\.\.\.$') || fail "no Game Over window"
case "$(xdotool getwindowname "$WIN")" in "Calvetra (5×5 Knight): 25 - "*) ;;
  *) fail "the last move was not played: $(xdotool getwindowname "$WIN")" ;; esac
keys "$OVER" Return
SCORES=$(wait_window '^High Scores: 5×5 Knight, Any tour, Easy$') ||
  fail "no high list of the 5×5 knight after Submit"
xdotool windowactivate --sync "$SCORES" >/dev/null 2>&1 || true
xdotool type --delay 40 "Ann Five"
keys "$SCORES" Tab space
OTHER="$PROGRAM/Configuration Scores.dat"
wait_for 50 test -f "$OTHER" || fail "no $OTHER after the 5×5 score"
for line in "[5x5 Knight any easy: High Scores]" "Name 1=Ann Five" "Moves 1=25"; do
  grep -qxF "$line"$'\r' "$OTHER" || fail "the 5×5 list lacks \"$line\": $(cat -A "$OTHER")"
done
[ ! -e "$PROGRAM/Scores.dat" ] || fail "the 5×5 score went to the 8×8 score file"
kill "$APP_PID"; wait_exit
[ ! -f "$INI" ] || ! grep -q '^Variant=' "$INI" || fail "the command line's board was kept: $(grep Variant "$INI")"

# ---- Solve on 5×5: from the first square a tour is found
start_game --board 5x5
WIN=$(wait_window '^Calvetra') || fail "no main window for Solve"
wait_title "$WIN" "Calvetra (5×5 Knight): 1 - 0:00:00.0"
keys "$WIN" alt+f l
SOLVE=$(wait_window '^Solve$') || fail "no Solve window on 5×5 (or an unexpected warning)"
keys "$SOLVE" alt+s
SOLVED=$(wait_window '^Solved Successfully$' 300) || fail "Solve found no tour on 5×5"
keys "$SOLVED" Return
kill "$APP_PID"; wait_exit

# ---- File > Variant...: 12×7 with the Zebra, played by name, kept for the next start
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
keys "$WIN" alt+f i
DIALOG=$(wait_window '^Variant$') || fail "no Variant window"
keys "$DIALOG" ctrl+a 1 2 Tab ctrl+a 7 Tab Z Return
wait_title "$WIN" "Calvetra (12×7 Zebra): 1 - 0:00:00.0"
# From A7 the zebra jumps to C4; L3 lies beyond the eighth file and is no jump from there.
keys "$WIN" c 4
for _ in $(seq 30); do
  case "$(xdotool getwindowname "$WIN")" in "Calvetra (12×7 Zebra): 2 - "*) break ;; esac
  sleep 0.1
done
case "$(xdotool getwindowname "$WIN")" in "Calvetra (12×7 Zebra): 2 - "*) ;;
  *) fail "C4 not played: $(xdotool getwindowname "$WIN")" ;; esac
keys "$WIN" alt+F4
ASK=$(wait_window '^Exit\?$') || fail "no Exit? question"
keys "$ASK" Return
wait_exit
grep -qxF $'Variant=12x7 Zebra\r' "$INI" || fail "the chosen variant was not kept: $(cat -A "$INI")"
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window on the second start"
wait_title "$WIN" "Calvetra (12×7 Zebra): 1 - 0:00:00.0"
kill "$APP_PID"; wait_exit

# ---- A 10×10 Zebra game file opens as that variant; one out of range is refused
printf '100\r\n-2 10x10 Zebra\r\n0 0\r\n2 3\r\n-1 -1\r\n' >"$WORK/zebra.knight"
start_game "$WORK/zebra.knight"
WIN=$(wait_window '^Calvetra') || fail "no main window for the zebra game"
wait_title "$WIN" "Calvetra (10×10 Zebra): 2 - 0:00:50.0"
kill "$APP_PID"; wait_exit
printf '100\r\n-2 20x20 Zebra\r\n0 0\r\n-1 -1\r\n' >"$WORK/wide.knight"
start_game "$WORK/wide.knight"
SORRY=$(wait_window '^Sorry\.\.\.$') || fail "no Sorry... message for a board of 20x20"
keys "$SORRY" Return
kill "$APP_PID"; wait_exit

# ---- A board size out of range on the command line: one line and status 2
set +e
"$PROGRAM/Calvetra" --board 17x5 >"$WORK/out.txt" 2>"$WORK/err.txt"
Status=$?
set -e
[ "$Status" = 2 ] || fail "--board 17x5 ended with status $Status"
grep -q 'invalid board size' "$WORK/err.txt" || fail "no error line for --board 17x5: $(cat "$WORK/err.txt")"
echo "e2e variant passed"
