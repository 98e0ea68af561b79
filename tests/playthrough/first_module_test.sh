#!/usr/bin/env bash
# The real start-up with a test module as the first module: its module-loaded line reaches the trace.
# A first module that is not registered is refused as a usage error (status 2) naming it.
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
rm -rf "${out:?}"/*
# Its own runtime folder, as the other program tests have: a game running beside it must not hold
# the single-instance name. A short one: a Unix socket's path has room for 107 bytes.
XDG_RUNTIME_DIR=$(mktemp -d /tmp/tikolo-run.XXXXXX)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

printf 'wait 1500\nshot %s/loading.png\nquit\n' "$out" > "$out/script.txt"

"$program" --headless --module playthrough::Initializer --script "$out/script.txt" --trace "$out/trace.txt" \
  2> "$out/registered.err"
grep -q " module-loaded playthrough::Initializer$" "$out/trace.txt" ||
  { echo "no module-loaded line for the test module"; cat "$out/trace.txt" "$out/registered.err"; exit 1; }
grep -q " exit 0$" "$out/trace.txt" || { echo "the program did not end with exit 0"; exit 1; }

status=0
"$program" --headless --module nowhere::Initializer --script "$out/script.txt" --trace "$out/missing.txt" \
  2> "$out/missing.err" || status=$?
[ "$status" -eq 2 ] || { echo "an unknown first module ended with status $status, not 2"; exit 1; }
grep -q -- '--module nowhere::Initializer: no screen has that name' "$out/missing.err" ||
  { echo "the unknown name was not told"; cat "$out/missing.err"; exit 1; }
! grep -q " module-loaded " "$out/missing.txt" 2>/dev/null || { echo "a module was loaded"; exit 1; }
echo "first module loaded through the real start-up; an unknown one is refused with status 2"
