#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line through the real executable. Options answer without a display: exit
# status, standard output and standard error. Game files named in every way a shell passes
# them open from the folder the program was started in, whatever folder start-up moves to;
# the title shows the loaded game.
VERSION=${2:?version of the build}
source "$(dirname "$0")/e2e-lib.sh"

# ---- options, with no display at all
option_case() { # expected status, expected standard output, expected standard error, arguments
  local want_rc=$1 want_out=$2 want_err=$3 rc=0
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM/Calvetra" "$@" \
    >"$WORK/out" 2>"$WORK/err" || rc=$?
  [ "$rc" = "$want_rc" ] || fail "calvetra $*: status $rc, expected $want_rc ($(cat "$WORK/err"))"
  [ "$(cat "$WORK/out")" = "$want_out" ] ||
    fail "calvetra $*: standard output \"$(cat "$WORK/out")\", expected \"$want_out\""
  [ "$(cat "$WORK/err")" = "$want_err" ] ||
    fail "calvetra $*: standard error \"$(cat "$WORK/err")\", expected \"$want_err\""
}
USAGE=$(env -u DISPLAY "$PROGRAM/Calvetra" --help)
case "$USAGE" in "Usage: calvetra [OPTION]... [GAME.knight]"*) ;; *) fail "--help printed: $USAGE" ;; esac
HINT="Try 'calvetra --help' for more information."
option_case 0 "$USAGE" "" --help
option_case 0 "$USAGE" "" -h
option_case 0 "$USAGE" "" game.knight --help
option_case 0 "calvetra $VERSION" "" --version
option_case 0 "calvetra $VERSION" "" -v
option_case 2 "" "calvetra: unknown option '--nonsense'"$'\n'"$HINT" --nonsense
option_case 2 "" "calvetra: unknown option '-x'"$'\n'"$HINT" -x game.knight
option_case 2 "" "calvetra: option '-platform' needs a value"$'\n'"$HINT" -platform

# Without a display the game says so in one line and ends with status 1: with none named, and
# with one named that nothing serves.
NO_DISPLAY="calvetra: no display to show the game on: DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) must name a running desktop"
option_case 1 "" "$NO_DISPLAY"
rc=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:999 "$PROGRAM/Calvetra" >"$WORK/out" 2>"$WORK/err" || rc=$?
[ "$rc" = 1 ] && [ "$(cat "$WORK/err")" = "$NO_DISPLAY" ] ||
  fail "calvetra on a display nobody serves: status $rc, said \"$(cat "$WORK/err")\""

# An answer that cannot be written is a failure, not a success.
rc=0
env -u DISPLAY "$PROGRAM/Calvetra" --version >/dev/full 2>"$WORK/err" || rc=$?
[ "$rc" = 1 ] || fail "--version into a full output: status $rc"
grep -q '^calvetra: ' "$WORK/err" || fail "--version into a full output: nothing said: $(cat "$WORK/err")"

