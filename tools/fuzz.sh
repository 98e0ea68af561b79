#!/usr/bin/env bash
# Builds every libFuzzer target (tests/fuzz/fuzz_*.cpp) with clang in BUILD_DIR and runs each for
# SECONDS, seeded from the files its fuzz_NAME.seeds lists. Fails when any target finds a crash.
# Usage: tools/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
seconds="$2"
jobs="$(nproc 2>/dev/null || echo 4)"

mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIKOLO_FUZZ=ON -DTIKOLO_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >"$build/fuzz-configure.log" 2>&1 ||
  { cat "$build/fuzz-configure.log"; exit 1; }

targets=()
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
  [ -e "$source" ] || continue
  targets+=("$(basename "$source" .cpp)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets in tests/fuzz" >&2
  exit 1
fi
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

failed=()
for target in "${targets[@]}"; do
  # The corpus lives in the build tree: seeds are copied, the repository is never written.
  corpus="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$corpus" "$findings"
  seeds="$root/tests/fuzz/$target.seeds"
  if [ -f "$seeds" ]; then
    while IFS= read -r pattern; do
      [ -z "$pattern" ] || [ "${pattern:0:1}" = "#" ] && continue
      for file in $root/$pattern; do
        [ -f "$file" ] && cp "$file" "$corpus/"
      done
    done <"$seeds"
  fi
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
           -artifact_prefix="$findings/" -print_final_stats=1)
  [ -f "$root/tests/fuzz/$target.dict" ] && options+=(-dict="$root/tests/fuzz/$target.dict")
  echo "fuzz: $target for ${seconds}s ($(ls "$corpus" | wc -l) seeds)"
  if "$build/tests/fuzz/$target" "${options[@]}" "$corpus" >"$build/$target.log" 2>&1; then
    echo "fuzz: $target passed"
  else
    echo "fuzz: $target FAILED; its output ends:" >&2
    tail -n 40 "$build/$target.log" >&2
    echo "fuzz: findings in $findings" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: ${#failed[@]} failed, $(( ${#targets[@]} - ${#failed[@]} )) passed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} passed, 0 failed"
