#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the move list on a real printer: a private CUPS scheduler (its own configuration,
# spool and socket in the test's folder, no system service) with a cups-pdf printer as the
# default. The game plays ten jumps, the Move History window prints by keyboard, and the PDF
# that cups-pdf writes is checked: Ghostscript's bbox device finds the ink inside the page and
# spanning the move columns, and pdftotext finds every line of the list in its place.
# The cups-pdf backend only runs as root, so the test is skipped for other users.
# Set KEEP_PDF to a folder to keep a copy of the printed page.
SKIP=77
if [ "$(id -u)" -ne 0 ]; then
  echo "e2e print SKIPPED: the cups-pdf backend only runs as root"
  exit $SKIP
fi
CUPSD=/usr/sbin/cupsd
BACKEND=/usr/lib/cups/backend/cups-pdf
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for need in "$CUPSD" "$BACKEND" "$PPD"; do
  [ -e "$need" ] || { echo "e2e print: $need is missing (scripts/install-deps test installs cups and printer-driver-cups-pdf)"; exit 1; }
done
for tool in lpadmin lpstat gs pdftotext pdfinfo unshare timeout; do
  command -v "$tool" >/dev/null || { echo "e2e print: $tool is missing (scripts/install-deps test installs it)"; exit 1; }
done

source "$(dirname "$0")/e2e-lib.sh"

# ---- a private scheduler ----
# Filters run as the scheduler's user lp, so the folders on the way to the spool must let it
# pass.
chmod 0711 "$WORK"
CUPS="$WORK/cups"
OUT="$CUPS/out"
mkdir -p "$CUPS"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log} "$OUT" "$WORK/home"
chmod 0755 "$CUPS"
QUEUE=CalvetraPDF
CUPSD_PID=""
PDF_CONF_IN_ETC=""

stop_cups() {
  if [ -n "$CUPSD_PID" ]; then
    kill "$CUPSD_PID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$CUPSD_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$CUPSD_PID" 2>/dev/null || true
    CUPSD_PID=""
  fi
  [ -z "$PDF_CONF_IN_ETC" ] || rm -f "$PDF_CONF_IN_ETC"
  PDF_CONF_IN_ETC=""
}
trap 'stop_cups; cleanup' EXIT

cat >"$CUPS/etc/cups-files.conf" <<EOF
ServerRoot $CUPS/etc
RequestRoot $CUPS/spool
TempDir $CUPS/spool/tmp
CacheDir $CUPS/cache
StateDir $CUPS/state
AccessLog $CUPS/log/access_log
ErrorLog $CUPS/log/error_log
PageLog $CUPS/log/page_log
Printcap $CUPS/state/printcap
SystemGroup root
EOF
cat >"$CUPS/etc/cupsd.conf" <<EOF
Listen $CUPS/cups.sock
Browsing Off
WebInterface No
LogLevel info
DefaultAuthType None
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
# cups-pdf reads its settings from /etc/cups only. In a mount namespace of the scheduler's
# own, a private file takes the place of cups-pdf.conf; where no namespace can be made, a
# file for this printer alone (cups-pdf-NAME.conf, read for the device cups-pdf:/NAME) is
# written there for the length of the test.
cat >"$CUPS/cups-pdf.conf" <<EOF
Out $OUT
AnonDirName $OUT
Spool $CUPS/spool/cups-pdf
Log $CUPS/log
Grp root
EOF
# The scheduler ends by itself should this script be killed.
if unshare -m --propagation private mount --bind "$CUPS/cups-pdf.conf" /etc/cups/cups-pdf.conf 2>/dev/null; then
  DEVICE="cups-pdf:/"
  unshare -m --propagation private sh -c 'mount --bind "$1" /etc/cups/cups-pdf.conf && exec timeout 170 "$2" -f -c "$3" -s "$4"' \
    sh "$CUPS/cups-pdf.conf" "$CUPSD" "$CUPS/etc/cupsd.conf" "$CUPS/etc/cups-files.conf" \
    >"$CUPS/log/cupsd.out" 2>&1 &
