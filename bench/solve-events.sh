#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# solve-events: how many accessibility events a screen reader is sent while Solve searches.
# The real program runs on a private X server with the accessibility bus; a listening client
# (a stand-in for a screen reader, registered for every kind of event) counts what reaches it
# during SECONDS of searching from B6 with the Tour Status on, then Stop is pressed. Prints the
# events per second, the most frequent kinds, and the figure against its target ("met" or
# "missed"; the exit status is 1 when missed). A screen reader falls behind, and hears Stop
# late, when it is sent more than a few events a second.
#   bench/solve-events.sh [program folder of a build] [seconds]
# TOUR_STATUS=0 leaves the Tour Status off.
E2E="$(cd "$(dirname "$0")/../tests/e2e" && pwd)"
SECONDS_SEARCHING=${2:-5}
set -- "${1:-build/release/bin}"
source "$E2E/e2e-lib.sh"
start_accessibility_bus
trap 'kill "$LISTENER" 2>/dev/null || true; stop_accessibility_bus; cleanup' EXIT
sleep 0.5

start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
keys "$WIN" b 6
# The tour status on, as a player who wants to know when a tour is lost has it.
[ "${TOUR_STATUS:-1}" = 1 ] && keys "$WIN" alt+v a
keys "$WIN" alt+f l
ASKED=$(wait_window '^Solve\?$') || fail "no question before Solve"
keys "$ASKED" Return
SOLVE=$(wait_window '^Solve$') || fail "no Solve window"
sleep 1

/usr/bin/python3 - "$WORK/events.txt" >"$WORK/listener.log" 2>&1 <<'PY' &
import collections, signal, sys
import pyatspi
heard = collections.Counter()
def hear(event):
    try:
        who = event.source.getRoleName().replace(" ", "-")
    except Exception:  # gone before it was read
        who = "?"
    heard[event.type + " (" + who + ")"] += 1
def stop(*_):
    with open(sys.argv[1], "w") as out:
        for kind, count in heard.most_common():
            out.write(f"{count}\t{kind}\n")
    sys.exit(0)
signal.signal(signal.SIGTERM, stop)
pyatspi.Registry.registerEventListener(hear, "object:", "window:", "focus:")
print("listening", flush=True)
pyatspi.Registry.start()
PY
LISTENER=$!
for _ in $(seq 50); do grep -q listening "$WORK/listener.log" 2>/dev/null && break; sleep 0.1; done
keys "$SOLVE" Return # Start has the focus
Begin=$(date +%s.%N)
sleep "$SECONDS_SEARCHING"
keys "$SOLVE" Return # now Stop
End=$(date +%s.%N)
sleep 1
kill "$LISTENER"
for _ in $(seq 50); do [ -s "$WORK/events.txt" ] && break; sleep 0.1; done
TARGET=25 # events per second
awk -F'\t' -v B="$Begin" -v E="$End" -v Target="$TARGET" '{ Total += $1; Line[NR] = $0 } END {
  printf "events while searching: %d in %.1f s\n", Total, E - B
  for (I = 1; I <= NR && I <= 8; I++) { split(Line[I], F, "\t"); printf "  %8.1f per second  %s\n", F[1] / (E - B), F[2] }
  Rate = Total / (E - B)
  printf "accessibility events per second during Solve %.1f, target <= %d, %s\n", Rate, Target,
    Rate <= Target ? "met" : "missed"
  exit Rate <= Target ? 0 : 1 }' "$WORK/events.txt"
