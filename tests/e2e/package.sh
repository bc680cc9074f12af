#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build folder with CPack and checks what it holds
# (scripts/check-package): the same check `make package` runs on its own build.
#   package.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=${1:?build folder}
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian; do
  command -v "$tool" >/dev/null || { echo "package: $tool is missing (scripts/install-deps test installs it)"; exit 1; }
done
OUT=$(mktemp -d /tmp/calvetra-package.XXXXXX)
trap 'rm -rf "$OUT"' EXIT
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
  { cat "$OUT/cpack.log"; echo "package: cpack failed"; exit 1; }
Debs=("$OUT"/calvetra_*.deb)
[ -f "${Debs[0]}" ] || { cat "$OUT/cpack.log"; echo "package: cpack made no calvetra_*.deb"; exit 1; }
"$(dirname "$0")/../../scripts/check-package" "${Debs[0]}"
