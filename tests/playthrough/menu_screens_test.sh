#!/usr/bin/env bash
# The real program, headless, on the main menu's own screens: the song back to the menu by itself; the
# exit question answered no, then yes, the farewell page's button closing the game with exit status 0 and
# the score record whole on disk; the about screen and back; the general help's six pages and its index;
# the information pages read to the end, replayed and left by home.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/lib.sh"

run() { run_module "$@"; }

MENU=mod_0_0_0::Initializer
# Taps that stop the menu's welcome, then press a place and take the pointer off it.
welcome=(wait+1500 click+600+20 wait+300)
tap() { echo "move+$1+$2" wait+100 "click+$1+$2" move+795+5; }

# The song, left alone, gives way to the menu when it ends.
run song $MENU "${welcome[@]}" $(tap 716 262) wait+3000 "shot+$out/song.png" wait+56000
expect_in_order "$out/song.txt" "module-loaded mod_0_0_0::ZoboSong::Initializer" \
  "sound-start moduleTaskAudioChannel .*common/ZoboSong.mp3" "sound-end moduleTaskAudioChannel .*common/ZoboSong.mp3" \
  "module-loaded $MENU"

# Exit: no leads back to the menu.
run exit-no $MENU "${welcome[@]}" $(tap 304 548) wait+1000 "shot+$out/exit.png" click+700+100 wait+300 $(tap 560 300) wait+500
expect_in_order "$out/exit-no.txt" "module-loaded mod_0_0_0::ExitModule::Initializer" \
  "sound-start moduleTaskAudioChannel .*common/mesaj_iesire.mp3" "sound-start buttonsAudioChannel .*common/nu.mp3" \
  "module-loaded $MENU"

# Exit: yes, the goodbye, and the farewell page's button closes the game.
run exit-yes $MENU "${welcome[@]}" $(tap 304 548) wait+1000 click+700+100 wait+300 $(tap 400 300) wait+500 \
  "shot+$out/farewell.png" wait+5000 $(tap 480 300) wait+2000
expect_in_order "$out/exit-yes.txt" "module-loaded mod_0_0_0::ExitModule::Initializer" \
  "sound-start buttonsAudioChannel .*common/da.mp3" "sound-start moduleTaskAudioChannel .*common/mesaj_despartire.mp3" \
  "sound-end moduleTaskAudioChannel .*common/mesaj_despartire.mp3" "exit 0"
if grep -q "module-loaded" <(sed -n '/mesaj_despartire/,$p' "$out/exit-yes.txt"); then
  echo "the farewell page led somewhere else"; exit 1
fi
python3 - "$out/data-exit-yes" <<'PY'
import glob, json, sys
files = glob.glob(sys.argv[1] + "/*/topPunctaj*")
assert files, "no score record on disk"
record = json.load(open(files[0]))
assert isinstance(record.get("punctaj"), (int, float)), f"the score record is not whole: {record}"
PY

# About: the logos, then back to the menu.
run about $MENU "${welcome[@]}" $(tap 220 548) wait+3000 "shot+$out/about.png" $(tap 52 548) wait+500
expect_in_order "$out/about.txt" "module-loaded mod_0_0_0::About::Initializer" "module-loaded $MENU"

# The general help: each index button opens its page, back returns to the index, back on it to the menu.
steps=(wait+1500 "shot+$out/help-index.png")
pages=("210 190" "400 190" "590 190" "210 340" "400 340" "590 340")
for n in 1 2 3 4 5 6; do
  steps+=($(tap ${pages[$((n - 1))]}) wait+400 "shot+$out/help-$n.png" $(tap 52 548) wait+400 "shot+$out/help-index-$n.png")
done
steps+=($(tap 52 548) wait+500)
run help mod_0_0_0::GeneralHelp::Initializer "${steps[@]}"
expect_in_order "$out/help.txt" "module-loaded mod_0_0_0::GeneralHelp::Initializer" "module-loaded $MENU"
python3 - "$out" <<'PY'
import hashlib, sys
out = sys.argv[1]
digest = lambda name: hashlib.md5(open(f"{out}/{name}.png", "rb").read()).hexdigest()
index = digest("help-index")
pages = [digest(f"help-{n}") for n in range(1, 7)]
assert len(set(pages)) == 6 and index not in pages, "the six help pages are not six different pictures"
for n in range(1, 7):
    assert digest(f"help-index-{n}") == index, f"back from page {n} does not show the index"
PY

# The information pages: read to the end, replayed from the first, left by home.
run info mod_0_0_0::Verdino::Initializer wait+2000 "shot+$out/info-1.png" wait+8000 "shot+$out/info-2.png" \
  wait+20000 "shot+$out/info-5.png" $(tap 136 548) wait+1500 "shot+$out/info-again.png" $(tap 52 548) wait+500
steps=("module-loaded mod_0_0_0::Verdino::Initializer")
for n in 1 2 3 4 5; do steps+=("sound-start mainAudioChannel .*d_eco_$n.mp3" "sound-end mainAudioChannel .*d_eco_$n.mp3"); done
steps+=("sound-start mainAudioChannel .*d_eco_1.mp3" "module-loaded $MENU")
expect_in_order "$out/info.txt" "${steps[@]}"
cmp -s "$out/info-1.png" "$out/info-2.png" && { echo "the information page did not turn"; exit 1; }

for shot in song exit farewell about help-index help-1 info-1 info-5; do
  colours=$(convert "$out/$shot.png" -format "%k" info:)
  [ "$colours" -gt 200 ] || { echo "$shot.png has only $colours colours"; exit 1; }
done
echo "the main menu's screens played headless, shots and traces in $out"
