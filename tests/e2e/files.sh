#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens game files named on the command line: a good one shows its move count and time in
# the title, a malformed one shows the "Sorry..." message, and a finished one answered Yes
# at "Game Over" opens the replay window.
source "$(dirname "$0")/e2e-lib.sh"

# A game of 5 squares, 375 half-seconds.
write_game "$WORK/five.knight" 375 0 0 1 2 2 4 3 6 5 7
start_game "$WORK/five.knight"
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 5 - 0:03:07.5"
kill "$APP_PID"; wait_exit

# A move line outside the board: the open-failure message.
write_game "$WORK/bad.knight" 10 0 0 9 9
start_game "$WORK/bad.knight"
SORRY=$(wait_window '^Sorry\.\.\.$') || fail "no Sorry... message for a malformed file"
keys "$SORRY" Return
WIN=$(wait_window '^Calvetra') || fail "no main window after the message"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
kill "$APP_PID"; wait_exit

# A finished game: from A8 eight squares that leave the knight on A1 with no jump.
write_game "$WORK/over.knight" 40 0 0 1 2 2 4 3 6 1 5 3 4 2 6 0 7
start_game "$WORK/over.knight"
ASK=$(wait_window '^Game Over$') || fail "no Game Over question for a finished game"
keys "$ASK" Return
wait_window '^Replay$' >/dev/null || fail "no Replay window after Yes"
echo "e2e files passed"
