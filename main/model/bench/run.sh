#!/usr/bin/env bash
# Builds polyarith_bench, writes its inputs into the build folder with the plan-polygons generator
# and runs it under Wine. ORVAN_BUILD names the build folder (default: build); PLAN_POLYGONS the
# generator (default: shared/bench/plan_polygons.py beside the repository).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=${ORVAN_BUILD:-$root/build}
case $build in /*) ;; *) build=$root/$build ;; esac
generator=${PLAN_POLYGONS:-$root/../shared/bench/plan_polygons.py}

ORVAN_BUILD=$build ORVAN_TARGETS=polyarith_bench "$root/orvan" build >/dev/null 2>&1 ||
  { echo "run.sh: building polyarith_bench failed" >&2; exit 1; }

data=$build/bench-data
mkdir -p "$data"
inputs=()
for spec in "plan 30 1" "plan 60 1"; do
  file=$data/${spec// /-}.txt
  # shellcheck disable=SC2086
  python3 "$generator" $spec >"$file"
  inputs+=("Z:$file")
done

export WINEPREFIX=$build/wineprefix
"$root/tools/winerun" "$build/bin/polyarith_bench.exe" "${inputs[@]}"
