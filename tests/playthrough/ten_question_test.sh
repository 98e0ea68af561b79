#!/usr/bin/env bash
# The real program, headless: the main menu's test button opens the ten-question test; ten questions
# answered, the hands set by dragging the minute hand's tip or the time typed into the two fields, two
# of them wrong; the score written to the record, the rating, "another game" back to the menu, and a
# second start that reads the score back. Headless runs are repeatable, so the questions are found by
# replaying the test one question further each time (each question's set-up writes a debug line).
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/lib.sh"

# Writes a script: the menu, the test button, then one answer per question given as KIND:H:M (set or
# read; "!" before the kind: answer it wrong), then TAIL.
script() {
  python3 - "$out" "$@" <<'PY'
import math, sys
out, steps = sys.argv[1], sys.argv[2:]
tail = []
if "--" in steps:
    i = steps.index("--"); steps, tail = steps[:i], steps[i + 1:]
cx, cy, tip, r = 230, 262, 83.04, 110   # the clock's pivot, the tip's distance from it, the drag radius
def at(deg, radius=r):
    a = math.radians(deg)
    return f"{cx + radius * math.sin(a):.2f} {cy - radius * math.cos(a):.2f}"
lines = ["wait 1500", "click 400 20", "wait 300", "move 282 452", "wait 200", "click 282 452", "wait 25000"]
minute = 0.0                            # where the minute hand stands (degrees turned since 12:00)
for n, step in enumerate(steps):
    wrong = step.startswith("!")
    kind, h, m = step.lstrip("!").split(":")
    h, m = int(h), int(m)
    if wrong:
        h = h % 12 + 1
    if kind == "set":
        # The hour hand turns a twelfth of the minute hand: aim half a minute past the time asked.
        target = ((h % 12) * 30 + m / 2 + 0.25) * 12
        turn = (target - minute) % 4320
        lines += ["move " + at(minute, tip), "wait 100", "press " + at(minute, tip), "move " + at(minute)]
        lines += ["move " + at(minute + d) for d in range(10, int(turn), 10)]
        minute += turn
        lines += ["move " + at(minute), "release " + at(minute), "wait 300"]
    else:
        hour_text = ("0" + str(h)) if (h < 10 and n % 2) else str(h)
        for x, text in ((492, hour_text), (622, f"{m:02d}")):
            # A press on a box still reading "00" empties it.
            lines += [f"click {x} 178", f"type {text}"]
        lines += ["wait 300"]
    if n == 0:
        lines.append(f"shot {out}/first-answer.png")
    lines += ["click 304 547", "wait 1200", f"shot {out}/checked-{n + 1}.png", "wait 23800"]
lines += [t.replace("+", " ") for t in tail] + ["quit"]
print("\n".join(lines))
PY
}

run() { # script trace [stderr]
  XDG_DATA_HOME="$out/data" "$program" --headless --module mod_0_0_0::Initializer --script "$1" \
    --trace "$2" --size 1024x768 >"${3:-$out/stderr.txt}" 2>&1
  grep -q " exit 0$" "$2" || { echo "$2 does not end with exit 0"; tail "$2"; exit 1; }
}

# The question the last run stopped at, as KIND:H:M.
lastQuestion() {
  grep -o 'Test: question [0-9]* of 10, .*' "$1" | tail -1 |
    sed -E 's/.*set the hands to ([0-9]+):([0-9]+)/set:\1:\2/; s/.*read the hands at ([0-9]+):([0-9]+)/read:\1:\2/'
}

wrongAt=(4 7)
answers=()
for q in 1 2 3 4 5 6 7 8 9 10; do
  rm -rf "$out/data"
  script "${answers[@]}" > "$out/probe.txt"
  run "$out/probe.txt" "$out/probe-trace.txt" "$out/probe-stderr.txt"
  found=$(lastQuestion "$out/probe-stderr.txt")
  [ -n "$found" ] || { echo "question $q was not asked"; tail "$out/probe-stderr.txt"; exit 1; }
  if [[ " ${wrongAt[*]} " == *" $q "* ]]; then answers+=("!$found"); else answers+=("$found"); fi
