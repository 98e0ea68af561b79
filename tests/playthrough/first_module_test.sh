#!/usr/bin/env bash
# The real start-up with a test module as the first module: its module-loaded line reaches the trace.
# A first module that is not registered is told on the debug output and the loading screen stays.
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

"$program" --headless --module nowhere::Initializer --script "$out/script.txt" --trace "$out/missing.txt" \
  2> "$out/missing.err"
grep -q 'no module settings class is registered under the name "nowhere::Initializer"' "$out/missing.err" ||
  { echo "no debug line for the unregistered module"; cat "$out/missing.err"; exit 1; }
! grep -q " module-loaded " "$out/missing.txt" || { echo "a module was loaded"; exit 1; }
grep -q " exit 0$" "$out/missing.txt" || { echo "the program did not end with exit 0"; exit 1; }
if command -v convert > /dev/null; then
  colours=$(convert "$out/loading.png" -format "%k" info:)
  [ "$colours" -gt 200 ] || { echo "the loading screen is gone: $colours colours"; exit 1; }
fi
echo "first module loaded through the real start-up; an unregistered one leaves the loading screen"
