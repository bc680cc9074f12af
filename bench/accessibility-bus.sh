#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# accessibility-bus: the Solve window's speed (bench_solvewindow) on a private X server, with
# no accessibility and with an accessibility bus that a listening client hears (a stand-in for
# a screen reader: it asks for the focus, description and state events). The runs alternate,
# Rounds times each, so that drift in the machine's speed falls on both alike.
#   bench/accessibility-bus.sh [program folder of a Release build] [rounds]
set -euo pipefail

BIN=$(cd "${1:-build/bench/bin}" && pwd)
ROUNDS=${2:-3}
PYTHON=/usr/bin/python3 # Debian's python: the one that has pyatspi
for tool in Xvfb openbox dbus-daemon /usr/libexec/at-spi-bus-launcher "$BIN/bench_solvewindow"; do
  command -v "$tool" >/dev/null || { echo "accessibility-bus: $tool is missing"; exit 1; }
done

WORK=$(mktemp -d /tmp/calvetra-a11y-bench.XXXXXX)
PIDS=()
cleanup() {
  for ((I = ${#PIDS[@]} - 1; I >= 0; I--)); do kill "${PIDS[I]}" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

exec 7<> <(:)
Xvfb -displayfd 7 -screen 0 1920x1080x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 10 DISPLAY_NUMBER <&7 || { echo "accessibility-bus: Xvfb did not start"; exit 1; }
export DISPLAY=":$DISPLAY_NUMBER" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
# Two private session buses: a bare one for the runs without accessibility, and one with the
# accessibility bus, its registry and the listening client on it.
session_bus() { # prints the address; the daemon's id goes to PIDS
  local Address Pid
  { read -r Address; read -r Pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  echo "$Address $Pid"
}
read -r BUS_OFF PID_OFF < <(session_bus)
read -r BUS_ON PID_ON < <(session_bus)
PIDS+=("$PID_OFF" "$PID_ON")
export DBUS_SESSION_BUS_ADDRESS=$BUS_ON

run() { # label, then environment assignments
  local Label=$1; shift
  # The window's rate, and the same as a share of the bare search's rate measured just before
  # in the same process (window_per_raw), which cancels the machine's drift.
  env "$@" "$BIN/bench_solvewindow" --benchmark_format=csv 2>/dev/null |
    awk -F, -v L="$Label" '
      NR == 1 { for (I = 1; I <= NF; I++) { gsub(/"/, "", $I); Column[$I] = I }; next }
      $1 ~ /BM_SolveWindow/ && $1 !~ /_(mean|median|stddev|cv)"?$/ {
        Name = $1; gsub(/"/, "", Name); sub(/\/iterations.*/, "", Name)
        printf "%-4s %-45s %12.0f positions/s  window_per_raw %.4f\n", L, Name,
          $Column["items_per_second"], $Column["window_per_raw"] }'
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
PIDS+=($!)
sleep 0.5
"$PYTHON" - >"$WORK/listener.log" 2>&1 <<'PY' &
import signal, sys
import pyatspi
heard = 0
def hear(event):
    global heard
    heard += 1
def stop(*_):
    print(f"events heard: {heard}", flush=True)
    sys.exit(0)
signal.signal(signal.SIGTERM, stop)
pyatspi.Registry.registerEventListener(hear, "focus:", "object:state-changed",
                                       "object:property-change")
pyatspi.Registry.start()
PY
LISTENER=$!
PIDS+=("$LISTENER")
sleep 1

for ((R = 1; R <= ROUNDS; R++)); do
  run off DBUS_SESSION_BUS_ADDRESS="$BUS_OFF"
  run on QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
done
kill "$LISTENER" 2>/dev/null || true
sleep 0.5
cat "$WORK/listener.log"
