#!/usr/bin/env bash
# Runs a command on a new Xvfb server of its own: with_xvfb.sh WxHxD COMMAND [ARG...]
# The server picks a free display number itself (-displayfd), so tests that run side by side never
# meet on one display the way two guesses at a free number can.
set -euo pipefail
screen=$1
shift
folder=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
server=$!
trap 'exit 143' TERM INT
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$folder"' EXIT
for _ in $(seq 200); do
  [ -s "$folder/display" ] && break
  kill -0 $server 2>/dev/null || break
  sleep 0.05
done
display=$(head -1 "$folder/display" 2>/dev/null || true)
if ! [[ $display =~ ^[0-9]+$ ]]; then
  echo "with_xvfb: the X server did not start" >&2
  cat "$folder/xvfb.log" >&2
  exit 1
fi
unset WAYLAND_DISPLAY XAUTHORITY
DISPLAY=:$display "$@"
