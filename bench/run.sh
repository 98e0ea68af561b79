#!/bin/sh
# Builds and runs every benchmark program: bench/run.sh BUILD_DIR [benchmark options...]
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [benchmark options...]" >&2
  exit 2
fi
build_dir=$1
shift
cmake --build "$build_dir" --target benchmarks
status=0
for program in "$build_dir"/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@" || status=1
done
exit $status