else
  NAME="calvetra-e2e-$$"
  DEVICE="cups-pdf:/$NAME"
  PDF_CONF_IN_ETC="/etc/cups/cups-pdf-$NAME.conf"
  cp "$CUPS/cups-pdf.conf" "$PDF_CONF_IN_ETC" ||
    { echo "e2e print FAILED: no mount namespace, and $PDF_CONF_IN_ETC cannot be written"; exit 1; }
  timeout 170 "$CUPSD" -f -c "$CUPS/etc/cupsd.conf" -s "$CUPS/etc/cups-files.conf" \
    >"$CUPS/log/cupsd.out" 2>&1 &
fi
CUPSD_PID=$!

# Every CUPS client here (lpadmin, lpstat and the game) talks to this scheduler only.
export CUPS_SERVER="$CUPS/cups.sock" CUPS_SERVERROOT="$CUPS/etc" HOME="$WORK/home"
unset PRINTER LPDEST

cups_failed() {
  echo "e2e print FAILED: $*"
  echo "--- scheduler output:"; cat "$CUPS/log/cupsd.out" 2>/dev/null || true
  echo "--- scheduler log (last lines):"; tail -n 30 "$CUPS/log/error_log" 2>/dev/null || true
  exit 1
}

for _ in $(seq 100); do
  kill -0 "$CUPSD_PID" 2>/dev/null || cups_failed "the CUPS scheduler did not start"
  [ -S "$CUPS/cups.sock" ] && timeout 5 lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
timeout 5 lpstat -r >/dev/null 2>&1 || cups_failed "the CUPS scheduler did not answer within 10 s"
timeout 20 lpadmin -p "$QUEUE" -E -v "$DEVICE" -P "$PPD" 2>"$CUPS/log/lpadmin.err" ||
  cups_failed "lpadmin could not add the cups-pdf printer: $(cat "$CUPS/log/lpadmin.err")"
timeout 10 lpadmin -d "$QUEUE" || cups_failed "lpadmin could not make $QUEUE the default"
[ "$(lpstat -d)" = "system default destination: $QUEUE" ] ||
  cups_failed "the default printer is not $QUEUE: $(lpstat -d)"

# ---- ten jumps, then print from the Move History window ----
start_game
WIN=$(wait_window '^Calvetra') || fail "no main window"
wait_title "$WIN" "Calvetra: 1 - 0:00:00.0"
# From A8 the knight goes to B6, C4, D2, F1, H2, G4, H6, G8, E7, C8: each jump moves the
# cursor from the knight, Enter plays it.
JUMPS=("Right Down Down" "Right Down Down" "Right Down Down" "Right Right Down" "Right Right Up"
  "Left Up Up" "Right Up Up" "Left Up Up" "Left Left Down" "Left Left Up")
SQUARES=(A8 B6 C4 D2 F1 H2 G4 H6 G8 E7 C8)
for jump in "${JUMPS[@]}"; do
  # shellcheck disable=SC2086
  keys "$WIN" $jump Return
done
for _ in $(seq 50); do
  case "$(xdotool getwindowname "$WIN")" in "Calvetra: 11 - "*) break ;; esac
  sleep 0.1
done
case "$(xdotool getwindowname "$WIN")" in "Calvetra: 11 - "*) ;; *) fail "ten jumps not played: $(xdotool getwindowname "$WIN")" ;; esac

keys "$WIN" alt+v m
HISTORY=$(wait_window '^Move History$') || fail "no Move History window"
# Enter presses the default button, Options; P chooses "&Print Moves on Default Printer".
SHOWN=$(visible_windows)
keys "$HISTORY" Return
wait_for 50 more_windows_than "$SHOWN" || fail "no pop-up menu under Options"
keys "$HISTORY" p

PDF=""
for _ in $(seq 600); do
  if wait_window '^Sorry\.\.\.$' 1 >/dev/null; then fail "the game reported that printing failed"; fi
  PDF=$(find "$OUT" -name '*.pdf' -print -quit)
  # The file is complete once the scheduler has no job left.
  if [ -n "$PDF" ] && [ -z "$(lpstat -o "$QUEUE" 2>/dev/null)" ]; then break; fi
  PDF=""
  sleep 0.1
