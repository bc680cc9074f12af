#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build folder with CPack and checks what it holds
# (scripts/check-package): the same check `make package` runs on its own build. A second
# package, staged anew a second later, must be the same bytes, with no SOURCE_DATE_EPOCH given.
#   package.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=${1:?build folder}
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian; do
  command -v "$tool" >/dev/null || { echo "package: $tool is missing (scripts/install-deps test installs it)"; exit 1; }
done
OUT=$(mktemp -d /tmp/calvetra-package.XXXXXX)
trap 'rm -rf "$OUT"' EXIT
unset SOURCE_DATE_EPOCH
package() { # folder: a package of the build in it
  mkdir -p "$1"
  cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$1" >"$1/cpack.log" 2>&1 ||
    { cat "$1/cpack.log"; echo "package: cpack failed"; exit 1; }
  Debs=("$1"/calvetra_*.deb)
  [ -f "${Debs[0]}" ] || { cat "$1/cpack.log"; echo "package: cpack made no calvetra_*.deb"; exit 1; }
}
package "$OUT/first"
First=${Debs[0]}
"$(dirname "$0")/../../scripts/check-package" "$First"
sleep 1
package "$OUT/second"
cmp "$First" "${Debs[0]}" || {
  ar tv "$First"; ar tv "${Debs[0]}"
  echo "package: two packages of the same build differ"; exit 1
}
