#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dialogs under a real window manager come up centred over the main window as the player sees
# them: the middle of the dialog's frame (title bar included) on the middle of the main window's
# frame. Checked at the default font and at a larger system font, where the dialogs are larger.
source "$(dirname "$0")/e2e-lib.sh"
command -v xwininfo >/dev/null || fail "xwininfo is missing (scripts/install-deps test installs it)"
command -v xprop >/dev/null || fail "xprop is missing (scripts/install-deps test installs it)"

# Prints "left top width height" of the window with its frame, from the inside's place on the
# root window and the frame extents the window manager gives it.
framed() {
  local id=$1 x y w h extents l r t b
  for _ in $(seq 50); do
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
    [ -n "$extents" ] && break
    sleep 0.1
  done
  [ -n "$extents" ] || fail "window $id has no frame extents"
  IFS=', ' read -r l r t b <<<"$extents"
  x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Waits until the window's framed geometry stays the same for half a second; prints it.
settled() { steady 20 framed "$1"; }

# Fails unless the two framed rectangles share their middle within 2 pixels either way.
centred_over() { # dialog rectangle, main rectangle, what it is
  local dl dt dw dh ml mt mw mh dx dy
  read -r dl dt dw dh <<<"$1"
  read -r ml mt mw mh <<<"$2"
  dx=$(((2 * dl + dw) - (2 * ml + mw)))
  dy=$(((2 * dt + dh) - (2 * mt + mh)))
  # Twice the distance between the middles: at most 2 pixels each way.
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] ||
    fail "$3 at ($1) is not centred over the main window at ($2): off by $((dx / 2)), $((dy / 2))"
}

check_dialogs() { # what the run is
  start_game
  WIN=$(wait_window '^Calvetra') || fail "no main window ($1)"
  wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
  MAIN=$(settled "$WIN")
  for Dialog in "alt+h a:Return:^About Calvetra$:About" "alt+e p:Escape:^Preferences$:Preferences" \
    "alt+v h:alt+c:^High Scores$:High Scores"; do
    IFS=: read -r Keys Close Title What <<<"$Dialog"
    # shellcheck disable=SC2086
    keys "$WIN" $Keys
    ID=$(wait_window "$Title") || fail "no $What window ($1)"
    centred_over "$(settled "$ID")" "$MAIN" "the $What window ($1)"
    keys "$ID" "$Close"
    for _ in $(seq 50); do
      xdotool search --onlyvisible --name "$Title" >/dev/null 2>&1 || break
      sleep 0.1
    done
  done
  kill "$APP_PID"
  wait_exit
}

check_dialogs "default font"

command -v qt6ct >/dev/null || fail "qt6ct is missing (scripts/install-deps test installs it)"
export XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORMTHEME=qt6ct
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
printf '[Appearance]\nstyle=Fusion\n[Fonts]\ngeneral="%s"\nfixed="%s"\n' \
  "DejaVu Sans,11,-1,5,50,0,0,0,0,0" "DejaVu Sans Mono,11,-1,5,50,0,0,0,0,0" \
  >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
check_dialogs "11-point system font"
echo "e2e placement passed"
