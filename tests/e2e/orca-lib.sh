#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca on a private accessibility bus, speaking through speech-dispatcher into a file: a
# generic output module appends each utterance to $SPOKEN, so no audio device is needed. Orca
# runs with its default settings from a folder of its own. Sourced after e2e-lib.sh (which
# gives WORK, fail and cleanup); sets the trap that ends it all.
# Orca runs once per user: a second one refuses to start, and --replace kills every other one
# on any bus. Runs of this test (and bench/speech-rate.sh) take turns through a lock on Orca's
# own program file, which every run finds, whatever its temporary folder, and which leaves no
# lock file behind; an Orca that is not ours (the user's own screen reader) is left alone and
# the test is skipped (77).
SD_GENERIC=/usr/lib/speech-dispatcher-modules/sd_generic
for tool in dbus-daemon /usr/libexec/at-spi-bus-launcher orca speech-dispatcher "$SD_GENERIC"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps test installs it)"
done

exec 9<"$(command -v orca)"
flock -w 240 9 || fail "another run with Orca held the lock for four minutes"
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "e2e SKIPPED: an Orca of this user runs already; it is not stopped for a test"
  exit 77
fi

BUS_PID=""; LAUNCHER_PID=""; SPEECHD_PID=""; ORCA_PID=""
speech_cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  APP_PID=""
  # Orca is gone before the lock is let go, so the next run finds none.
  if [ -n "$ORCA_PID" ] && kill "$ORCA_PID" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$ORCA_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$ORCA_PID" 2>/dev/null || true
    wait "$ORCA_PID" 2>/dev/null || true
  fi
  [ -n "$SPEECHD_PID" ] && kill "$SPEECHD_PID" 2>/dev/null || true
  [ -n "$LAUNCHER_PID" ] && kill "$LAUNCHER_PID" 2>/dev/null || true
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
  cleanup
}
trap speech_cleanup EXIT

# A home of its own, so that nothing of the machine's own settings (Orca's, the game's) counts.
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# The generic module opens an audio output even though it plays nothing: a silent one.
echo "default_driver=null" >"$HOME/.libao"

{ read -r DBUS_SESSION_BUS_ADDRESS; read -r BUS_PID; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 9>&-)
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 9>&- &
LAUNCHER_PID=$!

# speech-dispatcher with one output module that writes what it is given to speak.
SPOKEN="$WORK/spoken.txt"
: >"$SPOKEN"
mkdir -p "$WORK/speechd/modules"
cat >"$WORK/speechd/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "$WORK/speechd.sock"
Timeout 0
LogLevel 3
LogDir "$WORK"
AudioOutputMethod "libao"
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
DefaultLanguage "en"
CONF
cat >"$WORK/speechd/modules/record.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $SPOKEN"
AddVoice "en" "MALE1" "record"
GenericLanguage "en" "en" "utf-8"
CONF
speech-dispatcher -s -t 0 -C "$WORK/speechd" -S "$WORK/speechd.sock" -c unix_socket -L "$WORK" \
  >"$WORK/speechd.log" 2>&1 9>&- &
SPEECHD_PID=$!
export SPEECHD_ADDRESS="unix_socket:$WORK/speechd.sock"
for _ in $(seq 50); do [ -S "$WORK/speechd.sock" ] && break; sleep 0.1; done
[ -S "$WORK/speechd.sock" ] || fail "speech-dispatcher did not start: $(cat "$WORK/speechd.log")"

# Orca with its default settings, kept in a folder of its own. ORCA_DEBUG_FILE names a file
# for Orca's own log (what it heard and why it spoke), for looking into a failure. Not with
# --replace: that kills every other Orca of this user, on any bus (a test running beside this
# one, or the user's own screen reader); the private bus has no other Orca to replace.
mkdir -p "$WORK/orca"
orca -u "$WORK/orca" ${ORCA_DEBUG_FILE:+--debug-file="$ORCA_DEBUG_FILE"} >"$WORK/orca.log" 2>&1 9>&- &
ORCA_PID=$!

wait_said() { # text, seconds
  local tries=$((${2:-10} * 10))
  for _ in $(seq "$tries"); do said "$1" && return 0; sleep 0.1; done
  kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca has ended: $(tail -n 5 "$WORK/orca.log")"
  return 1
}
said() { # whether a line of what was spoken since the step began is TEXT (Orca ends it in
  # "."); a TEXT that begins with "^" is a pattern for the whole line
  case "$1" in
  ^*) grep -qxE -e "${1#^}" "$SPOKEN" ;;
  *) grep -qxF -e "$1" -e "$1." "$SPOKEN" ;;
  esac
}
last_said() { grep -v '^\s*$' "$SPOKEN" | tail -n 1; }
wait_said "Screen reader on" 30 || fail "Orca did not start: $(cat "$WORK/orca.log")"

# The steps of a test by ear: each presses keys and waits for what a player must hear; what was
# said is kept as a transcript, printed when the test ends (show_transcript, from its trap) and
# kept in $CALVETRA_SPEECH_TRANSCRIPT when that is set.
TRANSCRIPT="$WORK/transcript.txt"
: >"$TRANSCRIPT"
# step "label" "text heard" [--last] keys...: presses the keys, waits until the text is spoken
# (with --last: it is the last thing spoken once speech has settled) and adds it all to the
# transcript.
step() {
  local label=$1 want=$2 last=0
  shift 2
  [ "${1:-}" = --last ] && { last=1; shift; }
  : >"$SPOKEN"
  [ "$#" -gt 0 ] && xdotool key --delay 150 "$@"
  local ok=0
  wait_said "$want" 15 && ok=1
  sleep 1 # what Orca adds after it
  { echo "## $label ($*)"; sed -e '/^\s*$/d' -e 's/^/    /' "$SPOKEN"; } >>"$TRANSCRIPT"
  [ "$ok" = 1 ] || fail "$label: \"$want\" was not spoken; Orca said: $(tr '\n' ' ' <"$SPOKEN")"
  if [ "$last" = 1 ]; then
    local end
    end=$(last_said)
    [ "$end" = "$want" ] || [ "$end" = "$want." ] || { [[ $want == ^* ]] && [[ $end =~ ^${want#^}$ ]]; } ||
      fail "$label: the last words were \"$end\", not \"$want\""
  fi
}
show_transcript() {
  cat "$TRANSCRIPT"
  [ -n "${CALVETRA_SPEECH_TRANSCRIPT:-}" ] && cp "$TRANSCRIPT" "$CALVETRA_SPEECH_TRANSCRIPT"
  return 0
}
heard_within() { # text (a pattern for the whole line), milliseconds: when it was heard
  local start now
  start=$(date +%s%N)
  while :; do
    said "$1" && { echo $((($(date +%s%N) - start) / 1000000)); return 0; }
    now=$(date +%s%N)
    [ $(((now - start) / 1000000)) -gt "$2" ] && { echo "never"; return 1; }
    sleep 0.02
  done
}
