#!/usr/bin/env bash
# The real program, headless, on a copy of its data with damaged graphics: a level whose graphics are
# missing or cut short says why and the screen it came from, or the menu, comes instead of a loading
# picture for good; a menu bar
# that cannot be loaded ends the start with status 1, saying why.
# Usage: broken_screen_test.sh PROGRAM DATA_DIR OUTPUT_DIR
set -euo pipefail
program=$1
data=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
export XDG_RUNTIME_DIR="$out/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
printf 'wait 6000\nquit\n' >"$out/script.txt"
failures=0

level=graphics/mod_2_2_1/mod_2_2_1.anim
cp -r "$data" "$out/missing-level"
rm "$out/missing-level/$level"
cp -r "$data" "$out/damaged-level"
head -c 300 "$data/$level" >"$out/damaged-level/$level"
for copy in missing-level damaged-level; do
  status=0
  timeout 60 "$program" --headless --script "$out/script.txt" --data "$out/$copy" \
    --module mod_2_2_1::Initializer --trace "$out/$copy.trace" 2>"$out/$copy.err" || status=$?
  if [ "$status" -ne 0 ] ||
     ! grep -q 'the screen "mod_2_2_1::Initializer" cannot be built: its graphics cannot be loaded' "$out/$copy.err" ||
     ! grep -q "module-loaded mod_0_0_0::Initializer" "$out/$copy.trace"; then
    echo "$copy: status $status; the menu did not come, or the reason was not given:"
    cat "$out/$copy.err" "$out/$copy.trace"; failures=$((failures + 1))
  fi
done

# Reached from its intro, the level goes back to the intro; when it fails again, Home to the menu.
printf 'wait 150000\nquit\n' >"$out/long.txt"
status=0
timeout 60 "$program" --headless --script "$out/long.txt" --data "$out/missing-level" \
  --module mod_2_2_1::intro::Initializer --trace "$out/from-intro.trace" 2>"$out/from-intro.err" || status=$?
loaded=$(grep -o "module-loaded .*" "$out/from-intro.trace" | tr '\n' ' ')
want="module-loaded mod_2_2_1::intro::Initializer module-loaded mod_2_2_1::intro::Initializer module-loaded mod_0_0_0::Initializer "
if [ "$status" -ne 0 ] || [ "$loaded" != "$want" ] ||
   ! grep -q 'cannot be built: .*; back to "mod_2_2_1::intro::Initializer"' "$out/from-intro.err"; then
  echo "from-intro: status $status, screens: $loaded"; cat "$out/from-intro.err"; failures=$((failures + 1))
fi

cp -r "$data" "$out/no-menu-bar"
rm "$out/no-menu-bar/graphics/common/windowMenu.anim"
status=0
timeout 60 "$program" --headless --script "$out/script.txt" --data "$out/no-menu-bar" 2>"$out/no-menu-bar.err" || status=$?
if [ "$status" -ne 1 ] || ! grep -q "The game cannot start: .*windowMenu.anim" "$out/no-menu-bar.err"; then
  echo "no-menu-bar: status $status, not 1 with the reason:"; cat "$out/no-menu-bar.err"; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "a screen that cannot be built says why and the menu comes; without the menu bar the start fails saying why"
