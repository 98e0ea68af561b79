#!/usr/bin/env bash
# The program finds its data in any folder given with --data, however it is named or spelled, and
# shows its loading screen from there.
set -uo pipefail
program=$1
data=$2
out=$3
rm -rf "$out"
mkdir -p "$out/copies" "$out/elsewhere/inner"
# A runtime folder of its own: games other tests or users run here are not taken for a first instance.
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
cp -r "$data" "$out/copies/tikolo-data"
# link/../data is the data beside the link's target, not a "data" beside the link
cp -r "$data" "$out/elsewhere/data"
ln -s "$out/elsewhere/inner" "$out/link"
printf 'wait 1500\nshot %s\nquit\n' "$out/shot.png" > "$out/script.txt"
failures=0

for given in "$out/copies/tikolo-data" "$out/copies/tikolo-data/" "$out/link/../data"; do
  rm -f "$out/shot.png"
  status=0
  timeout 60 "$program" --headless --script "$out/script.txt" --data "$given" 2> "$out/err.txt" || status=$?
  colours=0
  [ -f "$out/shot.png" ] && colours=$(convert "$out/shot.png" -format "%k" info:)
  if [ "$status" -ne 0 ] || [ "$colours" -le 200 ]; then
    echo "--data $given: status $status, $colours colours"; cat "$out/err.txt"; failures=$((failures + 1))
  fi
done

# Without its loading screen's graphics, or with them damaged, the game says so and fails.
cp -r "$data" "$out/copies/no-loading-screen"
rm "$out/copies/no-loading-screen/graphics/common/zobo_loading.anim"
cp -r "$data" "$out/copies/damaged-loading-screen"
head -c 500 "$data/graphics/common/zobo_loading.anim" > "$out/copies/damaged-loading-screen/graphics/common/zobo_loading.anim"
for broken in no-loading-screen damaged-loading-screen; do
  status=0
  timeout 60 "$program" --headless --script "$out/script.txt" --data "$out/copies/$broken" 2> "$out/err.txt" || status=$?
  if [ "$status" -ne 1 ] || ! grep -q "The game cannot start: .*zobo_loading.anim" "$out/err.txt" ||
     ! grep -q "AnimLoader : common/zobo_loading.anim : \|AnimReader : common/zobo_loading.anim : " "$out/err.txt"; then
    echo "$broken: status $status, not 1 with the reason:"; cat "$out/err.txt"; failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "the data was found under every name; a start without its first graphics failed saying why"
