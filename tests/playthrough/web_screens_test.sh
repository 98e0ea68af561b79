#!/usr/bin/env bash
# The web screens in the real program, headless: a headless run shows no web page, so each screen says
# so and goes back where it came from (the about screen's two sites to the about screen, the others to
# the menu); the wallpapers screen works without a web view and leaves by its cancel button.
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
export XDG_RUNTIME_DIR="$out/run" XDG_DATA_HOME="$out/home"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

check() {
  local screen=$1 back=$2
  local trace="$out/${screen//:/_}.trace"
  printf 'wait 3000\nquit\n' > "$out/script.txt"
  "$program" --headless --module "$screen" --script "$out/script.txt" --trace "$trace" 2> "$out/stderr.txt"
  grep -q "no page is shown: a headless run shows no web pages" "$out/stderr.txt" ||
    { echo "$screen: no word of the missing web view"; cat "$out/stderr.txt"; exit 1; }
  local loaded
  loaded=$(sed -n 's/.* module-loaded \(.*\)$/\1/p' "$trace" | tr '\n' ' ')
  [ "$loaded" = "$screen $back " ] || { echo "$screen: loaded $loaded, expected $screen $back"; exit 1; }
}
check mod_0_0_0::Facebook::Initializer mod_0_0_0::Initializer
check zobolegs::WebpageModuleTemplate::Initializer mod_0_0_0::Initializer
check mod_0_0_0::BoardsModule::win::Initializer mod_0_0_0::Initializer
check mod_0_0_0::About::WebPageModules::KorvaloInitializer mod_0_0_0::About::Initializer
check mod_0_0_0::About::WebPageModules::KidoraInitializer mod_0_0_0::About::Initializer

# The wallpapers: the instruction, a picture chosen, then cancel (twice: the first tap of a speaking
# button on a touch build says what it does) back to the menu.
printf 'wait 8000\nclick 216 186\nwait 300\nclick 700 330\nwait 1500\nclick 700 330\nwait 2000\nquit\n' > "$out/script.txt"
"$program" --headless --module mod_0_0_0::Wallpapers::Initializer --script "$out/script.txt" \
  --trace "$out/wallpapers.trace" 2> "$out/stderr.txt"
loaded=$(sed -n 's/.* module-loaded \(.*\)$/\1/p' "$out/wallpapers.trace" | tr '\n' ' ')
[ "$loaded" = "mod_0_0_0::Wallpapers::Initializer mod_0_0_0::Initializer " ] ||
  { echo "wallpapers: loaded $loaded"; cat "$out/stderr.txt"; exit 1; }
echo "web screens: every one went back where it came from"
