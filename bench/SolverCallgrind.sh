#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SolverCallgrind: the instructions the bare search executes per position, counted by callgrind
# over a fixed search of some 2 million positions from A8 (BM_TwoMillionFromA8). Only the
# search itself is counted (its set-up, the benchmark library and the refreshes' silent window
# are outside the toggle). The figure is judged against its target: the exit status is non-zero
# when it is missed. The yardstick's count over the same positions is shown beside it
# (BM_YardstickTwoMillionFromA8), to explain the time ratios; counts do not judge speed.
#   bench/SolverCallgrind.sh [build folder]     (default build/bench, the package's build)
set -euo pipefail
Build=${1:-build/bench}
Target=25
Bench=$Build/bin/bench_solver
[ -x "$Bench" ] || { echo "SolverCallgrind: $Bench is missing (make bench builds it)"; exit 1; }
command -v valgrind >/dev/null || { echo "SolverCallgrind: valgrind is not installed"; exit 1; }
Out=$(mktemp -d)
trap 'rm -rf "$Out"' EXIT

# Count BENCHMARK FUNCTION: "instructions positions" of one benchmark, only FUNCTION counted.
Count() {
    valgrind --tool=callgrind --callgrind-out-file="$Out/$1.out" --toggle-collect="$2" \
        "$Bench" --benchmark_filter="^$1/" --benchmark_out="$Out/$1.json" \
        --benchmark_out_format=json >/dev/null 2>"$Out/$1.log"
    local Instructions Positions
    Instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$Out/$1.log")
    Positions=$(python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["benchmarks"][0]; print(int(b.get("positions", 0)))' "$Out/$1.json")
    echo "$Instructions $Positions"
}
read -r Instructions Positions < <(Count BM_TwoMillionFromA8 'SolveTheGameNoRefresh*')
read -r YardInstructions YardPositions < <(Count BM_YardstickTwoMillionFromA8 '*BitboardYardstick::Search*')
python3 - "$Instructions" "$Positions" "$Target" "$YardInstructions" "$YardPositions" <<'PY'
import sys
i, p, target = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
yi, yp = int(sys.argv[4]), int(sys.argv[5])
per = i / p
print(f"bare search from A8: {p} positions, {i} instructions")
if yp > 0:
    print(f"yardstick under callgrind: instructions per position {yi / yp:.1f} ({yp} positions)")
met = per <= target
print(f"bare search under callgrind: instructions per position {per:.1f}, target at most {target:g}, {'met' if met else 'missed'}")
sys.exit(0 if met else 1)
PY
