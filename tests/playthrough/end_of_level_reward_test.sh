#!/usr/bin/env bash
# The real program, headless, with both emoticon sequences switched on and progress kept in files as a
# desktop build keeps it: the feeling picked before the alarm clock's first level, the level's five
# exercises set right, then at its end the feeling picked again, Zobo's answer, the mark, a cartoon
# chosen as the reward and, after a tap, Zobo's end options; the marks file then counts that one cartoon.
# Headless runs are repeatable, so the hours asked are found by replaying the road one exercise further
# each time.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/lib.sh"
progress="Korvalo/ZoboTap - Tikolo"

# A touch build: the first tap on a button says its word, the second acts.
# A touch build's first tap on a button says its word and the second acts; elsewhere the first acts
# (and a second would already land on what the choice opened).
taps=${3:-2}
tap2() {
  printf '%s\n' "move $1 $2" "wait 100" "click $1 $2" "wait 500"
  [ "$taps" = 2 ] && printf '%s\n' "click $1 $2"
  printf '%s\n' "move 795 5"
}

# The script: the game-start feeling (the intro cut short, then the third face), the task heard, one drag
# of the minute hand's tip and a verify per hour given, then TAIL.
road() {
  {
    printf '%s\n' "wait 1000" "shot $out/start-feeling.png" "click 700 100" "wait 300"
    tap2 470 380
    printf '%s\n' "wait 20000"
    python3 - "$@" <<'PY'
import math, sys
cx, cy, r = 370, 232, 72          # the alarm clock's pivot and the tip's distance from it (stage)
def at(deg):
    a = math.radians(deg)
    return f"{cx + r * math.sin(a):.1f} {cy - r * math.cos(a):.1f}"
for hour in (int(h) for h in sys.argv[1:] if h != "--"):
    print("move " + at(0)); print("wait 100"); print("press " + at(0))
    for d in range(10, 360 * hour, 10): print("move " + at(d))
    print("move " + at(360 * hour + 2)); print("release " + at(360 * hour + 2))
    print("wait 300"); print("click 304 547"); print("wait 25000")
PY
  } > "$out/road-script.txt"
}

run() { # script trace data
  rm -rf "$3"
  XDG_DATA_HOME="$3" "$program" --headless --size 800x600 --module playthrough::BothEmoticonsOn \
    --script "$1" --trace "$2" >"$out/stderr.txt" 2>&1 || { echo "exit status $?"; tail "$out/stderr.txt"; exit 1; }
  grep -q " exit 0$" "$2" || { echo "$2 does not end with exit 0"; tail "$2"; exit 1; }
}

lastHour() { grep -o 'd2_21_src2[0-9]*\.mp3' "$1" | tail -1 | sed 's/d2_21_src2//; s/\.mp3//'; }

hours=()
for _ in 1 2 3 4 5; do
  road "${hours[@]}"
  echo quit >> "$out/road-script.txt"
  run "$out/road-script.txt" "$out/probe.txt" "$out/data-probe"
  hours+=("$(lastHour "$out/probe.txt")")
done
echo "hours asked: ${hours[*]}"

# The whole level, then the end: the intro cut short, the happy face, the answer and the mark, the
# reward types' intro cut short, the cartoon, a tap, and the end options.
road "${hours[@]}"
{
  printf '%s\n' "wait 1000" "shot $out/end-feeling.png" "click 700 100" "wait 300"
  tap2 230 380
  printf '%s\n' "wait 300" "shot $out/end-feeling-flying.png" "wait 12000" "shot $out/reward-types.png" \
    "click 700 100" "wait 300"
  tap2 570 380
  printf '%s\n' "wait 3000" "shot $out/reward-cartoon.png" "wait 4000" "click 400 300" "wait 4000" \
    "shot $out/end-options.png" quit
} >> "$out/road-script.txt"
run "$out/road-script.txt" "$out/trace.txt" "$out/data"

steps=("module-loaded mod_2_2_1::Initializer" "sound-start mainAudioChannel .*/c_initex.mp3"
       "sound-start mainAudioChannel .*/magic.mp3" "sound-start moduleTaskAudioChannel .*/d2_21_src1.mp3")
for h in "${hours[@]}"; do
  steps+=("sound-start moduleTaskAudioChannel .*d2_21_src2$h.mp3" "sound-start mainAudioChannel .*d2_21_c[123].mp3")
done
# The third face at the start (surprised), the first at the end (happy): Zobo answers from both.
steps+=("sound-start mainAudioChannel .*/c_finex.mp3" "sound-start buttonsAudioChannel .*/c_e1.mp3"
        "sound-start mainAudioChannel .*/aparitie.mp3" "sound-start mainAudioChannel .*/magic.mp3"
        "sound-start mainAudioChannel .*/C_sb[1-4].mp3" "sound-end mainAudioChannel .*/C_sb[1-4].mp3"
        "sound-start mainAudioChannel .*/c_mr1[1-4].mp3" "sound-start buttonsAudioChannel .*/c_rec3.mp3"
        "sound-start backAudioChannel .*/snd[0-9]*_1.mp3" "sound-start mainAudioChannel .*/c_rec_a[0-9]*.mp3"
        "sound-start mainAudioChannel .*/alege.mp3")
expect_in_order "$out/trace.txt" "${steps[@]}"
if grep -q "d2_21_g[123].mp3" "$out/trace.txt"; then echo "an exercise was answered wrong"; exit 1; fi

# The marks file counts exactly one reward: the cartoon whose loop was heard.
n=$(grep -o 'backAudioChannel .*/snd[0-9]*_1.mp3' "$out/trace.txt" | head -1 | sed 's/.*snd//; s/_1.mp3//')
[ "$n" = 2 ] && n=$(grep -o 'c_rec_a[0-9]*' "$out/trace.txt" | head -1 | sed 's/c_rec_a//')
python3 - "$out/data/$progress/marks_rewards.txt" "$n" <<'PY'
import json, sys
marks, n = json.load(open(sys.argv[1])), int(sys.argv[2])
expected = [1 if i == n else 0 for i in range(1, 11)]
if marks.get("collectedRewards_3") != expected:
    sys.exit(f"marks_rewards.txt: collectedRewards_3 is {marks.get('collectedRewards_3')}, not {expected}")
for other in ("collectedRewards_1", "collectedRewards_2"):
    if other in marks: sys.exit(f"marks_rewards.txt: {other} was counted too")
PY

for shot in start-feeling end-feeling reward-types reward-cartoon end-options; do
  colours=$(convert "$out/$shot.png" -format "%k" info:)
  [ "$colours" -gt 50 ] || { echo "$shot.png has only $colours colours"; exit 1; }
done
echo "end of level reward played headless, shots and traces in $out"
