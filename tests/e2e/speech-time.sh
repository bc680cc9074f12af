#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# speech-time: how long the lines a screen reader was given take to say, at the speech
# server's default rate (espeak-ng at 175 words a minute). Reads the lines from standard input
# (or the file named) and prints the seconds, to a tenth of a millisecond. Blank lines take no
# time.
#   speech-time.sh [file]
set -euo pipefail
command -v espeak-ng >/dev/null || { echo "speech-time: espeak-ng is missing (scripts/install-deps test installs it)" >&2; exit 1; }
Total=0
while IFS= read -r Line || [ -n "$Line" ]; do
  [[ $Line =~ ^[[:space:]]*$ ]] && continue
  # A WAV of 16-bit mono samples at 22050 Hz after its 44-byte header.
  Bytes=$(espeak-ng -s 175 --stdout -- "$Line" 2>/dev/null | wc -c)
  Total=$(awk -v T="$Total" -v B="$Bytes" 'BEGIN { printf "%.4f", T + (B > 44 ? (B - 44) / 44100 : 0) }')
done < "${1:-/dev/stdin}"
echo "$Total"
