#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SolverCallgrind: the instructions the bare search executes per position, counted by callgrind
# over a fixed search of some 2 million positions from A8 (BM_TwoMillionFromA8). Only the
# search itself is counted (its set-up, the benchmark library and the refreshes' silent window
# are outside the toggle). The figure is judged against its target: the exit status is non-zero
# when it is missed.
#   bench/SolverCallgrind.sh [build folder]     (default build/bench, a Release build)
set -euo pipefail
Build=${1:-build/bench}
Target=26
Bench=$Build/bin/bench_solver
[ -x "$Bench" ] || { echo "SolverCallgrind: $Bench is missing (make bench builds it)"; exit 1; }
command -v valgrind >/dev/null || { echo "SolverCallgrind: valgrind is not installed"; exit 1; }
Out=$(mktemp -d)
trap 'rm -rf "$Out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$Out/callgrind.out" \
    --toggle-collect='SolveTheGameNoRefresh*' \
    "$Bench" --benchmark_filter='^BM_TwoMillionFromA8' --benchmark_out="$Out/bench.json" \
    --benchmark_out_format=json >/dev/null 2>"$Out/valgrind.log"
Instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$Out/valgrind.log")
Positions=$(python3 -c 'import json,sys; print(int(json.load(open(sys.argv[1]))["benchmarks"][0]["positions"]))' "$Out/bench.json")
python3 - "$Instructions" "$Positions" "$Target" <<'PY'
import sys
i, p, target = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
per = i / p
print(f"bare search from A8: {p} positions, {i} instructions")
met = per <= target
print(f"bare search under callgrind: instructions per position {per:.1f}, target at most {target:g}, {'met' if met else 'missed'}")
sys.exit(0 if met else 1)
PY
