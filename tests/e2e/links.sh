#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings and score files as links to files that do not exist yet (kept in a shared
# folder): a game to its dead end, its score entered and the scores window closed with Escape,
# then the exit; nothing waits, the files appear where the links point and the links stay.
source "$(dirname "$0")/e2e-lib.sh"

SHARED="$WORK/shared"
mkdir -p "$SHARED"
ln -s "$SHARED/Calvetra.ini" "$PROGRAM/Calvetra.ini"
ln -s "$SHARED/Scores.dat" "$PROGRAM/Scores.dat"

start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
wait_active "$WIN" "the main window"

# A8 B6 C4 D2 B3 D4 C2 A1: a dead end after eight squares, a low score.
for step in "1 2" "1 2" "1 2" "-2 -1" "2 -1" "-1 2" "-2 1"; do
  # shellcheck disable=SC2086
  jump $step
done
wait_window '^Game Over\.\.\.$' >/dev/null || fail "no game-over dialog: $(xdotool getwindowname "$WIN")"
typed Return # Submit to Scores
SCORES=$(wait_window '^Low Scores$') || fail "no scores window"
wait_active "$SCORES" "the scores window"
xdotool type --delay 40 "Linked"
typed Escape
for _ in $(seq 30); do
  xdotool search --onlyvisible --name '^Low Scores$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Low Scores$' >/dev/null 2>&1 &&
  fail "the scores window does not close"

keys "$WIN" alt+F4
wait_exit

for name in Calvetra.ini Scores.dat; do
  [ -L "$PROGRAM/$name" ] || fail "$name is no longer a link"
  [ -f "$SHARED/$name" ] || fail "$name was not written where its link points"
done
grep -q "^Name 1=Linked"$'\r'"\$" "$SHARED/Scores.dat" ||
  fail "the score is lost: $(cat -A "$SHARED/Scores.dat")"
grep -q "^Solve Refresh=" "$SHARED/Calvetra.ini" || fail "no settings: $(cat -A "$SHARED/Calvetra.ini")"
ls -A "$PROGRAM" "$SHARED" | grep -q '^\.Calvetra-' && fail "a temporary file was left"
echo "e2e links passed"
