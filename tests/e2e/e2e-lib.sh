#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end tests: a private X server with a window manager, a fresh
# program folder with the real executable and its files, and helpers to drive the windows.
set -euo pipefail

# The window manager: openbox, or the one CALVETRA_E2E_WM names (xfwm4).
E2E_WM=${CALVETRA_E2E_WM:-openbox}
for tool in Xvfb "$E2E_WM" xdotool; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/install-deps test installs it)"; exit 1; }
done

BIN_DIR=${1:?program folder of the build}
WORK=$(mktemp -d /tmp/calvetra-e2e.XXXXXX)
PROGRAM="$WORK/program"
mkdir -p "$PROGRAM"
cp "$BIN_DIR/Calvetra" "$PROGRAM/"
for f in "$BIN_DIR"/*.gif "$BIN_DIR"/*.png "$BIN_DIR"/Calvetra*.hlp; do
  [ -e "$f" ] && cp "$f" "$PROGRAM/"
done
[ -d "$BIN_DIR/translations" ] && cp -r "$BIN_DIR/translations" "$PROGRAM/"
# The tests read English texts unless one asks for another language.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

XVFB_PID=""; WM_PID=""; APP_PID=""
# Ends the game if it runs. A terminated game still writes its settings on the way out, so it
# is given up to 5 s before it is killed.
stop_game() {
  if [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$APP_PID" 2>/dev/null || true
  fi
  APP_PID=""
}
cleanup() {
  stop_game
  # The window manager runs in a process group of its own, with its helpers (xfwm4's bus).
  [ -n "$WM_PID" ] && { kill -- "-$WM_PID" 2>/dev/null || kill "$WM_PID" 2>/dev/null || true; }
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display number nobody uses: Xvfb reports the one it took.
exec 7<> <(:)
Xvfb -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 DISPLAY_NUMBER <&7 || { echo "e2e: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY=":$DISPLAY_NUMBER"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
case "$E2E_WM" in
  xfwm4)
    # xfwm4 reads its settings over a session bus of its own; no compositing under Xvfb.
    command -v dbus-run-session >/dev/null || { echo "e2e: dbus-run-session is missing"; exit 1; }
    NO_AT_BRIDGE=1 setsid dbus-run-session -- xfwm4 --compositor=off >"$WORK/wm.log" 2>&1 &
    ;;
  *) setsid "$E2E_WM" >"$WORK/wm.log" 2>&1 & ;;
esac
WM_PID=$!
# The window manager is running once it has named its check window on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

fail() { echo "e2e FAILED: $*"; exit 1; }

# A private session bus with the accessibility bus launched on it, for the scripts that read
# the windows over AT-SPI; Qt then speaks on the bus although no screen reader asked for it.
# stop_accessibility_bus ends both (the launcher's own bus and registry follow their session
# bus when it goes).
BUS_PID=""; LAUNCHER_PID=""
start_accessibility_bus() {
  { read -r DBUS_SESSION_BUS_ADDRESS; read -r BUS_PID; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
  LAUNCHER_PID=$!
  unset AT_SPI_BUS_ADDRESS
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
stop_accessibility_bus() {
  [ -n "$LAUNCHER_PID" ] && kill "$LAUNCHER_PID" 2>/dev/null || true
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
  LAUNCHER_PID=""; BUS_PID=""
}

# A game file: write_game FILE TIME X Y X Y ...; the end marker is added when fewer than 64
# squares are given.
write_game() {
  local file=$1 time=$2; shift 2
  local moves=0
  { printf '%s\r\n' "$time"
    while [ $# -ge 2 ]; do printf '%s %s\r\n' "$1" "$2"; shift 2; moves=$((moves + 1)); done
    while [ $moves -lt 64 ]; do printf -- '-1 -1\r\n'; moves=$((moves + 1)); done
  } >"$file"
}

start_game() { # arguments are passed to the game
  (cd "$WORK" && exec "$PROGRAM/Calvetra" "$@" >"$WORK/app.log" 2>&1) &
  APP_PID=$!
}

# Runs the command every tenth of a second until it succeeds, at most TRIES times; the status
# says whether it ever did.
wait_for() { # tries, command and its arguments
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# How many of the game's windows are shown (an open pop-up menu counts as one), and whether
# more are shown now than the number given.
visible_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }

# Waits until a window whose name matches the pattern exists; prints its id.
wait_window() {
  local pattern=$1 tries=${2:-100} id=""
  for _ in $(seq "$tries"); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until the window's name equals the text.
wait_title() {
  local id=$1 want=$2 name=""
  for _ in $(seq 50); do
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ "$name" = "$want" ] && return 0
    sleep 0.1
  done
  fail "title is \"$name\", expected \"$want\""
}

wait_exit() {
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || { APP_PID=""; return 0; }
    sleep 0.1
  done
  fail "the game did not end"
}

# Waits until the window is the active one, the one that takes the keys typed next.
wait_active() { # window id, what it is
  for _ in $(seq 50); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "${2:-window $1} is not the active window"
}

geometry() { # prints "x y width height" of the window's inside
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Keys to whatever window has the focus, as a player types them: no window is activated.
typed() { xdotool key --delay 60 "$@"; }

# The arrow keys that move the cursor by dx columns and dy rows, then Enter.
jump() {
  local dx=$1 dy=$2 k=()
  while [ "$dx" -gt 0 ]; do k+=(Right); dx=$((dx - 1)); done
  while [ "$dx" -lt 0 ]; do k+=(Left); dx=$((dx + 1)); done
  while [ "$dy" -gt 0 ]; do k+=(Down); dy=$((dy - 1)); done
  while [ "$dy" -lt 0 ]; do k+=(Up); dy=$((dy + 1)); done
  typed "${k[@]}" Return
}

keys() { # window id, then keys
  local id=$1; shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key --delay 60 "$@"
}

# Runs the command every half second, at most TRIES times, until it prints the same twice in a
# row; prints that (or the last answer when it never settles).
steady() { # tries, command and its arguments
  local tries=$1 last="" now=""
  shift
  for _ in $(seq "$tries"); do
    now=$("$@")
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
    sleep 0.5
  done
  echo "$now"
}
