#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix, makes it read-only, and plays the installed
# program as an ordinary user with a fresh home folder: it finds its pictures in
# share/calvetra, keeps a submitted score in ~/.local/share/calvetra/Scores.dat and its
# settings in ~/.config/calvetra/Calvetra.ini, and with the XDG variables set uses theirs.
#   install.sh BIN_DIR BUILD_DIR
source "$(dirname "$0")/e2e-lib.sh"
BUILD_DIR=${2:?build folder}

PREFIX="$WORK/prefix"
USER_HOME="$WORK/home"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$WORK/install.log")"
[ "$(ls "$PREFIX/bin")" = calvetra ] || fail "bin/ holds $(ls "$PREFIX/bin")"
[ ! -e "$PREFIX/games" ] || fail "games/ was made: only the Debian package puts the program there"
for f in doc/calvetra/copyright doc/calvetra/changelog.gz man/man6/calvetra.6.gz man/de/man6/calvetra.6.gz \
    man/es/man6/calvetra.6.gz man/fr/man6/calvetra.6.gz icons/hicolor/scalable/apps/calvetra.svg; do
  [ -f "$PREFIX/share/$f" ] || fail "share/$f was not installed"
done
for f in "Wood Light.gif" "Wood Chessboard.gif" Scores.gif About.gif GameOver.png Calvetra.png Calvetra.hlp \
    Calvetra_de.hlp Calvetra_es.hlp Calvetra_fr.hlp translations/calvetra_de.qm translations/calvetra_es.qm \
    translations/calvetra_fr.qm; do
  [ -f "$PREFIX/share/calvetra/$f" ] || fail "share/calvetra/$f was not installed"
done
# The manual page answers in each language (man -L), from the installed man folder.
if command -v man >/dev/null; then
  for page in "en NAME" "de BEZEICHNUNG" "es SINOPSIS" "fr ENVIRONNEMENT"; do
    read -r language heading <<<"$page"
    MANPATH="$PREFIX/share/man" man -L "$language" calvetra 2>/dev/null | grep -q "^$heading" ||
      fail "man -L $language calvetra does not show the $language page"
  done
fi
# A staged install (DESTDIR), as packagers make it, puts the same files below the stage.
STAGE="$WORK/stage"
DESTDIR="$STAGE" cmake --install "$BUILD_DIR" --prefix /usr >>"$WORK/install.log" 2>&1 ||
  fail "DESTDIR install failed: $(cat "$WORK/install.log")"
[ "$(cd "$STAGE/usr" && find . | sort)" = "$(cd "$PREFIX" && find . | sort)" ] ||
  fail "the staged install differs: $(diff <(cd "$STAGE/usr" && find . | sort) <(cd "$PREFIX" && find . | sort))"

for tool in desktop-file-validate appstreamcli setpriv; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done
desktop-file-validate "$PREFIX/share/applications/org.calvetra.calvetra.desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=calvetra %f' "$PREFIX/share/applications/org.calvetra.calvetra.desktop" || fail "the desktop entry does not start calvetra"
appstreamcli validate --pedantic --no-net "$PREFIX/share/metainfo/org.calvetra.calvetra.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  fail "the metainfo file does not validate: $(cat "$WORK/appstream.log")"
chmod -R a-w "$PREFIX"
trap 'chmod -R u+w "$PREFIX" 2>/dev/null; cleanup' EXIT
chmod 755 "$WORK"
mkdir -p "$USER_HOME"

# As root (CI) the game runs as nobody, for whom the prefix is as read-only as /usr is;
# otherwise as the user running the tests, for whom chmod made it read-only.
AS_USER=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$USER_HOME"
  AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

start_installed() { # extra environment assignments for the game
  (cd "$USER_HOME" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$USER_HOME" "$@" \
    "${AS_USER[@]}" "$PREFIX/bin/calvetra" >"$WORK/app.log" 2>&1) &
  APP_PID=$!
}

title_is() { # window, expected title prefix
  for _ in $(seq 30); do
    case "$(xdotool getwindowname "$1")" in "$2"*) return 0 ;; esac
    sleep 0.1
  done
  fail "title is \"$(xdotool getwindowname "$1")\", expected \"$2...\""
}

