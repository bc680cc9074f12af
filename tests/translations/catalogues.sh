#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# catalogues.sh LUPDATE SOURCE_DIR: every catalogue holds every text of the sources, translated,
# and no text that the sources no longer have. lupdate works on copies, so a failure names the
# texts to translate (scripts/update-translations brings them into the real catalogues).
set -euo pipefail
Lupdate=$1 Source=$2
Work=$(mktemp -d)
trap 'rm -rf "$Work"' EXIT
Failed=0
Found=0
for Catalogue in "$Source"/translations/calvetra_*.ts; do
    [ -e "$Catalogue" ] || continue
    Found=1
    Copy="$Work/$(basename "$Catalogue")"
    cp "$Catalogue" "$Copy"
    # Texts gone from the sources stay in the copy, marked vanished or obsolete.
    "$Lupdate" -silent -locations none "$Source/src" -ts "$Copy" >"$Work/lupdate.log" 2>&1 ||
        { cat "$Work/lupdate.log"; exit 1; }
    Bad=$(grep -n -B1 -E 'type="(unfinished|vanished|obsolete)"' "$Copy" | grep -E '<source>|type=' || true)
    if [ -n "$Bad" ]; then
        echo "$(basename "$Catalogue"): texts not translated, or no longer in the sources:"
        echo "$Bad"
        Failed=1
    fi
done
[ "$Found" = 1 ] || { echo "no catalogues in $Source/translations"; exit 1; }
exit "$Failed"
