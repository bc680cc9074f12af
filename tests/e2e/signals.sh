#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM, SIGINT and SIGHUP end the game as Exit does, without asking: while playing, while
# Preferences is open and while the scores window takes a name. The status is 0, the settings
# file holds what Exit writes, the score file holds the entry, and no temporary file is left.
source "$(dirname "$0")/e2e-lib.sh"

INI="$PROGRAM/Calvetra.ini"
SCORES="$PROGRAM/Scores.dat"

# Ends the game with the signal; fails unless it ends by itself with status 0.
signal_exit() { # signal, what it is
  local rc=0
  kill -s "$1" "$APP_PID"
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "SIG$1 $2: the game did not end"
  wait "$APP_PID" || rc=$?
  APP_PID=""
  [ "$rc" = 0 ] || fail "SIG$1 $2: status $rc ($(cat "$WORK/app.log"))"
  leftovers=$(find "$PROGRAM" -name '.Calvetra-*' | head -n 1)
  [ -z "$leftovers" ] || fail "SIG$1 $2: a temporary file was left: $leftovers"
}

same_settings() { # what it is
  cmp -s "$INI" "$WORK/exit.ini" ||
    fail "$1: the settings differ from what Exit writes: $(diff <(tr -d '\r' <"$WORK/exit.ini") <(tr -d '\r' <"$INI"))"
}

title_starts() { # window id, prefix, what it is
  for _ in $(seq 50); do
    case "$(xdotool getwindowname "$1")" in "$2"*) return 0 ;; esac
    sleep 0.1
  done
  fail "$3: the title is \"$(xdotool getwindowname "$1")\", expected \"$2...\""
}

main_window() {
  WIN=$(wait_window '^Calvetra') || fail "no main window ($1)"
  # The placement the settings file gives is met once the window has settled.
  steady 20 geometry "$WIN" >/dev/null
}

# ---- what Exit writes: a first start, settled, closed with File > Exit
start_game
main_window "first start"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
keys "$WIN" alt+f x
wait_exit
[ -f "$INI" ] || fail "Exit wrote no settings"
cp "$INI" "$WORK/exit.ini"

# ---- while playing: a jump played, the clock running
for signal in TERM INT HUP; do
  cp "$WORK/exit.ini" "$INI"
  start_game
  main_window "SIG$signal while playing"
  keys "$WIN" Right Down Down Return
  title_starts "$WIN" "Calvetra: 2 - " "SIG$signal: the jump"
  signal_exit "$signal" "while playing"
  same_settings "SIG$signal while playing"
done

# ---- while Preferences is open
cp "$WORK/exit.ini" "$INI"
start_game
main_window "Preferences"
keys "$WIN" alt+e p
wait_window '^Preferences$' >/dev/null || fail "no Preferences window"
signal_exit TERM "while Preferences is open"
same_settings "SIGTERM while Preferences is open"

# ---- while the scores window takes a name: a game of seven squares loaded, its last jump
# (C2 to A1) played by hand, the game submitted, a name typed but not yet entered
{ printf '40\r\n'
  for m in "0 0" "1 2" "2 4" "3 6" "1 5" "3 4" "2 6"; do printf '%s\r\n' "$m"; done
  for _ in $(seq 57); do printf -- '-1 -1\r\n'; done
} >"$WORK/seven.knight"
cp "$WORK/exit.ini" "$INI"
rm -f "$SCORES"
start_game "$WORK/seven.knight"
main_window "the scores window"
title_starts "$WIN" "Calvetra: 7 - " "the loaded game"
keys "$WIN" Left Left Down Return
OVER=$(wait_window '^Game Over\.\.\.$') || fail "no Game Over... dialog"
keys "$OVER" Return
LIST=$(wait_window '^Low Scores$') || fail "no Low Scores window"
keys "$LIST" A n n
sleep 0.3
signal_exit TERM "while the scores window takes a name"
same_settings "SIGTERM while the scores window takes a name"
[ -f "$SCORES" ] || fail "the score entry was lost"
for line in "Name 1=Ann" "Moves 1=8"; do
  tr -d '\r' <"$SCORES" | grep -qxF "$line" || fail "Scores.dat lacks \"$line\": $(cat -A "$SCORES")"
done
echo "e2e signals passed"
