#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# language.sh BIN_DIR LANGUAGE: the game in German, Spanish or French as the desktop asks for
# it (LANGUAGE=de, es or fr): its menus and the Game Over window read in that language over the
# accessibility bus after a game played to its end; and a game saved in it (through the
# translated menu and file dialog) is byte for byte the file the English program writes.
source "$(dirname "$0")/e2e-lib.sh"
SPOKEN=${2:?de, es or fr}

case "$SPOKEN" in
de)
  MENUS="Datei|Bearbeiten|Ansicht|Hilfe"
  FINISHED_TITLE="Spielende"
  HELP_FIRST="Aufruf: calvetra [OPTION]... [GAME.knight]"
  SAVE_REPLAY_KEYS="alt+d p"
  SAVE_TITLE="Speichern unter"
  OVER_TITLE="Spielende..."
  OVER_TEXTS=("label: Es gibt keine gültigen Züge mehr."
              "push button: In die Bestenliste eintragen"
              "push button: Letzten Zug rückgängig machen") ;;
es)
  MENUS="Archivo|Editar|Ver|Ayuda"
  FINISHED_TITLE="Partida terminada"
  HELP_FIRST="Uso: calvetra [OPCIÓN]... [GAME.knight]"
  SAVE_REPLAY_KEYS="alt+a t"
  SAVE_TITLE="Guardar como"
  OVER_TITLE="Partida terminada..."
  OVER_TEXTS=("label: No quedan jugadas válidas."
              "push button: Anotar la puntuación"
              "push button: Deshacer la última jugada") ;;
fr)
  MENUS="Fichier|Édition|Affichage|Aide"
  FINISHED_TITLE="Partie terminée"
  HELP_FIRST="Utilisation : calvetra [OPTION]... [GAME.knight]"
  SAVE_REPLAY_KEYS="alt+f g"
  SAVE_TITLE="Enregistrer sous"
  OVER_TITLE="Partie terminée..."
  OVER_TEXTS=("label: Il n'y a plus de coup valide."
              "push button: Inscrire le score"
              "push button: Annuler le dernier coup") ;;
*) fail "no such language: $SPOKEN" ;;
esac

PYTHON=/usr/bin/python3 # Debian's python: the one that has pyatspi
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher "$PYTHON"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (scripts/install-deps test installs it)"
[ -e "$PROGRAM/translations/calvetra_$SPOKEN.qm" ] || fail "no calvetra_$SPOKEN.qm in the program folder"

a11y_cleanup() {
  stop_game
  stop_accessibility_bus
  cleanup
}
trap a11y_cleanup EXIT
start_accessibility_bus

texts() { "$PYTHON" "$(dirname "$0")/atspi-texts.py" "$@" || fail "the windows over AT-SPI: see above"; }

# Seven squares from A8 (columns and rows counted from the top-left corner); C2 leaves one
# jump, to A1, where the knight is stuck. The finished game has that jump too.
write_game "$WORK/seven.knight" 40 0 0 1 2 2 4 3 6 1 5 3 4 2 6
write_game "$WORK/over.knight" 40 0 0 1 2 2 4 3 6 1 5 3 4 2 6 0 7

# The menus, and the Game Over window after the last jump, typed by its square's name.
export LANGUAGE=$SPOKEN
start_game "$WORK/seven.knight"
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 7 - 0:00:20.0"
MENU_BAR=$(texts | sed -n 's/^menu bar: //p' | paste -sd '|')
[ "$MENU_BAR" = "$MENUS" ] || fail "the menus are \"$MENU_BAR\", not \"$MENUS\""
keys "$WIN" a 1
wait_window "^$OVER_TITLE\$" >/dev/null || fail "no \"$OVER_TITLE\" window"
OVER=$(texts "$OVER_TITLE")
for want in "${OVER_TEXTS[@]}"; do
  grep -qxF "$OVER_TITLE | $want" <<<"$OVER" || fail "the Game Over window lacks \"$want\": $OVER"
done
kill "$APP_PID"; wait_exit

# The command line's help, answered before any window exists, in the same language.
HELP=$(LANGUAGE=$SPOKEN "$PROGRAM/Calvetra" --help) || fail "--help failed"
grep -qF "$HELP_FIRST" <<<"$HELP" || fail "--help is not in $SPOKEN: $HELP"

# A finished game (its clock stands still) opened without watching it, saved with Save Replay.
save_replay() { # language or "", the question's title, the menu keys, the dialog's title, file
  if [ -n "$1" ]; then export LANGUAGE=$1; else unset LANGUAGE; fi
  start_game "$WORK/over.knight"
  ASK=$(wait_window "^$2\$") || fail "no \"$2\" question for a finished game"
  keys "$ASK" Escape # No: no replay
  WIN=$(wait_window '^Calvetra') || fail "no main window"
  wait_title "$WIN" "Calvetra: 8 - 0:00:20.0"
  # shellcheck disable=SC2086 # the keys are words
  keys "$WIN" $3
  DIALOG=$(wait_window "^$4\$") || fail "no \"$4\" dialog"
  xdotool type --delay 20 "$5"
  keys "$DIALOG" Return
  for _ in $(seq 50); do [ -s "$5" ] && break; sleep 0.1; done
  [ -s "$5" ] || fail "$5 was not saved"
  kill "$APP_PID"; wait_exit
}
save_replay "$SPOKEN" "$FINISHED_TITLE" "$SAVE_REPLAY_KEYS" "$SAVE_TITLE" "$WORK/translated.knight"
save_replay "" "Game Over" "alt+f v" "Save As" "$WORK/english.knight"
cmp "$WORK/translated.knight" "$WORK/english.knight" ||
  fail "the $SPOKEN game file differs from the English one"
echo "e2e language $SPOKEN passed"
