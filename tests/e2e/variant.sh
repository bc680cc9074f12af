#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Other boards and pieces through the real program: a 5×5 game chosen on the command line and
# played to the full board by typed square names and entered into its own high list; a 5×5
# game solved; a 12×7 Zebra chosen in File > Variant..., played by name and kept for the next
# start; a 10×10 Zebra game file opened; a variant line out of range refused with "Sorry...";
# and a board size out of range refused on the command line with status 2. Then, over the accessibility bus: a
# 10×10 game played by name and by the hint, saved and opened again through the file dialogs and
# replayed; a 12×7 game hinted and replayed, its Preferences' first-square board read as a
# screen reader reads it; and the Variant window and the caption in German and French.
source "$(dirname "$0")/e2e-lib.sh"
INI="$PROGRAM/Calvetra.ini"
PYTHON=/usr/bin/python3 # Debian's python: the one that has pyatspi
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher "$PYTHON"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps test installs it)"
a11y_cleanup() {
  stop_game
  stop_accessibility_bus
  cleanup
}
trap a11y_cleanup EXIT

# The caption's square count, once it reads NUMBER (the clock runs on after it).
moves_are() { # window id, caption up to the count, the count
  for _ in $(seq 50); do
    case "$(xdotool getwindowname "$1")" in "$2: $3 - "*) return 0 ;; esac
    sleep 0.1
  done
  fail "the caption is \"$(xdotool getwindowname "$1")\", not $3 squares"
}
# Edit > Hint (the game's first hint asks first: Yes), then Enter on the hinted square until
# the hint's move is played: Enter before the hint has come plays nothing (the cursor is on the
# piece's own square).
hinted_move() { # window id, caption up to the count, the count after the move
  keys "$1" alt+e h
  local Ask
  if Ask=$(wait_window '^Hint\?$' 10); then keys "$Ask" Return; fi
  for _ in $(seq 50); do
    keys "$1" Return
    case "$(xdotool getwindowname "$1")" in "$2: $3 - "*) return 0 ;; esac
    sleep 0.1
  done
  fail "the hint was not played: \"$(xdotool getwindowname "$1")\""
}
# View > Instant Replay...: the Replay window opens, and closing it leaves the game as it was.
replayed() { # window id, caption up to the count, the count
  keys "$1" ctrl+r
  local Replay
  Replay=$(wait_window '^Replay$') || fail "no Replay window for $2"
  keys "$Replay" Escape
  local Ask
  if Ask=$(wait_window '^End Replay$' 20); then keys "$Ask" Return; fi
  wait_for 50 sh -c "! xdotool search --onlyvisible --name '^Replay\$' >/dev/null 2>&1" ||
    fail "the Replay window of $2 stays open"
  moves_are "$1" "$2" "$3"
}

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

start_accessibility_bus
texts() { "$PYTHON" "$(dirname "$0")/atspi-texts.py" "$@" || fail "the windows over AT-SPI: see above"; }

# ---- 10×10: played by name (A1 against A10) and by the hint, saved, opened, replayed
rm -f "$INI"
start_game --board 10x10
WIN=$(wait_window '^Calvetra') || fail "no main window on 10x10"
TEN="Calvetra (10×10 Knight)"
wait_title "$WIN" "$TEN: 1 - 0:00:00.0"
keys "$WIN" b 8
moves_are "$WIN" "$TEN" 2
keys "$WIN" c 1 0
moves_are "$WIN" "$TEN" 3
hinted_move "$WIN" "$TEN" 4
hinted_move "$WIN" "$TEN" 5
keys "$WIN" alt+f s
SAVE=$(wait_window '^Save As$') || fail "no Save As dialog on 10x10"
xdotool type --delay 20 "$WORK/ten.knight"
keys "$SAVE" Return
wait_for 50 test -s "$WORK/ten.knight" || fail "the 10x10 game was not saved"
[ "$(sed -n 2p "$WORK/ten.knight")" = $'-2 10x10 Knight\r' ] ||
  fail "the 10x10 game file has no variant line: $(cat -A "$WORK/ten.knight")"
# Its moves from A10, the two typed and the two hinted, then the end of the list.
[ "$(sed -n '3,5p' "$WORK/ten.knight" | tr -d '\r' | paste -sd ' ')" = "0 0 1 2 2 0" ] ||
  fail "the 10x10 game file's moves: $(cat -A "$WORK/ten.knight")"
[ "$(sed -n 8p "$WORK/ten.knight")" = $'-1 -1\r' ] || fail "the 10x10 list does not end: $(cat -A "$WORK/ten.knight")"
replayed "$WIN" "$TEN" 5
kill "$APP_PID"; wait_exit

