#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole tour by ear: the real screen reader (Orca with its default settings, see
# orca-lib.sh) listens while a blind player types the 63 jumps of a tour from A8 by their
# squares' names. After each jump the test waits until the move is spoken and speech has
# settled, then times everything said for it (the key echo included) with espeak-ng at the
# default rate. It prints each move's seconds and the median and maximum, and fails when a
# move took more than MAX_SPEECH seconds. The last jump of the tour opens the win window over
# the board: the move is spoken before the window is read, and timed up to its line.
#   tour-speech.sh PROGRAM_FOLDER [moves]   (moves: how many jumps to play, 63 for the tour)
source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/orca-lib.sh"
SPEECH_TIME="$(dirname "$0")/speech-time.sh"
MAX_SPEECH=${MAX_SPEECH:-3}
MOVES=${2:-63}

TOUR=(a8 c7 e8 g7 h5 g3 h1 f2 h3 g1 e2 c1 a2 b4 a6 b8 d7 f8 h7 g5 e6 d8 b7 a5 c6 a7 c8 b6 a4 c5 b3
  a1 c2 d4 b5 a3 b1 c3 d1 b2 d3 e1 g2 f4 d5 e7 g8 f6 e4 d2 f1 h2 f3 h4 g6 h8 f7 h6 g4 e5 c4 d6 f5 e3)
TRANSCRIPT="$WORK/transcript.txt"
: >"$TRANSCRIPT"
trap 'cat "$TRANSCRIPT"; speech_cleanup' EXIT

# Waits until nothing new was spoken for a second (at most ten).
settle() {
  local size=-1 now
  for _ in $(seq 20); do
    now=$(stat -c %s "$SPOKEN")
    [ "$now" = "$size" ] && return 0
    size=$now
    sleep 0.5
  done
}

: >"$SPOKEN"
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
wait_said "A8, knight" 30 || fail "the board was not read: $(tr '\n' ' ' <"$SPOKEN")"
settle

TIMES="$WORK/times.txt"
: >"$TIMES"
for ((M = 1; M <= MOVES; M++)); do
  Square=${TOUR[M]}
  : >"$SPOKEN"
  xdotool key --delay 100 "${Square:0:1}" "${Square:1:1}"
  Name=${Square^}
  # The focus on the knight's new square says the move: "C7, knight".
  wait_said "^$Name, knight(, move $((M + 1)))?\.?" 20 ||
    fail "move $((M + 1)) ($Name) was not spoken: $(tr '\n' ' ' <"$SPOKEN")"
  settle
  if [ "$M" = 63 ]; then
    wait_said "^You Win!.*" 10 || fail "the win was not spoken: $(tr '\n' ' ' <"$SPOKEN")"
    Seconds=$(sed -n "1,/^$Name, knight/p" "$SPOKEN" | "$SPEECH_TIME")
  else
    Seconds=$("$SPEECH_TIME" "$SPOKEN")
  fi
  echo "$Seconds" >>"$TIMES"
  { echo "## move $((M + 1)): $Name, ${Seconds} s"; sed -e '/^\s*$/d' -e 's/^/    /' "$SPOKEN"; } >>"$TRANSCRIPT"
done
sort -n "$TIMES" | awk -v Max="$MAX_SPEECH" '{ T[NR] = $1 } END {
  Median = NR % 2 ? T[(NR + 1) / 2] : (T[NR / 2] + T[NR / 2 + 1]) / 2
  printf "speech per move: median %.2f s, min %.2f s, max %.2f s over %d moves\n", Median, T[1], T[NR], NR
  if (T[NR] > Max) { printf "e2e FAILED: a move took %.2f s of speech, more than %s s\n", T[NR], Max; exit 1 } }'
echo "e2e tour-speech passed"
