#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind player's short game with the real screen reader: Orca on a private accessibility bus,
# speaking through speech-dispatcher into a file (a generic output module that appends each
# utterance, so no audio device is needed), the game driven by keys alone. After each step the
# test waits for what a player must hear; everything spoken is printed as a transcript (and
# kept in $CALVETRA_SPEECH_TRANSCRIPT when that is set).
source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/orca-lib.sh"

trap 'show_transcript; speech_cleanup' EXIT

: >"$SPOKEN"
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
# The board's square is the last word at the start (it may come before a step could begin).
wait_said "A8, knight" 30 || fail "the board was not read: $(tr '\n' ' ' <"$SPOKEN")"
sleep 1
{ echo "## start"; sed -e '/^\s*$/d' -e 's/^/    /' "$SPOKEN"; } >>"$TRANSCRIPT"
[ "$(last_said)" = "A8, knight." ] || fail "start: the last words were \"$(last_said)\""

# Cursor moves: Orca reads the square with its state, in one line; to another rank too (the
# board offers no table rows for it to read whole). At the edge the cursor stays, and says so.
step "cursor right" "B8, unvisited" --last Right
step "cursor down" "B7, unvisited" --last Down
said "A7" && fail "the rank was read: $(tr '\n' ' ' <"$SPOKEN")"
step "cursor down" "B6, open jump" --last Down
step "at the edge" "A6: edge of the board" --last Left Left
step "cursor right" "B6, open jump" --last Right
# Enter on the cursor's square: the focus stays, the move is spoken with its number.
step "jump by Enter" "B6, knight, move 2" --last Return
# A typed square: the focus goes there and says it.
step "typed square" "C4, knight" --last c 4
# The keys that only speak: the open jumps, the move and time, the last moves.
step "open jumps" "Open jumps: A3, A5, B2, D2, D6, E3, E5." --last s
step "move and time" "^Move 3, time 0:00:[0-9.]+\.?" --last t
step "last moves" "Last moves: 1 A8, 2 B6, 3 C4." --last r
step "refused typed square" "A1: no jump" --last a 1
step "Enter on no jump" "C4: no jump" --last Return
# A menu speaks its items with their shortcuts; closing it gives the board's square back.
step "Edit menu" "Undo Ctrl+Z" alt+e
step "menu closed" "C4, knight" --last Escape Escape
# No to a question gives the board's square back too.
step "New Game asked" "^ *Do you want to start a new game\\?" F2
step "No to it" "C4, knight" --last Escape
# The tour status switched on, then its verdict changing as the game goes on.
step "Tour Status on" "A full tour is still possible" alt+v a
step "typed square" "D2, knight" d 2
step "typed square" "B3, knight" b 3
step "typed square" "D4, knight" d 4
step "typed square" "C2, knight" c 2
grep -qF "No full tour is possible any more" "$TRANSCRIPT" ||
  fail "the tour status' change was not spoken"
# Show Why marks the squares the reason names, and says which.
step "Show Why" "Marked: A1." --last alt+w
# The last jump: the game is over, its message spoken once. Undo Last Move takes it back.
step "game over" "^A1, knight(, move 8)?\.?" a 1
MESSAGE=$(grep -c "There are no more valid moves" "$SPOKEN" || true)
[ "$MESSAGE" = 1 ] || fail "the game-over message was spoken $MESSAGE times"
step "Undo Last Move" "^C2, knight(, move 7)?\.?" Tab Return
# The board's square is the last word of the board (the tour status may follow it).
wait_said "C2, knight" 5 &&
  [ "$(grep -v -e '^\s*$' -e 'full tour' -e '^ ' "$SPOKEN" | tail -n 1)" = "C2, knight." ] ||
  fail "the board's square was not the last word after Undo Last Move"
step "game over again" "^A1, knight(, move 8)?\.?" a 1
step "submit the score" "^Rank 1: 8 moves in [0-9:.]+\\.?" --last Return
step "name entered" "^.*" A n n Return
step "scores closed" "A1, knight" --last Escape
step "new game" "^A8, knight(, move 1)?\.?" F2
step "hint asked" "^.*Show a hint\\?" ctrl+h
step "hint shown" "^Hint: (B6|C7)\\.?" Return
# The hint is the last word, or the hinted square the focus went to after it.
HINTED=$(grep -oE "^Hint: (B6|C7)" "$SPOKEN" | tail -n 1 | cut -c7-)
[[ "$(last_said)" =~ ^(Hint: $HINTED|$HINTED, open jump)\.?$ ]] ||
  fail "hint shown: the last words were \"$(last_said)\""

# Solve with the tour status on: the button's new name is heard at once, and so is Stop while
# the search runs; nothing the search tried is said as the player's position.
sleep 1
keys "$WIN" alt+f l
ASKED=$(wait_window '^Solve\?$' 200) || fail "no question before Solve: $(tr '\n' ' ' <"$SPOKEN")"
keys "$ASKED" Return
wait_window '^Solve$' 200 >/dev/null || fail "no Solve window"
wait_said "^Start.*" 10 || fail "the Start button was not read: $(tr '\n' ' ' <"$SPOKEN")"
sleep 1
: >"$SPOKEN"
xdotool key Return
Heard=$(heard_within "^Stop\.?" 2000) || fail "Start's new name was not spoken: $(tr '\n' ' ' <"$SPOKEN")"
echo "Start -> Stop spoken after $Heard ms"
[ "$Heard" -le 500 ] || fail "Start's new name was spoken after $Heard ms"
sleep 3
Searching=$(cat "$SPOKEN")
: >"$SPOKEN"
xdotool key Return
Heard=$(heard_within "^Stopped at move [0-9]+\.?" 2000) ||
  fail "Stop was not spoken: $(tr '\n' ' ' <"$SPOKEN")"
echo "Stop spoken after $Heard ms"
[ "$Heard" -le 500 ] || fail "Stop was spoken after $Heard ms"
{ echo "## Solve's search"; sed -e '/^\s*$/d' -e 's/^/    /' <<<"$Searching"; } >>"$TRANSCRIPT"
grep -q "full tour" <<<"$Searching" && fail "a position the search tried was spoken: $Searching"
echo "e2e speech passed"