start_installed
WIN=$(wait_window '^Calvetra') || fail "no main window: $(cat "$WORK/app.log")"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
# The window icon is share/calvetra/Calvetra.png (256 x 256): the data was found. (Without
# it the window still gets a small icon from elsewhere.)
ICON=$(xprop -id "$WIN" -notype -f _NET_WM_ICON 32c ' $0x$1' _NET_WM_ICON)
[ "$ICON" = "_NET_WM_ICON 256x256" ] ||
  fail "the window icon is not Calvetra.png ($ICON): share/calvetra was not found"

# From A8, eight squares that leave the knight on A1 with no jump: a game for the low scores.
# Each step moves the cursor from the knight to the next square; Enter jumps there.
Steps=("Right Down Down" "Right Down Down" "Right Down Down" "Left Left Up"
       "Right Right Up" "Left Down Down" "Left Left Down")
Squares=2
for Step in "${Steps[@]}"; do
  # shellcheck disable=SC2086
  keys "$WIN" $Step Return
  if [ "$Squares" -lt 8 ]; then title_is "$WIN" "Calvetra: $Squares - "; fi
  Squares=$((Squares + 1))
done

OVER=$(wait_window '^Game Over\.\.\.$') || fail "no Game Over... dialog"
keys "$OVER" Return # Submit to Scores
SCORES=$(wait_window '^Low Scores$') || fail "no Low Scores window"
wait_active "$SCORES" "the Low Scores window"
# The name box has the focus with its prompt selected: typing replaces it, Tab commits the
# name and moves to Close, and Space presses Close, which writes the list.
xdotool windowactivate --sync "$SCORES" >/dev/null 2>&1 || true
xdotool type --delay 40 "Ann Installed"
keys "$SCORES" Tab space
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Low Scores$' >/dev/null 2>&1 || break
  sleep 0.1
done
keys "$WIN" alt+F4
wait_exit

INI="$USER_HOME/.config/calvetra/Calvetra.ini"
SCORE_FILE="$USER_HOME/.local/share/calvetra/Scores.dat"
[ -f "$INI" ] || fail "no $INI: $(find "$USER_HOME" | sort)"
[ -f "$SCORE_FILE" ] || fail "no $SCORE_FILE: $(find "$USER_HOME" | sort)"
for line in "Solve Refresh= 1000" "Previous Directory=$USER_HOME/" \
  "Preferences Previous Directory=$USER_HOME/"; do
  grep -qxF "$line"$'\r' "$INI" || fail "Calvetra.ini lacks \"$line\": $(cat -A "$INI")"
done
for line in "[Low Scores]" "Name 1=Ann Installed" "Moves 1=8" "Name 2="; do
  grep -qxF "$line"$'\r' "$SCORE_FILE" || fail "Scores.dat lacks \"$line\": $(cat -A "$SCORE_FILE")"
done
for Folder in "$USER_HOME/.config/calvetra" "$USER_HOME/.local/share/calvetra"; do
  [ "$(stat -c %a "$Folder")" = 700 ] || fail "$Folder has mode $(stat -c %a "$Folder")"
done
[ -z "$(find "$PREFIX" -name Calvetra.ini -o -name Scores.dat)" ] || fail "files were written into the prefix"

# With the XDG variables set the settings go there; the score list still reads back.
CONFIG="$WORK/xdg-config"
DATA="$WORK/xdg-data"
mkdir -p "$CONFIG" "$DATA"
[ ${#AS_USER[@]} -eq 0 ] || chown nobody:nogroup "$CONFIG" "$DATA"
start_installed XDG_CONFIG_HOME="$CONFIG" XDG_DATA_HOME="$DATA"
WIN=$(wait_window '^Calvetra') || fail "no main window on the second start"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
keys "$WIN" alt+F4
wait_exit
[ -f "$CONFIG/calvetra/Calvetra.ini" ] || fail "no Calvetra.ini under XDG_CONFIG_HOME"
[ ! -e "$DATA/calvetra" ] || fail "a score folder was made without a score"
echo "e2e install passed"
