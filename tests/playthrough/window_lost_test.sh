#!/usr/bin/env bash
# The real program in a window under Xvfb: when another X client destroys the game's window, the game
# ends with status 1 and says why (it would otherwise run on unseen, holding the single-instance name).
# Usage: window_lost_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2

if [ "${3:-}" != "--inside-x" ]; then
  mkdir -p "$out"
  rm -f "$out"/*.txt
  exec bash "$(dirname "$0")/../tools/with_xvfb.sh" "1024x768x24" bash "$0" "$program" "$out" --inside-x
fi

fail() {
  echo "window_lost: $*" >&2
  for f in first.txt; do [ -f "$out/$f" ] && { echo "--- $f"; cat "$out/$f"; } >&2; done
  exit 1
}

export XDG_RUNTIME_DIR="$out/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
# Mesa's drivers keep what a sanitizer build cannot trace to them (as in window_click_test.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
timeout 60 "$program" --windowed --size 800x600 >/dev/null 2>"$out/first.txt" &
pid=$!

wid=""
for _ in $(seq 150); do
  wid=$(xdotool search --onlyvisible --name "ZoboTap - Tikolo" 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"
sleep 1

xdotool windowclose "$wid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || fail "without its window the game ended with status $status, not 1"
grep -q "window was closed by another program" "$out/first.txt" || fail "the game did not say why it ended"
echo "a game whose window is destroyed ends with status 1 and says why"