done
[ -n "$PDF" ] || cups_failed "no PDF from cups-pdf within 60 s (jobs: $(lpstat -W all -o 2>&1))"
[ -z "${KEEP_PDF:-}" ] || cp "$PDF" "$KEEP_PDF/"
# The same list with the board's picture above it: B chooses "Print Moves with the &Board's
# Picture".
keys "$HISTORY" Return
sleep 1
keys "$HISTORY" b
PICTURE_PDF=""
for _ in $(seq 600); do
  if wait_window '^Sorry\.\.\.$' 1 >/dev/null; then fail "the game reported that printing the picture failed"; fi
  PICTURE_PDF=$(find "$OUT" -name '*.pdf' ! -path "$PDF" -print -quit)
  if [ -n "$PICTURE_PDF" ] && [ -z "$(lpstat -o "$QUEUE" 2>/dev/null)" ]; then break; fi
  PICTURE_PDF=""
  sleep 0.1
done
[ -n "$PICTURE_PDF" ] || cups_failed "no PDF of the page with the picture within 60 s"
[ -z "${KEEP_PDF:-}" ] || cp "$PICTURE_PDF" "$KEEP_PDF/"
keys "$HISTORY" Escape
kill "$APP_PID"; wait_exit

# ---- the page ----
[ "$(pdfinfo "$PDF" | awk '/^Pages:/ { print $2 }')" = 1 ] || fail "the list is not on one page: $(pdfinfo "$PDF")"
read -r PAGE_W PAGE_H < <(pdfinfo "$PDF" | awk '/^Page size:/ { print $3, $5 }')
read -r X0 Y0 X1 Y1 < <(gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox "$PDF" 2>&1 |
  awk '/^%%HiResBoundingBox:/ { print $2, $3, $4, $5; exit }')
[ -n "${Y1:-}" ] || fail "Ghostscript found no ink on the page"
echo "page ${PAGE_W} x ${PAGE_H} pt, ink from ($X0, $Y0) to ($X1, $Y1)"
# Ink that ran off the page would be cut at its edge (or at the printable area's), so it
# must stay clear of every edge, and the list, set from the left margin, must leave a right
# margin at least as wide.
awk -v x0="$X0" -v y0="$Y0" -v x1="$X1" -v y1="$Y1" -v w="$PAGE_W" -v h="$PAGE_H" \
  'BEGIN { exit !(x0 > 1 && y0 > 1 && x1 < w - 1 && y1 < h - 1 && w - x1 >= x0) }' ||
  fail "the ink ($X0 $Y0 $X1 $Y1) does not lie inside the ${PAGE_W} x ${PAGE_H} page"

# The lines on the page. Its text passes through PostScript on the way, which leaves the
# glyphs of bitmap fonts without their characters, so the words are checked by number and
# place: the title, the subtitle, a rule, one row per move with its number and its square,
# a rule, the footer.
LINES_FILE="$WORK/lines.txt"
pdftotext -bbox "$PDF" - 2>/dev/null |
  sed -n 's/.*<word xMin="\([^"]*\)" yMin="[^"]*" xMax="\([^"]*\)" yMax="\([^"]*\)">\([^<]*\)<\/word>.*/\3 \1 \2 \4/p' |
  sort -n -k1,1 -k2,2 |
  awk '{ if (NR == 1 || $1 - y > 1) { if (NR > 1) print line; line = ""; y = $1 }
         line = line (line == "" ? "" : " ") $2 ":" $3 ":" $4 }
       END { if (NR > 0) print line }' >"$LINES_FILE"
