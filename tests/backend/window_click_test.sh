#!/usr/bin/env bash
# A real window under Xvfb at 1000 × 700 (not the stage's 800 × 600): xdotool clicks the ok button of
# the fixture scene at its window position; the program must report that button and quit, and the
# screenshot it took of its window must have the window's size.
# Usage: window_click_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2

if [ "${3:-}" != "--inside-x" ]; then
  mkdir -p "$out"
  rm -f "$out"/*
  exec bash "$(dirname "$0")/../tools/with_xvfb.sh" "1024x768x24" bash "$0" "$program" "$out" --inside-x
fi

fail() {
  echo "window_click: $*" >&2
  for f in stdout.txt stderr.txt trace.txt; do [ -f "$out/$f" ] && { echo "--- $f"; cat "$out/$f"; } >&2; done
  exit 1
}

# Mesa's GL drivers are loaded and unloaded at run time; what they keep cannot be traced to them in a
# sanitizer build, so leak checking is off for this program run (the unit tests keep it).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
timeout 60 "$program" --windowed --size 1000x700 --quit-on-click --trace "$out/trace.txt" \
  --screenshot "$out/window.png" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name "ZoboTap - Tikolo" 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"
for _ in $(seq 100); do
  [ -s "$out/window.png" ] && break
  sleep 0.1
done
[ -s "$out/window.png" ] || fail "no screenshot"

# The ok button's centre is stage (690, 520): window (690 * 1000 / 800, 520 * 700 / 600) = (862, 606).
xdotool mousemove --window "$wid" 862 606
sleep 0.3
xdotool click 1
wait "$pid" || fail "the program ended with $?"

grep -qx "clicked bt_ok" "$out/stdout.txt" || fail "the click did not reach bt_ok"
grep -q "clicked bt_ok" "$out/trace.txt" || fail "the trace lacks the click"
grep -q " exit 0$" "$out/trace.txt" || fail "the trace lacks the exit"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$out/window.png")
[ "$size" = "1000x700" ] || fail "screenshot is $size"
echo "window_click: ok (screenshot $out/window.png)"
