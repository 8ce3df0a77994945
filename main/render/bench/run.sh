#!/usr/bin/env bash
# Builds render_bench, writes "plan 60 1" with the plan-polygons generator into the build folder
# and runs it under Wine. ORVAN_BUILD names the build folder (default: build); PLAN_POLYGONS the
# generator (default: shared/bench/plan_polygons.py beside the repository).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=${ORVAN_BUILD:-$root/build}
case $build in /*) ;; *) build=$root/$build ;; esac
generator=${PLAN_POLYGONS:-$root/../shared/bench/plan_polygons.py}

ORVAN_BUILD=$build ORVAN_TARGETS=render_bench "$root/orvan" build >/dev/null 2>&1 ||
  { echo "run.sh: building render_bench failed" >&2; exit 1; }

data=$build/bench-data
mkdir -p "$data"
file=$data/plan-60-1.txt
python3 "$generator" plan 60 1 >"$file"

export WINEPREFIX=$build/wineprefix
"$root/tools/winerun" "$build/bin/render_bench.exe" "Z:$file"
