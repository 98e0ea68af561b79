#!/usr/bin/env bash
# The real program, headless, on the main road: the title (waited out, and in a second run tapped
# away), the main menu, the first alarm-clock button, the level-1 intro and level 1 with its five
# exercises set by dragging the minute hand's tip, the end options and "another game" back to the
# menu; and a run with one wrong answer: the regret, the right time shown, the next exercise.
# Headless runs are repeatable, so the hours asked are found by replaying the road one exercise
# further each time.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/lib.sh"

# Writes a script: the road to level 1, then one drag and verify per hour given ("w" before an hour:
# set it an hour late), then TAIL.
road() {
  python3 - "$out" "$@" <<'PY'
import math, sys
out, steps = sys.argv[1], sys.argv[2:]
tail = []
if "--" in steps:
    i = steps.index("--"); steps, tail = steps[:i], steps[i + 1:]
cx, cy, r = 370, 232, 72          # the alarm clock's pivot and the tip's distance from it (stage)
def at(deg):
    a = math.radians(deg)
    return f"{cx + r * math.sin(a):.1f} {cy - r * math.cos(a):.1f}"
lines = ["wait 3000", f"shot {out}/title.png", "wait 5000", f"shot {out}/menu.png",
         "click 400 20", "wait 300", "move 110 351", "wait 200", "click 110 351",
         "wait 8000", f"shot {out}/intro.png", "wait 37000", f"shot {out}/level1.png"]
for step in steps:
    hour = int(step.lstrip("w")) % 12 + 1 if step.startswith("w") else int(step)
    lines += ["move " + at(0), "wait 100", "press " + at(0)]
    lines += ["move " + at(d) for d in range(10, 360 * hour, 10)]
    lines += ["move " + at(360 * hour + 2), "release " + at(360 * hour + 2), "wait 300",
              "click 304 547", "wait 25000"]
lines += [t.replace("+", " ") for t in tail] + ["quit"]
print("\n".join(lines))
PY
}

run() { # script trace
  rm -rf "$out/data"
  XDG_DATA_HOME="$out/data" "$program" --headless --script "$1" --trace "$2" --size 800x600 >"$out/stderr.txt" 2>&1
  grep -q " exit 0$" "$2" || { echo "$2 does not end with exit 0"; tail "$2"; exit 1; }
}

lastHour() { grep -o 'd2_21_src2[0-9]*\.mp3' "$1" | tail -1 | sed 's/d2_21_src2//; s/\.mp3//'; }

hours=()
for _ in 1 2 3 4 5; do
  road "${hours[@]}" > "$out/probe.txt"
  run "$out/probe.txt" "$out/probe-trace.txt"
  hours+=("$(lastHour "$out/probe-trace.txt")")
done
echo "hours asked: ${hours[*]}"

# The whole road, then "another game" on the end options.
road "${hours[@]}" -- wait+3000 "shot+$out/end.png" click+582+316 wait+2000 "shot+$out/back.png" > "$out/road.txt"
run "$out/road.txt" "$out/trace.txt"

# The modules and the main-channel and task sounds, in order, must hold this sequence.
steps=("module-loaded title::Initializer" "sound-start moduleTaskAudioChannel .*titlu.mp3"
       "module-loaded mod_0_0_0::Initializer" "sound-start ceasAudioChannel .*d2_zc.mp3"
       "sound-start buttonsAudioChannel .*d_1.mp3" "module-loaded mod_2_2_1::intro::Initializer"
       "sound-start moduleTaskAudioChannel .*d2_21_demo.mp3" "module-loaded mod_2_2_1::Initializer"
       "sound-start moduleTaskAudioChannel .*d2_21_src1.mp3")
for h in "${hours[@]}"; do
  steps+=("sound-start moduleTaskAudioChannel .*d2_21_src2$h.mp3" "sound-start mainAudioChannel .*d2_21_zc.mp3"
          "sound-start mainAudioChannel .*d2_21_cocos.mp3" "sound-start mainAudioChannel .*d2_21_c[123].mp3")
done
steps+=("sound-start mainAudioChannel .*zobo_song_short.mp3" "sound-start mainAudioChannel .*alege.mp3"
        "module-loaded mod_0_0_0::Initializer")
expect_in_order "$out/trace.txt" "${steps[@]}"
# Five different hours, and the level was not left before its end.
[ "$(printf '%s\n' "${hours[@]}" | sort -u | wc -l)" = 5 ] || { echo "the hours repeat: ${hours[*]}"; exit 1; }

# One wrong answer: the sigh and the regret, the right time, the next exercise.
road "w${hours[0]}" -- wait+1000 "shot+$out/next.png" > "$out/wrong.txt"
run "$out/wrong.txt" "$out/wrong-trace.txt"
expect_in_order "$out/wrong-trace.txt" "module-loaded mod_2_2_1::Initializer" \
  "sound-start moduleTaskAudioChannel .*d2_21_src2${hours[0]}.mp3" "sound-start ceasAudioChannel .*d2_11_oftat.mp3" \
  "sound-start mainAudioChannel .*d2_21_g[123].mp3" "sound-start mainAudioChannel .*raspunsul_corect.mp3" \
  "sound-start mainAudioChannel .*alt_exercitiu.mp3" "sound-start moduleTaskAudioChannel .*d2_21_src2${hours[1]}.mp3"
if grep -q "d2_21_zc.mp3" "$out/wrong-trace.txt"; then echo "a wrong answer rang the alarm"; exit 1; fi

# The title tapped away: the menu at once.
printf 'wait 1000\nclick 400 300\nwait 500\nquit\n' > "$out/tap.txt"
run "$out/tap.txt" "$out/tap-trace.txt"
menuAt=$(awk '/module-loaded mod_0_0_0::Initializer/ {print $1; exit}' "$out/tap-trace.txt")
[ -n "$menuAt" ] && [ "$menuAt" -le 1100 ] || { echo "a tap on the title did not open the menu at once"; cat "$out/tap-trace.txt"; exit 1; }

for shot in title menu intro level1 end back next; do
  colours=$(convert "$out/$shot.png" -format "%k" info:)
  [ "$colours" -gt 200 ] || { echo "$shot.png has only $colours colours"; exit 1; }
done
echo "main road played headless, shots and traces in $out"
