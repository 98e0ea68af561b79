#!/usr/bin/env bash
# Full screen on an X server without a window manager (Xvfb, a kiosk): the window must cover the
# whole screen and the whole stage must be on it. The screen as X shows it is compared with the
# program's own screenshot of its drawing; a picture drawn larger than the window shows only in part.
# Usage: fullscreen_test.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2
screen=1152x864

if [ "${3:-}" != "--inside-x" ]; then
  mkdir -p "$out"
  rm -f "$out"/*
  exec bash "$(dirname "$0")/../tools/with_xvfb.sh" "${screen}x24" bash "$0" "$program" "$out" --inside-x
fi

fail() {
  echo "fullscreen: $*" >&2
  for f in stdout.txt stderr.txt; do [ -f "$out/$f" ] && { echo "--- $f"; cat "$out/$f"; } >&2; done
  exit 1
}

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
timeout 60 "$program" --screenshot "$out/drawn.png" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

for _ in $(seq 100); do
  [ -s "$out/drawn.png" ] && break
  sleep 0.1
done
[ -s "$out/drawn.png" ] || fail "no screenshot"
wid=$(xdotool search --onlyvisible --name "ZoboTap - Tikolo" | head -1) || fail "no window"
geometry=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
[ "$geometry" = "$screen" ] || fail "the window is $geometry on a $screen screen"
drawn=$(identify -format "%wx%h" "$out/drawn.png")
[ "$drawn" = "$screen" ] || fail "the picture is drawn at $drawn on a $screen screen"

sleep 0.3
import -window root "$out/screen.png"
# Pixels of the screen that differ from the drawing (an animation may move a little in between).
differ=$(compare -metric AE -fuzz 10% "$out/drawn.png" "$out/screen.png" null: 2>&1 || true)
pixels=$((${screen%x*} * ${screen#*x}))
[ "${differ%%.*}" -lt $((pixels / 50)) ] || fail "$differ of $pixels screen pixels differ from the drawing"
echo "fullscreen: ok"
