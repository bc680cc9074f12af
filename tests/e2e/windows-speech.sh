#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's windows by ear, with the real screen reader (Orca, as in speech.sh): the help
# read as a document, a submenu, a game opened from a file and why its tour is lost, the replay
# stepping and seeking, the score list's rows, autoplay's end, the screen reader's own keys
# during a search, and the Variant window's goal and rules.
source "$(dirname "$0")/e2e-lib.sh"
source "$(dirname "$0")/orca-lib.sh"
trap 'show_transcript; speech_cleanup' EXIT

# A list with a row to read, and a game of ten moves whose tour only a search shows lost.
printf '[High Scores]\r\nName 1=Ann\r\nMoves 1=64\r\nTime 1=236\r\n' >"$PROGRAM/Scores.dat"
GAME="$WORK/lost.knight"
write_game "$GAME" 20 0 0 2 1 4 2 2 3 1 1 0 3 2 2 4 3 6 2 7 0

start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
wait_said "A8, knight" 30 || fail "the board was not read: $(tr '\n' ' ' <"$SPOKEN")"
sleep 1

# The help: a document read line by line from its caret; a link Tab reaches, the topic Enter
# leads to; Escape gives the board back. (Say All comes last: it may read on after the window
# has closed.)
step "help opened" "^Help page read only document frame.*" F1
step "next line" "Calvetra" --last Down
step "next line" "^A knight's tour puzzle ?" --last Down
step "link" "Link: How to Play" Tab
step "link followed" "How to Play" --last Return
step "help closed" "A8, knight" --last Escape

# A submenu says it is one, entering it reads its first item, leaving it the submenu again.
step "Edit menu" "Hint Ctrl+H" alt+e
step "to the submenu" "Chessboard submenu" --last Up Up
step "into it" "Open" --last Right
step "out of it" "Chessboard submenu" --last Left
step "menu closed" "A8, knight" --last Escape Escape

# A game opened from a file: its position is spoken; the tour status says it is lost, and Show
# Why, whose reason names no square, says that reason.
step "Tour Status on" "A full tour is still possible" alt+v a
step "Open asked" "File name: text" ctrl+o
xdotool type --delay 40 "$GAME"
sleep 0.5
step "game opened" "^H8, knight, move 10\.?" Return
wait_said "^.*Every way on runs into a dead end\.?" 15 || fail "the lost tour was not spoken"
step "Show Why" "Every way on runs into a dead end." --last alt+w

# The replay: each step spoken with its square, and Restart keeps the focus on the replay's
# buttons, so a second Enter restarts again instead of closing the window.
step "replay" "^Move 10: H8\.?" ctrl+r
step "replay restarted" "^Move 10: H8\.?" Return
REPLAY=$(wait_window '^Replay$' 50) || fail "the replay window closed"
step "restarted again" "^Move 10: H8\.?" Return
xdotool search --onlyvisible --name '^Replay$' >/dev/null || fail "a second Enter closed the replay"
step "manual seeking" "Manual" alt+m
step "to the seek bar" "^Seek: scroll bar.*" Tab
step "seek back" "Move 9: G6" --last Left
step "seek back" "Move 8: E5" --last Left
step "replay closed" "Would you like to skip to the end?" alt+F4
step "to the end" "^H8, knight.*" Return
[ -n "$REPLAY" ]

# The score list read row by row: the rank, then the name, moves and time.
step "high scores" "^ *Ann, 64 moves, 0:01:58\.0\.?" alt+v h
said "1." || fail "the row's rank was not read"
step "scores closed" "^H8, knight.*" Escape

# Autoplay plays on from here to the end: the position reached and the game-over message are
# spoken once each (a game the program ended opens no Game Over window).
: >"$SPOKEN"
keys "$WIN" alt+f a
wait_said "^.*There are no more valid moves.*" 60 || fail "autoplay's end was not spoken: $(tr '\n' ' ' <"$SPOKEN")"
sleep 2
{ echo "## autoplay"; sed -e '/^\s*$/d' -e 's/^/    /' "$SPOKEN"; } >>"$TRANSCRIPT"
ENDS=$(grep -c "There are no more valid moves" "$SPOKEN" || true)
[ "$ENDS" = 1 ] || fail "autoplay's game-over message was spoken $ENDS times"
POSITIONS=$(grep -cE "^[A-H][1-8], knight, move [0-9]+\.?$" "$SPOKEN" || true)
[ "$POSITIONS" = 1 ] || fail "autoplay's position was spoken $POSITIONS times"

# A search: the screen reader's own key (KP_Enter, "where am I") is its own, and never reaches
# the game's Stop button; Return does.
: >"$SPOKEN"
keys "$WIN" F2
if ASKED=$(wait_window '^New Game\?$' 30); then keys "$ASKED" Return; fi
wait_said "^A8, knight.*" 15 || fail "no new game: $(tr '\n' ' ' <"$SPOKEN")"
keys "$WIN" alt+f l
ASKED=$(wait_window '^Solve\?$' 200) || fail "no question before Solve"
keys "$ASKED" Return
wait_window '^Solve$' 200 >/dev/null || fail "no Solve window"
wait_said "^Start.*" 10 || fail "the Start button was not read: $(tr '\n' ' ' <"$SPOKEN")"
step "search started" "^Stop\.?" Return
step "where am I" "^.*Stop push button.*" KP_Enter
sleep 2
said "^Stopped at move [0-9]+\.?" && fail "the screen reader's key stopped the search"
step "search stopped" "^Stopped at move [0-9]+\.?" Return
step "Solve closed" "^[A-H][1-8], knight.*" Escape

# The Variant window: the goal and the rules say their choices, and a change by arrow key.
step "Variant" "^Width: [0-9]+ spin button\.?" alt+f i
step "to the goal" "Any tour" Tab Tab Tab Tab
said "Goal: combo box" || fail "the goal's box was not named"
step "goal changed" "Closed tour" --last Down
step "to the rules" "Easy" Tab
said "Rules: combo box" || fail "the rules' box was not named"
step "rules changed" "Medium" --last Down
step "Variant closed" "^[A-H][1-8], knight.*" Escape
# Orca's Say All reads the help page on from its caret.
step "help again" "^Help page read only document frame.*" F1
said "Link: How to Play" && fail "the help window's messages of before were spoken again"
xdotool key ctrl+Home
sleep 1
step "say all" "^ *Welcome to Calvetra\..*" KP_Add
echo "e2e windows-speech passed"
