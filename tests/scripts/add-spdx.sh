#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# add-spdx on a small checkout of every kind of file, itself among them: the licence line
# lands where each kind takes a comment, files that cannot carry one stay byte for byte as
# they were, --check fails before and passes after, and a second run changes nothing.
#   add-spdx.sh SOURCE_DIR
set -euo pipefail
Work=$(mktemp -d /tmp/calvetra-add-spdx.XXXXXX)
trap 'rm -rf "$Work"' EXIT
Failed=0
fail() { echo "add-spdx test: $*" >&2; Failed=1; }

cd "$Work"
git init -q .
# The script runs from the checkout, as it will: it edits itself while it runs.
mkdir scripts
cp "${1:?source folder}/scripts/add-spdx" scripts/add-spdx
Script=$Work/scripts/add-spdx
Id="SPDX-License-Identifier: GPL-3.0-or-later"
printf 'int X;\n' >a.cpp
printf '#pragma once\n' >a.h
printf 'project(X)\n' >CMakeLists.txt
printf 'set(X 1)\n' >x.cmake
printf 'all:\n\ttrue\n' >Makefile
printf '#!/usr/bin/env bash\necho tool\n' >tool
chmod 755 tool
printf '#!/bin/sh\necho run\n' >run.sh
printf 'echo sourced\n' >sourced.sh
printf '#!/usr/bin/python3\nprint(1)\n' >check.py
printf '[Desktop Entry]\nName=X\n' >x.desktop
printf '<?xml version="1.0"?>\n<a/>\n' >types.xml
printf '<b/>\n' >bare.xml
printf '.TH X 6\n' >x.6
# Already licensed, under another licence: kept as it is.
printf '<?xml version="1.0"?>\n<!-- SPDX-License-Identifier: FSFAP -->\n<c/>\n' >meta.xml
# Cannot or must not carry a comment.
printf '\x89PNG\r\n\x1a\n\0\0\0' >icon.png
printf '{"a": 1}\n' >screen.json
printf '<?xml version="1.0"?>\n<TS/>\n' >de.ts
printf 'A8\nB6\n' >corpus
printf '<svg/>\n' >icon.svg
printf 'notes\n' >README.md
mkdir -p build && printf 'int Y;\n' >build/generated.cpp
printf 'build/\n' >.gitignore
Untouched=(icon.png screen.json de.ts corpus icon.svg README.md meta.xml build/generated.cpp .gitignore)
sha256sum "${Untouched[@]}" >"$Work/.git/before"

if Out=$("$Script" --check "$Work" 2>&1); then fail "--check passed on files without the line"; fi
grep -q '  a.cpp$' <<<"$Out" || fail "--check does not name a.cpp: $Out"
if grep -q 'meta.xml\|icon.png\|build/' <<<"$Out"; then fail "--check names a file it should leave alone: $Out"; fi

"$Script" >/dev/null || fail "add-spdx failed"

expect() { # FILE LINE-NUMBER TEXT: that line of FILE is TEXT
  local Got
  Got=$(sed -n "$2p" "$1")
  [ "$Got" = "$3" ] || fail "$1 line $2 is \"$Got\", expected \"$3\""
}
expect a.cpp 1 "// $Id"
expect a.cpp 2 "int X;"
expect a.h 1 "// $Id"
expect CMakeLists.txt 1 "# $Id"
expect x.cmake 1 "# $Id"
expect Makefile 1 "# $Id"
expect Makefile 3 $'\ttrue'
expect tool 1 "#!/usr/bin/env bash"
expect tool 2 "# $Id"
expect run.sh 1 "#!/bin/sh"
expect run.sh 2 "# $Id"
expect sourced.sh 1 "# $Id"
expect check.py 1 "#!/usr/bin/python3"
expect check.py 2 "# $Id"
expect x.desktop 1 "# $Id"
expect types.xml 1 '<?xml version="1.0"?>'
expect types.xml 2 "<!-- $Id -->"
expect bare.xml 1 "<!-- $Id -->"
expect x.6 1 ".\\\" $Id"
expect scripts/add-spdx 2 "# $Id"
[ "$(stat -c %a tool)" = 755 ] || fail "tool lost its mode: $(stat -c %a tool)"
[ "$(./tool)" = tool ] || fail "tool no longer runs"
sha256sum --quiet -c "$Work/.git/before" || fail "a file that should be left alone was changed"

"$Script" --check >/dev/null || fail "--check fails after the lines were added"
find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha256sum >"$Work/.git/after"
"$Script" >/dev/null || fail "add-spdx failed on its second run"
find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha256sum | cmp -s - "$Work/.git/after" ||
  fail "a second run changed files"

[ "$Failed" = 0 ] && echo "add-spdx test: passed"
exit "$Failed"