# Opened through the file dialog by a program on the 8×8 board: the game comes back on 10×10.
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window to open the 10x10 game"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
keys "$WIN" alt+f o
OPEN=$(wait_window '^Open$') || fail "no Open dialog"
xdotool type --delay 20 "$WORK/ten.knight"
keys "$OPEN" Return
moves_are "$WIN" "$TEN" 5
hinted_move "$WIN" "$TEN" 6
replayed "$WIN" "$TEN" 6
kill "$APP_PID"; wait_exit

# ---- 12×7: hinted and replayed; the first-square board in Preferences is this board
start_game --board 12x7
WIN=$(wait_window '^Calvetra') || fail "no main window on 12x7"
WIDE="Calvetra (12×7 Knight)"
wait_title "$WIN" "$WIDE: 1 - 0:00:00.0"
hinted_move "$WIN" "$WIDE" 2
hinted_move "$WIN" "$WIDE" 3
hinted_move "$WIN" "$WIDE" 4
replayed "$WIN" "$WIDE" 4
keys "$WIN" alt+e p
PREFS=$(wait_window '^Preferences$') || fail "no Preferences window on 12x7"
# A screen reader finds a group named for the board, one option per square, A7 chosen.
"$PYTHON" - <<'PY' || fail "the first-square board over AT-SPI: see above"
import sys, time
import pyatspi

def board():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Calvetra":
            continue
        found = []
        def walk(node, depth=0):
            if node is None or depth > 30:
                return
            if node.name == "Starting square board":
                found.append(node)
            for i in range(node.childCount):
                walk(node.getChildAtIndex(i), depth + 1)
        walk(app)
        if found:
            return found[0]
    return None

for _ in range(50):
    group = board()
    if group is not None and group.childCount == 84:
        break
    time.sleep(0.1)
else:
    sys.exit("no board of 84 squares named Starting square board")
squares = [group.getChildAtIndex(i) for i in range(group.childCount)]
names = sorted(s.name for s in squares)
wanted = sorted(f + str(r) for f in "ABCDEFGHIJKL" for r in range(1, 8))
if names != wanted:
    sys.exit("the squares are named %s" % names)
if any(s.getRole() != pyatspi.ROLE_RADIO_BUTTON for s in squares):
    sys.exit("a square is not an option: %s" % [s.getRoleName() for s in squares][:3])
chosen = [s.name for s in squares if s.getState().contains(pyatspi.STATE_CHECKED)]
if chosen != ["A7"]:
    sys.exit("chosen: %s, not A7" % chosen)
PY
keys "$PREFS" Escape
wait_for 50 sh -c "! xdotool search --onlyvisible --name '^Preferences\$' >/dev/null 2>&1" ||
  fail "Preferences stays open"
kill "$APP_PID"; wait_exit

# ---- German and French: the caption names the piece, the Variant window reads in the language
variant_in() { # language, the menu keys of File > Variant..., the piece's name, its texts...
  local Spoken=$1 MenuKeys=$2 Piece=$3
  shift 3
  export LANGUAGE=$Spoken
  start_game --board 12x7 --piece zebra
  WIN=$(wait_window '^Calvetra') || fail "no main window in $Spoken"
  wait_title "$WIN" "Calvetra (12×7 $Piece): 1 - 0:00:00.0"
  # shellcheck disable=SC2086 # the keys are words
  keys "$WIN" $MenuKeys
  DIALOG=$(wait_window '^Variante$') || fail "no Variante window in $Spoken"
  local Read
  Read=$(texts Variante)
  for Want in "$@"; do
    grep -qxF "Variante | $Want" <<<"$Read" || fail "the $Spoken Variant window lacks \"$Want\": $Read"
  done
  keys "$DIALOG" Escape
  kill "$APP_PID"; wait_exit
  unset LANGUAGE
}
[ -e "$PROGRAM/translations/calvetra_de.qm" ] || fail "no calvetra_de.qm in the program folder"
variant_in de "alt+d v" Zebra "label: Breite:" "label: Höhe:" "label: Figur:" "label: Sprünge:" \
  "label: Ziel:" "label: Regeln:" "push button: OK" "push button: Abbrechen"
NB=$'\u00a0' # French puts a no-break space before the colon
variant_in fr "alt+f v" Zèbre "label: Largeur${NB}:" "label: Hauteur${NB}:" "label: Pièce${NB}:" \
  "label: Sauts${NB}:" "label: Objectif${NB}:" "label: Règles${NB}:" "push button: Annuler"
echo "e2e variant passed"
