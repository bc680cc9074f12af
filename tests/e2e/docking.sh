#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Replay and Solve windows under a real window manager: docked beside the main window with
# their title bars level with its own, in either mode the replay starts in, at a system font of
# 11 and of 14 points.
source "$(dirname "$0")/e2e-lib.sh"

top_of() { # the top of the window's inside; windows framed alike are level when these match
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$Y"
}

level_with_main() { # window id, what it is
  local tool main
  tool=$(steady 20 top_of "$1") # once the window manager has framed and placed it
  main=$(top_of "$WIN")
  [ "$tool" = "$main" ] || fail "$2 is at $tool, the main window at $main"
}

# A system font larger than the default, as a player sets it with qt6ct: the replay's texts
# then give its two modes windows of different widths, and every window's layout changes once
# its fonts are known.
command -v qt6ct >/dev/null || fail "qt6ct is missing (scripts/install-deps test installs it)"
export XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORMTHEME=qt6ct
mkdir -p "$XDG_CONFIG_HOME/qt6ct"

for Points in 11 14; do
  printf '[Appearance]\nstyle=Fusion\n[Fonts]\ngeneral="%s"\nfixed="%s"\n' \
    "Liberation Sans,$Points,-1,5,50,0,0,0,0,0" "Liberation Mono,$Points,-1,5,50,0,0,0,0,0" \
    >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"

  for Mode in 0 1; do
    printf '[Replay]\r\nAdvancement=%s\r\n' "$Mode" >"$PROGRAM/Calvetra.ini"
    start_game
    WIN=$(wait_window '^Calvetra') || fail "no main window"
    wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
    keys "$WIN" Right Down Down Return Right Down Down Return
    for _ in $(seq 30); do
      case "$(xdotool getwindowname "$WIN")" in "Calvetra: 3 - "*) break ;; esac
      sleep 0.1
    done
    keys "$WIN" ctrl+r
    REPLAY=$(wait_window '^Replay$') || fail "no Replay window"
    level_with_main "$REPLAY" "the Replay window (mode $Mode, $Points pt)"
    kill "$APP_PID"
    wait_exit
  done

  rm -f "$PROGRAM/Calvetra.ini"
  start_game
  WIN=$(wait_window '^Calvetra') || fail "no main window"
  wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
  keys "$WIN" Right Down Down Return
  keys "$WIN" alt+f l
  ASKED=$(wait_window '^Solve\?$') || fail "no question before Solve"
  keys "$ASKED" Return
  SOLVE=$(wait_window '^Solve$') || fail "no Solve window"
  level_with_main "$SOLVE" "the Solve window ($Points pt)"
  kill "$APP_PID"
  wait_exit
done
echo "e2e docking ($E2E_WM) passed"
