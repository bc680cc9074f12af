#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on Wayland: a weston compositor with its X11 back end runs inside the private X
# server, so xdotool can type into it, and the game runs as a Wayland client. A first start
# with a few jumps, File > Exit answered Yes, then two more starts and exits: the stored Width
# and Height stay as the first exit stored them (the frame the client draws is not added at
# every start), and Left and Top, which a Wayland client cannot know, stay as they were; a
# start without settings stores the same size.
source "$(dirname "$0")/e2e-lib.sh"
command -v weston >/dev/null || fail "weston is missing (scripts/install-deps test installs it)"
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n 1)" ] ||
  fail "Qt's Wayland platform is missing (scripts/install-deps test installs qt6-wayland)"

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
SOCKET=calvetra-e2e
weston --backend=x11-backend.so --socket="$SOCKET" --width=1024 --height=768 --idle-time=0 \
  >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill "$WESTON_PID" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
OUTPUT=""
for _ in $(seq 50); do
  OUTPUT=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
  [ -n "$OUTPUT" ] && break
  sleep 0.1
done
[ -n "$OUTPUT" ] || fail "no weston window on the X server"
export WAYLAND_DISPLAY=$SOCKET QT_QPA_PLATFORM=wayland
# The game logs the protocol it speaks: a window is up once weston gives it the keyboard.
export WAYLAND_DEBUG=client
toplevels() { grep -c 'get_toplevel(' "$WORK/app.log" || true; }
# Whether a window made after the game's first N ones has had the keyboard.
newer_window_focused() { # N
  awk -v n="$1" '/get_toplevel\(/ { made++ } made > n && /wl_keyboard@[0-9]+\.enter\(/ { seen = 1 }
    END { exit !seen }' "$WORK/app.log"
}
shown() {
  wait_for 150 newer_window_focused 0 ||
    fail "the game's window never got the keyboard: $(tail -n 5 "$WORK/app.log")"
}

INI="$PROGRAM/Calvetra.ini"
printf '[Settings]\r\nLeft=1500\r\nTop=1200\r\n' >"$INI"
value() { sed -n "s/^$1=\([-0-9]*\)\r\$/\1/p" "$INI"; }

# Keys go to the weston window, which hands them to the game's focused window. The game's
# window cannot be seen from the X server, so the test waits for it to come up.
type_keys() {
  xdotool windowactivate --sync "$OUTPUT" >/dev/null 2>&1 || true
  xdotool mousemove --window "$OUTPUT" 500 380
  xdotool key --delay 120 "$@"
}

# Exits with File > Exit; with a game in progress the Exit? question is answered Yes, and the
# game must then still be running when the question is up.
exit_game() { # "asks" when a game is in progress
  local made
  made=$(toplevels)
  type_keys alt+f x
  if [ "${1:-}" = asks ]; then
    wait_for 50 newer_window_focused "$made" || kill -0 "$APP_PID" 2>/dev/null ||
      fail "the game ended without the Exit? question"
    kill -0 "$APP_PID" 2>/dev/null || fail "the game ended without the Exit? question"
    type_keys Return
  fi
  wait_exit
}

start_game
shown
# From the knight on A8: B6, then C8 (a jump back up), then A7.
type_keys Right Down Down Return Right Up Up Return Left Left Down Return
exit_game asks
WIDTH=$(value Width) HEIGHT=$(value Height)
[ -n "$WIDTH" ] && [ -n "$HEIGHT" ] || fail "no size stored: $(cat -A "$INI")"
for start in 2 3; do
  start_game
  shown
  exit_game
  for key in Width Height; do
    want=${WIDTH}
    [ "$key" = Height ] && want=$HEIGHT
    now=$(value "$key")
    diff=$((now - want))
    # Within one pixel's twips: the size the player saw is kept.
    [ "${diff#-}" -le 15 ] || fail "start $start: $key became $now, was $want"
  done
  [ "$(value Left) $(value Top)" = "1500 1200" ] ||
    fail "start $start: Left and Top became $(value Left) $(value Top), were 1500 1200"
done
# A start without any settings opens at the design size too: the stored Left and Top above
# did not change the size the first start stored.
rm -f "$INI"
start_game
shown
exit_game
[ "$(value Width) $(value Height)" = "$WIDTH $HEIGHT" ] ||
  fail "without settings the size stored is $(value Width) x $(value Height), with a stored position $WIDTH x $HEIGHT"
echo "e2e wayland passed ($WIDTH x $HEIGHT twips)"