done
echo "answers: ${answers[*]}"

# The whole test, then "another game" on the end options.
rm -rf "$out/data"
script "${answers[@]}" -- "shot+$out/end.png" click+582+316 wait+3000 "shot+$out/back.png" > "$out/road.txt"
run "$out/road.txt" "$out/trace.txt" "$out/stderr.txt"

expect_in_order() { # file pattern...
  local file=$1; shift
  python3 - "$file" "$@" <<'PY'
import re, sys
path, wanted = sys.argv[1], sys.argv[2:]
i = 0
for line in open(path):
    if i < len(wanted) and re.search(wanted[i], line): i += 1
if i < len(wanted):
    print(f"{path}: missing, in order, from: {wanted[i]}"); sys.exit(1)
PY
}
steps=("module-loaded mod_0_0_0::Initializer" "sound-start buttonsAudioChannel .*d_7.mp3"
       "module-loaded mod_3_1_1::Initializer" "sound-start moduleTaskAudioChannel .*d3_11_src.mp3")
checks=()
for i in "${!answers[@]}"; do
  a=${answers[$i]}
  kind=${a#!}; kind=${kind%%:*}
  [ "$kind" = set ] && task=1 || task=2
  steps+=("sound-start moduleTaskAudioChannel .*d3_11_src$task.mp3")
  if [[ $a == !* ]]; then
    steps+=("sound-start mainAudioChannel .*gresit_[0-9]*.mp3" "sound-start mainAudioChannel .*raspunsul_corect.mp3")
    checks+=("Test: question $((i + 1)) asks .*, wrong$")
  else
    # The tenth right answer is praised by the rating.
    [ "$i" -lt 9 ] && steps+=("sound-start mainAudioChannel .*/corect_[0-9]*.mp3")
    checks+=("Test: question $((i + 1)) asks .*, right$")
  fi
  [ "$i" -lt 9 ] && steps+=("sound-start mainAudioChannel .*alt_exercitiu.mp3")
done
# Eight right answers of ten: the middle rating, then the end song, the end options and the menu.
steps+=("sound-start mainAudioChannel .*d3_11_c2.mp3" "sound-start mainAudioChannel .*zobo_song_short.mp3"
        "sound-start mainAudioChannel .*alege.mp3" "module-loaded mod_0_0_0::Initializer")
expect_in_order "$out/trace.txt" "${steps[@]}"
expect_in_order "$out/stderr.txt" "${checks[@]}"
kinds=$(printf '%s\n' "${answers[@]}" | sed 's/^!//; s/:.*//' | sort -u | wc -l)
[ "$kinds" = 2 ] || echo "note: this run asked one kind of question only: ${answers[*]}"

# The score: 80 points in the record, read back by the menu of a second start.
grep -q '"punctaj": *80' "$out/data/ZoboTap - Tikolo/topPunctaj.json" ||
  { echo "the record does not hold 80 points"; find "$out/data" -type f; exit 1; }
printf 'wait 1500\nclick 400 20\nwait 300\nmove 282 452\nwait 200\nclick 282 452\nwait 3000\nshot %s/second-start.png\nquit\n' "$out" > "$out/again.txt"
run "$out/again.txt" "$out/again-trace.txt" "$out/again-stderr.txt"
grep -q '^80      punctaj!!!' "$out/again-stderr.txt" || { echo "the second start does not read 80 points"; cat "$out/again-stderr.txt"; exit 1; }

for shot in first-answer checked-1 checked-4 end back second-start; do
  colours=$(convert "$out/$shot.png" -format "%k" info:)
  [ "$colours" -gt 200 ] || { echo "$shot.png has only $colours colours"; exit 1; }
done
echo "ten-question test played headless, shots and traces in $out"