mapfile -t PAGE_LINES <"$LINES_FILE"
MOVES=${#SQUARES[@]}
[ "${#PAGE_LINES[@]}" -eq $((3 + MOVES + 2)) ] ||
  fail "the page has ${#PAGE_LINES[@]} lines, not $((3 + MOVES + 2)): $(cat "$LINES_FILE")"
words_of() { read -r -a WORDS <<<"${PAGE_LINES[$1]}"; }
x0_of() { echo "${1%%:*}"; }
x1_of() { local rest=${1#*:}; echo "${rest%%:*}"; }
expect_line() { # line index, then the words the line shows
  local index=$1; shift
  words_of "$index"
  [ "${#WORDS[@]}" -eq $# ] ||
    fail "line $((index + 1)) has ${#WORDS[@]} words, not $# ($*): ${PAGE_LINES[$index]}"
}
expect_line 0 Calvetra
expect_line 1 - Move List -
expect_line 2 ___________________________________
for move in $(seq "$MOVES"); do expect_line $((2 + move)) "$move." "${SQUARES[$((move - 1))]}"; done
expect_line $((3 + MOVES)) ___________________________________
expect_line $((4 + MOVES)) File Generated by Calvetra 1.0

# The move numbers stand in one column, the squares in another half an inch to the right,
# and the ink spans both.
words_of 3
NUMBERS_X=$(x0_of "${WORDS[0]}") SQUARES_X=$(x0_of "${WORDS[1]}") RIGHT=0
for move in $(seq "$MOVES"); do
  words_of $((2 + move))
  nx=$(x0_of "${WORDS[0]}") sx=$(x0_of "${WORDS[1]}") sx1=$(x1_of "${WORDS[1]}")
  awk -v n="$nx" -v s="$sx" -v n0="$NUMBERS_X" -v s0="$SQUARES_X" \
    'BEGIN { d = n - n0; e = s - s0; exit !(d * d < 0.25 && e * e < 0.25 && s - n > 35 && s - n < 37) }' ||
    fail "move $move. (at $nx) and its square (at $sx) are not in the columns at $NUMBERS_X and $SQUARES_X"
  RIGHT=$(awk -v a="$RIGHT" -v b="$sx1" 'BEGIN { print (b > a ? b : a) }')
done
awk -v x0="$X0" -v x1="$X1" -v n="$NUMBERS_X" -v r="$RIGHT" 'BEGIN { exit !(x0 <= n + 0.5 && x1 >= r - 0.5) }' ||
  fail "the ink ($X0 to $X1) does not span the move columns ($NUMBERS_X to $RIGHT)"
echo "move numbers at $NUMBERS_X pt, squares at $SQUARES_X pt to $RIGHT pt"

# ---- the page with the picture: the board three inches wide at the top, the list below it
[ "$(pdfinfo "$PICTURE_PDF" | awk '/^Pages:/ { print $2 }')" = 1 ] ||
  fail "the list with the picture is not on one page: $(pdfinfo "$PICTURE_PDF")"
command -v pdftoppm >/dev/null || fail "pdftoppm is missing (poppler-utils)"
pdftoppm -r 72 -gray -png -singlefile "$PICTURE_PDF" "$WORK/picture-page"
[ -z "${KEEP_PDF:-}" ] || cp "$WORK/picture-page.png" "$KEEP_PDF/"
# The words lose their characters on the way (see below); the title is the topmost word.
TITLE_TOP=$(pdftotext -bbox "$PICTURE_PDF" - 2>/dev/null |
  sed -n 's/.*<word xMin="[^"]*" yMin="\([^"]*\)".*/\1/p' | sort -n | head -n 1)
[ -n "$TITLE_TOP" ] || fail "the page with the picture has no title"
# The picture's ink: Ghostscript's box of the page begins above the title by the picture's
# height (216 pt) and a line, within a few points.
read -r _ PY0 _ PY1 < <(gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox "$PICTURE_PDF" 2>&1 |
  awk '/^%%HiResBoundingBox:/ { print $2, $3, $4, $5; exit }')
awk -v top="$TITLE_TOP" -v y1="$PY1" -v h="$PAGE_H" \
  'BEGIN { ink_top = h - y1; exit !(top - ink_top > 216 && top - ink_top < 280) }' ||
  fail "the title (at $TITLE_TOP pt) does not stand a picture's height below the ink's top (at $PY1 pt)"
echo "with the picture: ink from the top at $PY1 pt, the title at $TITLE_TOP pt"

stop_cups
echo "e2e print passed"