# ---- a picture of a saved game, with no display at all
write_game "$WORK/tour.knight" 375 0 0 1 2 2 4 3 6 5 7
picture_case() { # expected status, picture, arguments after --export-picture
  local want_rc=$1 picture=$2 rc=0
  shift 2
  rm -f "$picture"
  (cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$PROGRAM/Calvetra" --export-picture "$@" >"$WORK/out" 2>"$WORK/err") || rc=$?
  [ "$rc" = "$want_rc" ] || fail "--export-picture $*: status $rc, expected $want_rc ($(cat "$WORK/err"))"
  [ ! -s "$WORK/out" ] || fail "--export-picture $*: wrote on standard output: $(cat "$WORK/out")"
}
picture_case 0 "$WORK/tour.svg" tour.knight tour.svg
rsvg-convert "$WORK/tour.svg" -o "$WORK/tour-svg.png" || fail "rsvg-convert cannot draw the exported SVG"
file "$WORK/tour-svg.png" | grep -q "800 x 800" || fail "the SVG is not 800 pixels: $(file "$WORK/tour-svg.png")"
picture_case 0 "$WORK/tour.png" tour.knight tour.png --size 200
file "$WORK/tour.png" | grep -q "PNG image data, 200 x 200" || fail "the PNG: $(file "$WORK/tour.png")"
printf 'not a game\r\n' >"$WORK/bad.knight"
for bad in bad.knight missing.knight; do
  picture_case 1 "$WORK/bad.png" "$bad" bad.png
  [ ! -e "$WORK/bad.png" ] || fail "--export-picture $bad: a picture was written"
  grep -q "^calvetra: $bad: " "$WORK/err" || fail "--export-picture $bad said: $(cat "$WORK/err")"
done
picture_case 1 "$WORK/tour.gif" tour.knight tour.gif
grep -q "^calvetra: tour.gif: " "$WORK/err" || fail "a .gif picture: $(cat "$WORK/err")"

# The man page lists the options --help lists.
MAN="$(dirname "$0")/../../assets/calvetra.6"
for option in '\-h' '\-\-help' '\-v' '\-\-version' '\-\-' '\-\-export\-picture' '\-\-size'; do
  grep -qF -- "$option" "$MAN" || fail "the man page does not list $option"
done
# and every page, in each language, every exit status the program uses.
for Page in "$(dirname "$0")"/../../assets/calvetra*.6; do
  Section=$(sed -n '/^\.SH \(EXIT STATUS\|EXIT-STATUS\|"ESTADO DE SALIDA"\|"CODE DE RETOUR"\)$/,/^\.SH [^E"]/p' "$Page")
  [ -n "$Section" ] || fail "$(basename "$Page") has no section of exit statuses"
  for status in 0 1 2; do
    grep -qx "\.B $status" <<<"$Section" || fail "$(basename "$Page")'s exit statuses do not list $status"
  done
done

# ---- game files
HOME_DIR="$WORK/home"
mkdir -p "$HOME_DIR/games"
# A game of 5 squares, 375 half-seconds, under several names.
for name in five.knight "games/five.knight" "my game.knight" $'caf\xe9.knight' -five.knight; do
  write_game "$HOME_DIR/$name" 375 0 0 1 2 2 4 3 6 5 7
done
LOADED="Calvetra: 5 - 0:03:07.5"
FRESH="Calvetra: 1 - 0:00:00.0"

run_from() { # folder, then the arguments
  local folder=$1
  shift
  (cd "$folder" && exec "$PROGRAM/Calvetra" "$@" >"$WORK/app.log" 2>"$WORK/app.err") &
  APP_PID=$!
}

opens() { # expected title, what it is, folder, arguments
  local want=$1 what=$2
  shift 2
  run_from "$@"
  WIN=$(wait_window '^Calvetra') || fail "no main window ($what)"
  wait_title "$WIN" "$want"
  kill "$APP_PID"
  wait_exit
}

opens "$LOADED" "a relative name" "$HOME_DIR" five.knight
opens "$LOADED" "a relative name in a folder below" "$HOME_DIR" games/five.knight
opens "$LOADED" "a relative name from the folder below" "$HOME_DIR/games" ../five.knight
opens "$LOADED" "an absolute name" / "$HOME_DIR/five.knight"
opens "$LOADED" "a name with a blank" "$HOME_DIR" "my game.knight"
opens "$LOADED" "a name with a blank, unquoted" "$HOME_DIR" my game.knight
opens "$LOADED" "a name that is not UTF-8" "$HOME_DIR" $'caf\xe9.knight'
opens "$LOADED" "a name starting with a dash after --" "$HOME_DIR" -- -five.knight
opens "$LOADED" "Qt's own option before the name" "$HOME_DIR" -platform xcb five.knight

# Not game files: the game starts as usual, and standard error says why nothing opened.
for args in /etc/passwd "a b c"; do
  # shellcheck disable=SC2086
  opens "$FRESH" "calvetra $args" "$HOME_DIR" $args
  grep -qF "calvetra: not a game file, ignored: '$args'" "$WORK/app.err" ||
    fail "calvetra $args: nothing said on standard error: $(cat "$WORK/app.err")"
done

# A missing file: the open-failure message, then a fresh game.
run_from "$HOME_DIR" missing.knight
SORRY=$(wait_window '^Sorry\.\.\.$') || fail "no Sorry... message for a missing file"
keys "$SORRY" Return
WIN=$(wait_window '^Calvetra') || fail "no main window after the message"
wait_title "$WIN" "$FRESH"
kill "$APP_PID"
wait_exit
echo "e2e commandline passed"
