#!/usr/bin/env bash
# The real program, headless, on the reward side's screens: the keep-or-reset question answered yes and
# no, each going on to the main menu; the diploma with a domain still without a coin and with a coin in
# every domain, its name typed and the page printed (a stand-in for lp keeps the PDF, which pdftoppm
# turns into a picture); the logo intro played and skipped; a game opened by the game-start emoticon
# choice; and no screen change tells of a companion that is missing.
set -euo pipefail
real_program=$1
test_program=$2
out=$3
program=$real_program
source "$(dirname "$0")/lib.sh"

run() { # name module step...
  run_module "$@"
  local name=$1
  if grep -q "no companion class is registered" "$out/$name-stderr.txt"; then
    echo "$name: a companion is missing"; grep "no companion" "$out/$name-stderr.txt" | head -3; exit 1
  fi
}

# The trace has no event matching the pattern.
expect_none() { # trace pattern
  if grep -qE "$2" "$1"; then echo "$1: unexpected $2"; grep -E "$2" "$1" | head -3; exit 1; fi
}

MENU=mod_0_0_0::Initializer
# A touch build: the first tap on a button says its word, the second acts.
tap2() { echo "move+$1+$2" wait+100 "click+$1+$2" wait+500 "click+$1+$2" move+795+5; }

# The question: yes and no each lead on to the main menu once the question has been heard.
HISTORY=playingHistoryLoader::Initializer
run history-yes $HISTORY wait+2000 "shot+$out/history-question.png" wait+9000 $(tap2 400 300) wait+1000
expect_in_order "$out/history-yes.txt" "module-loaded $HISTORY" \
  "sound-end moduleTaskAudioChannel .*playingHistoryLoader/intrebare.mp3" "sound-start buttonsAudioChannel .*common/da.mp3" \
  "module-loaded $MENU"
run history-no $HISTORY wait+11000 $(tap2 570 300) wait+1000
expect_in_order "$out/history-no.txt" "module-loaded $HISTORY" "sound-start buttonsAudioChannel .*common/nu.mp3" \
  "module-loaded $MENU"
# A tap while the question is spoken only stops it; the answer comes after.
run history-early $HISTORY wait+1000 click+700+100 wait+300 $(tap2 400 300) wait+1000
expect_in_order "$out/history-early.txt" "sound-end moduleTaskAudioChannel .*intrebare.mp3" "module-loaded $MENU"

# The diploma, reached by --module in a fresh run: no coins, no name entry, no print.
DIPLOMA=mod_0_0_0::RewardModule::Initializer
run diploma-empty $DIPLOMA wait+1000 "shot+$out/diploma-empty.png" wait+12000
expect_in_order "$out/diploma-empty.txt" "module-loaded $DIPLOMA" "sound-start moduleTaskAudioChannel .*/d_intro.mp3" \
  "sound-start moduleTaskAudioChannel .*/d_nu.mp3"
expect_none "$out/diploma-empty.txt" "d_da.mp3"

# A stand-in for the print command: it keeps the PDF it is handed.
mkdir -p "$out/bin"
cat > "$out/bin/lp" <<LP
#!/usr/bin/env bash
cp "\${@: -1}" "$out/printed.pdf"
echo "request id is fake-1 (1 file(s))"
LP
chmod +x "$out/bin/lp"
export PATH="$out/bin:$PATH"

# The logo intro: played to its end it stops on the finished logo; a click while the balls are still
# falling skips straight to that same picture, and a second click changes nothing.
LOGO=logoIntro::Initializer
run logo-played $LOGO wait+2500 "shot+$out/logo-falling.png" wait+7500 "shot+$out/logo-end.png"
run logo-skipped $LOGO wait+1000 click+400+300 wait+500 "shot+$out/logo-skipped.png" click+400+300 wait+9000 \
  "shot+$out/logo-skipped-later.png"
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
if command -v compare >/dev/null; then
  same "$out/logo-end.png" "$out/logo-skipped.png" || { echo "logo: the skip does not end where the intro ends"; exit 1; }
  same "$out/logo-skipped.png" "$out/logo-skipped-later.png" || { echo "logo: the end moved after a skip"; exit 1; }
  ! same "$out/logo-falling.png" "$out/logo-end.png" || { echo "logo: nothing happened before the end"; exit 1; }
fi

program=$test_program
# Domain 4 without a coin: the print slot stays off, so a press on it prints nothing, and typing writes
# no name.
rm -f "$out/printed.pdf"
run diploma-some playthrough::SomeCoins wait+14000 click+400+200 "type+Ana" wait+300 "shot+$out/diploma-some.png" \
  $(tap2 216 548) wait+2000
expect_in_order "$out/diploma-some.txt" "module-loaded $DIPLOMA" "sound-start moduleTaskAudioChannel .*/d_nu.mp3"
[ ! -e "$out/printed.pdf" ] || { echo "diploma-some: a diploma was printed without every coin"; exit 1; }

# A coin in every domain: the name typed (control characters and a name past its length are refused),
# then the print slot hands the page to lp as a PDF.
run diploma-all playthrough::AllCoins wait+16000 click+400+200 "type+Ștefănița Țurcanu-Bîrsan" "type+ foarte lung de tot" \
  wait+300 "shot+$out/diploma-all.png" $(tap2 216 548) wait+3000
expect_in_order "$out/diploma-all.txt" "module-loaded $DIPLOMA" "sound-start moduleTaskAudioChannel .*/d_da.mp3"
[ -s "$out/printed.pdf" ] || { echo "diploma-all: nothing was printed"; tail "$out/diploma-all-stderr.txt"; exit 1; }
if command -v pdftoppm >/dev/null; then
  pdftoppm -png -r 40 -singlefile "$out/printed.pdf" "$out/printed"
  [ -s "$out/printed.png" ] || { echo "diploma-all: the printed PDF holds no page"; exit 1; }
fi

# A game with the game-start emoticon choice switched on: the invitation, a tap that stops it, the
# third emoticon picked (said, then chosen), its flight and magic, and then the game's own task.
run emoticons playthrough::EmoticonsOn wait+1000 "shot+$out/emoticons.png" click+700+100 wait+300 $(tap2 470 380) \
  wait+300 "shot+$out/emoticon-flying.png" wait+7000 "shot+$out/emoticons-then-game.png"
expect_in_order "$out/emoticons.txt" "module-loaded mod_2_2_1::Initializer" "sound-start mainAudioChannel .*/c_initex.mp3" \
  "sound-start buttonsAudioChannel .*/c_e3.mp3" "sound-start mainAudioChannel .*/aparitie.mp3" \
  "sound-start mainAudioChannel .*/magic.mp3" "sound-end mainAudioChannel .*/magic.mp3" \
  "sound-start moduleTaskAudioChannel .*/d2_21_src1.mp3"

echo "reward side: every screen played"
