#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the game refuses, played by an ordinary user: the settings file is a link that another
# user planted in a folder that everyone may write to (sticky, like /tmp), pointing at a file
# of the player's; and a settings file the player made read-only. Exit then reports
# "Sorry..." and leaves both files as they were. A link of the player's own is still followed.
# Then settings that name pictures that are not files of a picture's size (/proc, a device, 2 GB
# of nothing), and a settings file of 2 GB: the game starts as usual.
# As root (CI) the game runs as nobody and the planted link is given to daemon; otherwise the
# planted link cannot be made, and only the read-only file is tried.
source "$(dirname "$0")/e2e-lib.sh"

USER_HOME="$WORK/home"
INI="$PROGRAM/Calvetra.ini"
PRECIOUS="$USER_HOME/precious.txt"
chmod 755 "$WORK"
mkdir -p "$USER_HOME"
AS_USER=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv is missing (scripts/install-deps test installs it)"
  chown nobody:nogroup "$USER_HOME"
  AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
as_user() { "${AS_USER[@]}" "$@"; }
# The program folder is shared: everyone may write to it, and only an entry's owner may
# remove it. The game counts it as its own (portable) folder, so its settings go there.
chmod 1777 "$PROGRAM"

start_as_user() {
  (cd "$USER_HOME" && exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$USER_HOME" \
    "${AS_USER[@]}" "$PROGRAM/Calvetra" >"$WORK/app.log" 2>&1) &
  APP_PID=$!
}

# Starts the game, closes it, and says whether a "Sorry..." message came on the way out.
exit_reports() { # what it is
  start_as_user
  local win
  win=$(wait_window '^Calvetra') || fail "$1: no main window ($(cat "$WORK/app.log"))"
  wait_title "$win" "Calvetra: 1 - 0:00:00.0"
  keys "$win" alt+F4
  local sorry=""
  sorry=$(wait_window '^Sorry\.\.\.$' 50) || true
  if [ -n "$sorry" ]; then keys "$sorry" Return; fi
  wait_exit
  [ -n "$sorry" ]
}

no_temporaries() { # what it is
  leftovers=$(find "$PROGRAM" "$USER_HOME" -name '.Calvetra-*' | head -n 1)
  [ -z "$leftovers" ] || fail "$1: a temporary file was left: $leftovers"
}

# ---- another user's link in the shared folder is not followed
as_user sh -c "printf 'keep me\n' >'$PRECIOUS'"
if [ ${#AS_USER[@]} -gt 0 ]; then
  # Planted by another user: neither the player nor the folder's owner (root).
  ln -s "$PRECIOUS" "$INI"
  chown -h daemon "$INI"
  exit_reports "another user's link" || fail "another user's link: Exit reported nothing ($(cat "$WORK/app.log"))"
  [ "$(cat "$PRECIOUS")" = "keep me" ] || fail "the write followed another user's link: $(cat -A "$PRECIOUS")"
  [ -L "$INI" ] || fail "the planted link was replaced"
  no_temporaries "another user's link"
  rm "$INI"

  # ---- the player's own link is followed, as the README says
  as_user ln -s "$PRECIOUS" "$INI"
  if exit_reports "the player's own link"; then fail "the player's own link: Exit reported a failure"; fi
  grep -q '^Solve Refresh=' "$PRECIOUS" || fail "the player's own link was not followed: $(cat -A "$PRECIOUS")"
  [ -L "$INI" ] || fail "the player's own link was replaced"
  rm "$INI"
fi

# ---- a settings file the player made read-only stays as it is
as_user sh -c "printf '[Settings]\r\nShow Time=1\r\n' >'$INI' && chmod 0444 '$INI'"
cp "$INI" "$WORK/readonly.ini"
exit_reports "a read-only settings file" || fail "a read-only settings file: Exit reported nothing ($(cat "$WORK/app.log"))"
cmp -s "$INI" "$WORK/readonly.ini" || fail "the read-only settings file was replaced: $(cat -A "$INI")"
[ "$(stat -c %a "$INI")" = 444 ] || fail "the read-only settings file has mode $(stat -c %a "$INI")"
no_temporaries "a read-only settings file"
rm -f "$INI"

# ---- files that are not what they claim: the game starts as usual and ends as usual
# Pictures named by the settings that report no size and hold gigabytes, never end, or take
# 2 GB of nothing: each square is left without its picture.
as_user truncate -s 2G "$USER_HOME/sparse.gif"
as_user sh -c "printf '[Chessboard]\r\nUse Images=1\r\nLight Image=/proc/self/pagemap\r\nDark Image=/dev/zero\r\nVisited Image=$USER_HOME/sparse.gif\r\nChessboard Background Image=/proc/self/pagemap\r\n[Highlight]\r\nHighlight Image=/proc/self/pagemap\r\n' >'$INI'"
if exit_reports "pictures that are not pictures"; then
  fail "pictures that are not pictures: Exit reported a failure"
fi
grep -q '^Light Image=/proc/self/pagemap' "$INI" || fail "the settings lost their pictures' names: $(cat -A "$INI")"
# A settings file of 2 GB: the game starts with the defaults; Exit tells that it cannot be
# written, and the file stays as it was.
rm -f "$INI"
as_user truncate -s 2G "$INI"
exit_reports "a settings file of 2 GB" || fail "a settings file of 2 GB: Exit reported nothing"
[ "$(stat -c %s "$INI")" = $((2 << 30)) ] || fail "the settings file of 2 GB was changed"
no_temporaries "a settings file of 2 GB"
echo "e2e refusals passed"
