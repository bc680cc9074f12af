#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# speech-rate: rapid play under the real screen reader. Twenty jumps typed by name at twenty a
# second (two keys each, 25 ms apart) with Orca listening; reports how long the keys took, how
# long after the last key the caption counted the last jump (the game's lag) and the last move
# was spoken (speech's lag), and how many of the twenty moves were spoken (a screen reader
# flooded by events drops some; the last of a burst is said again once the moves pause).
#   bench/speech-rate.sh [program folder of a build]
E2E="$(cd "$(dirname "$0")/../tests/e2e" && pwd)"
set -- "${1:-build/release/bin}"
source "$E2E/e2e-lib.sh"
source "$E2E/orca-lib.sh"

: >"$SPOKEN"
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
wait_said "A8, knight" 15 || fail "the board was not read"
sleep 1
: >"$SPOKEN"
# The first twenty jumps of a tour from A8.
KEYS=(b 6 a 4 b 2 d 1 f 2 h 1 g 3 f 1 h 2 g 4 h 6 g 8 e 7 c 8 a 7 b 5 a 3 b 1 c 3 a 2)
Start=$(date +%s.%N)
xdotool key --delay 25 "${KEYS[@]}"
Typed=$(date +%s.%N)
for _ in $(seq 200); do
  case "$(xdotool getwindowname "$WIN")" in "Calvetra: 21 - "*) break ;; esac
  sleep 0.01
done
Counted=$(date +%s.%N)
wait_said "A2, knight, move 21" 20 || fail "the last move was not spoken: $(tr '\n' ' ' <"$SPOKEN")"
Spoken=$(date +%s.%N)
sleep 1 # the last move said again after the pause
Moves=$(grep -o ", knight, move [0-9]*" "$SPOKEN" | sort -u | wc -l)
Again=$(grep -c "^A2, knight, move 21" "$SPOKEN" || true)
awk -v S="$Start" -v T="$Typed" -v C="$Counted" -v P="$Spoken" -v M="$Moves" -v A="$Again" 'BEGIN {
  printf "keys typed in      %6.0f ms\n", (T - S) * 1000
  printf "game lag           %6.0f ms after the last key\n", (C - T) * 1000
  printf "speech lag         %6.0f ms after the last key\n", (P - T) * 1000
  printf "moves spoken       %6d of 20\n", M
  printf "last move spoken   %6d times\n", A }'
