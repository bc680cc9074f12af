#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows' frames under a real window manager (openbox, or xfwm4 with CALVETRA_E2E_WM):
# the first start centres the main window by its frame; a dialog offers no minimise or
# maximise, and where the window manager offers them anyway a dialog minimised or maximised
# comes back; the Solve window docked to a maximised main window is level with its inside, below
# no part of its frame and over no part of its menu bar.
source "$(dirname "$0")/e2e-lib.sh"
command -v wmctrl >/dev/null || fail "wmctrl is missing (scripts/install-deps test installs it)"
for tool in xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done

inside() { # prints "x y width height" of the window's inside, on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}
extents() { # prints "left right top bottom" of the window's frame
  xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','
}
# The frame's "x y width height", once the window manager has settled it.
frame_now() {
  local x y w h l r t b
  read -r x y w h <<<"$(inside "$1")"
  read -r l r t b <<<"$(extents "$1")"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
frame() { steady 40 frame_now "$1"; }
actions_told() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q _NET_WM_ACTION_; }
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }

read -r SCREEN_W SCREEN_H <<<"$(xdotool getdisplaygeometry)"

# ---- the first start: no settings file, the frame centred on the screen
rm -f "$PROGRAM/Calvetra.ini"
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
read -r FX FY FW FH <<<"$(frame "$WIN")"
near $((FX + FW / 2)) $((SCREEN_W / 2)) 2 || fail "$E2E_WM: frame at x $FX, width $FW: not centred"
near $((FY + FH / 2)) $((SCREEN_H / 2)) 2 || fail "$E2E_WM: frame at y $FY, height $FH: not centred"

# ---- a dialog: closable, but neither minimised nor maximised
keys "$WIN" alt+e p
PREFS=$(wait_window '^Preferences$') || fail "no Preferences window"
# The window manager tells the actions once it has taken the window on.
wait_for 50 actions_told "$PREFS" || fail "$E2E_WM: no allowed actions told for the dialog"
ACTIONS=$(xprop -id "$PREFS" _NET_WM_ALLOWED_ACTIONS)
case "$ACTIONS" in *_NET_WM_ACTION_CLOSE*) ;; *) fail "$E2E_WM: the dialog cannot be closed: $ACTIONS" ;; esac
# openbox lets every window be minimised; xfwm4 follows what the program asks for.
NotOffered=(MAXIMIZE_HORZ MAXIMIZE_VERT)
[ "$E2E_WM" = xfwm4 ] && NotOffered+=(MINIMIZE)
for Action in "${NotOffered[@]}"; do
  case "$ACTIONS" in
    *"_NET_WM_ACTION_$Action"*) fail "$E2E_WM: the dialog offers $Action: $ACTIONS" ;;
  esac
done
# Where the window manager offers it anyway (openbox), a minimised or maximised dialog comes
# back as it was, in front, the main window with it, and still answers its keys.
wm_state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: *//p'; }
for Change in "xdotool windowminimize $PREFS" "wmctrl -i -r $PREFS -b add,maximized_vert,maximized_horz"; do
  $Change
  sleep 0.5
  [ "$(steady 20 wm_state "$PREFS")" = Normal ] || fail "$E2E_WM: after $Change the dialog is $(wm_state "$PREFS")"
  [ "$(wm_state "$WIN")" = Normal ] || fail "$E2E_WM: after $Change the main window is $(wm_state "$WIN")"
  case "$(xprop -id "$PREFS" _NET_WM_STATE)" in
    *MAXIMIZED*|*HIDDEN*) fail "$E2E_WM: after $Change: $(xprop -id "$PREFS" _NET_WM_STATE)" ;;
  esac
  wait_active "$PREFS" "the dialog after $Change"
done
typed Escape
for _ in $(seq 30); do
  xdotool search --onlyvisible --name '^Preferences$' >/dev/null 2>&1 || break
  sleep 0.1
done

# ---- Solve docked to the maximised main window, level with its inside
wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz
steady 40 inside "$WIN" >/dev/null
keys "$WIN" Right Down Down Return
keys "$WIN" alt+f l
ASKED=$(wait_window '^Solve\?$') || fail "no question before Solve"
keys "$ASKED" Return
SOLVE=$(wait_window '^Solve$') || fail "no Solve window"
read -r _ MAIN_Y _ _ <<<"$(steady 40 inside "$WIN")"
read -r _ SOLVE_TOP _ _ <<<"$(frame "$SOLVE")"
[ "$SOLVE_TOP" = "$MAIN_Y" ] ||
  fail "$E2E_WM: the Solve window's frame begins at $SOLVE_TOP, the maximised window's inside at $MAIN_Y"
echo "e2e frames ($E2E_WM) passed"
