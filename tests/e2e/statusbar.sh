#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Tour Status bar under a real window manager: a game into a lost position, then three
# times the game-over dialog and Undo Last Move. The status changes its lines while the dialog
# opens and closes; the board keeps its size throughout and the window comes back to the same
# size each time.
source "$(dirname "$0")/e2e-lib.sh"

printf '[Settings]\r\nShow Tour Status=1\r\n' >"$PROGRAM/Calvetra.ini"
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
wait_active "$WIN" "the main window"
size() { geometry "$WIN" | cut -d' ' -f3,4; }

# A8 B6 C4 D2 B3 D4 C2: no full tour any more, the status on several lines.
for square in b6 c4 d2 b3 d4 c2; do xdotool type --delay 60 "$square"; done
for _ in $(seq 50); do
  case "$(xdotool getwindowname "$WIN")" in "Calvetra: 7 - "*) break ;; esac
  sleep 0.1
done
LOST=$(steady 20 size)
WIDTH=${LOST% *}
for round in 1 2 3; do
  xdotool type --delay 60 a1
  OVER=$(wait_window '^Game Over\.\.\.$') || fail "round $round: no game-over dialog"
  [ "$(steady 20 size | cut -d' ' -f1)" = "$WIDTH" ] ||
    fail "round $round: the board changed its size under the game-over dialog ($(size), was $LOST)"
  keys "$OVER" Tab Return # Undo Last Move
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Game Over\.\.\.$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  wait_active "$WIN" "the main window after Undo Last Move"
  NOW=$(steady 20 size)
  [ "$NOW" = "$LOST" ] || fail "round $round: the window is $NOW after Undo Last Move, was $LOST"
done
echo "e2e statusbar passed"
