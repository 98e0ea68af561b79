#!/usr/bin/env bash
# The real program, headless: it starts, shows its loading screen with its art, takes shots on a
# script's request and ends with code 0 and a trace that says so.
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
# Progress and the score go under the test's folder, never the user's, and a game the user is running
# does not count as this one's other instance.
export XDG_DATA_HOME="$out/data"
export XDG_RUNTIME_DIR="$out/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
rm -f "$out"/*.png "$out/trace.txt"

cat > "$out/script.txt" <<SCRIPT
# let the loading screen arrive and Zobo's eyes move
wait 2000
shot $out/start.png
move 400 300
wait 1000
shot $out/later.png
quit
SCRIPT

"$program" --headless --script "$out/script.txt" --trace "$out/trace.txt" --size 1000x700

grep -q " exit 0$" "$out/trace.txt" || { echo "trace does not end with exit 0"; cat "$out/trace.txt"; exit 1; }
for shot in start later; do
  size=$(identify -format "%wx%h" "$out/$shot.png")
  [ "$size" = "1000x700" ] || { echo "$shot.png is $size, not 1000x700"; exit 1; }
  # a real screen has many colours; a blank or failed one has one or two
  colours=$(convert "$out/$shot.png" -format "%k" info:)
  [ "$colours" -gt 200 ] || { echo "$shot.png has only $colours colours"; exit 1; }
done
echo "program started headless, shots in $out"
