#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# language-choice.sh BIN_DIR: the language follows the desktop's settings as in every Linux
# program: LANGUAGE (a list, the first language spoken wins), else LC_ALL, LC_MESSAGES, LANG;
# English for C, and LC_ALL=C outweighs LANGUAGE. The help window's title shows which.
source "$(dirname "$0")/e2e-lib.sh"

check() { # expected help title, then the settings
  local want=$1; shift
  (cd "$WORK" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$PROGRAM/Calvetra" \
    >"$WORK/app.log" 2>&1) &
  APP_PID=$!
  local win help="" name
  win=$(wait_window '^Calvetra') || fail "no main window with $*"
  keys "$win" F1
  for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
      name=$(xdotool getwindowname "$id" 2>/dev/null || true)
      case "$name" in Calvetra:*) ;; ?*) help=$name ;; esac
    done
    [ -n "$help" ] && break
    sleep 0.1
  done
  [ "$help" = "$want" ] || fail "with $* the help is \"$help\", not \"$want\""
  kill "$APP_PID"; wait_exit
}

check "Calvetra-Hilfe" LANG=de_DE.UTF-8
check "Aide de Calvetra" LANG=fr_FR.UTF-8
check "Aide de Calvetra" LC_MESSAGES=fr_FR.UTF-8 LANG=de_DE.UTF-8
check "Calvetra-Hilfe" LC_ALL=de_AT.UTF-8 LANG=fr_FR.UTF-8
check "Ayuda de Calvetra" LANGUAGE=es:fr LANG=de_DE.UTF-8
check "Aide de Calvetra" LANGUAGE=it:fr LANG=de_DE.UTF-8
check "Ayuda de Calvetra" LANG=es_MX.UTF-8
check "Calvetra-Hilfe" LANGUAGE=de LANG=en_GB.UTF-8
check "Calvetra Help" LANGUAGE=en:de LANG=de_DE.UTF-8
check "Calvetra Help" LANGUAGE=de LC_ALL=C
check "Calvetra Help" LANGUAGE=C LANG=de_DE.UTF-8
check "Calvetra Help" LANG=it_IT.UTF-8
echo "e2e language choice passed"
