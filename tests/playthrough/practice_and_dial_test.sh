#!/usr/bin/env bash
# The real program, headless, from the main menu into the two free-practice clocks and the broken dial.
# practice: a few times set by dragging the minute hand's tip and let go over it, each spoken hour first,
# then minutes, and home to the menu. dial: the dial repaired right (ring, praise, the end options,
# another game), a wrong repair (sigh, regret, the numerals shown home), and a time-out.
# Headless runs are repeatable, so the dial's starting arrangement is found by probe runs: each swaps
# four pairs of numerals and verifies, and the check sounds tell which clip then showed its own numeral.
set -euo pipefail
program=$1
what=$2
out=$3
source "$(dirname "$0")/lib.sh"

run() { # script trace
  rm -rf "$out/data"
  XDG_DATA_HOME="$out/data" "$program" --headless --script "$1" --trace "$2" --size 800x600 >"$out/stderr.txt" 2>&1
  grep -q " exit 0$" "$2" || { echo "$2 does not end with exit 0"; tail "$2"; exit 1; }
}

# The title waited out, the menu's task tapped away, then the activity button at X Y.
menu_to() { # x y shot-prefix
  printf '%s\n' "wait 3000" "wait 5000" "shot $out/$3-menu.png" "click 400 20" "wait 300" "move $1 $2" "wait 200" \
    "click $1 $2" "wait 2000"
}

practice() { # name button-x button-y pointer-angles...
  local name=$1 bx=$2 by=$3; shift 3
  {
    menu_to "$bx" "$by" "$name"
    python3 - "$out" "$name" "$@" <<'PY'
import math, sys
out, name, angles = sys.argv[1], sys.argv[2], [float(a) for a in sys.argv[3:]]
cx, cy, r = 360, 246, 85.5   # the practice clock's pivot and its tip's distance from it (stage)
def at(deg):
    a = math.radians(deg)
    return f"{cx + r * math.sin(a):.1f} {cy - r * math.cos(a):.1f}"
lines = ["click 700 150", "wait 500", f"shot {out}/{name}-start.png"]
position = 0.0
for target in angles:
    lines += ["move " + at(position), "wait 100", "press " + at(position)]
    d = position + 10
    while d < target:
        lines.append("move " + at(d)); d += 10
    lines += ["move " + at(target), "release " + at(target), "wait 300", f"shot {out}/{name}-{int(target)}.png",
              "wait 6000"]
    position = target
lines += ["click 220 548", "wait 3000", f"shot {out}/{name}-back.png", "quit"]
print("\n".join(lines))
PY
  } > "$out/$name.txt"
  run "$out/$name.txt" "$out/$name-trace.txt"
}

if [ "$what" = practice ]; then
  # Five past three, a quarter to eight, twenty past eleven.
  practice free 167 452 1112 2792 4082
  expect_in_order "$out/free-trace.txt" "module-loaded mod_0_0_0::Initializer" "module-loaded mod_1_1_1::Initializer" \
    "sound-start moduleTaskAudioChannel .*d1_11_src.mp3" \
    "sound-start moduleTaskAudioChannel .*d1_11_o3.mp3" "sound-start moduleTaskAudioChannel .*d1_11_m5.mp3" \
    "sound-start moduleTaskAudioChannel .*d1_11_o7.mp3" "sound-start moduleTaskAudioChannel .*d1_11_m45.mp3" \
    "sound-start moduleTaskAudioChannel .*d1_11_o11.mp3" "sound-start moduleTaskAudioChannel .*d1_11_m20.mp3" \
    "module-loaded mod_0_0_0::Initializer"
  # The snapping clock: the pointer a little short of a mark on the right half, a little past one on the
  # left, so the hand stands on the mark nearest to it: a quarter past two, twenty-five to six.
  practice five 570 352 800 2000
  expect_in_order "$out/five-trace.txt" "module-loaded mod_1_1_2::Initializer" \
    "sound-start moduleTaskAudioChannel .*d1_12_src.mp3" \
    "sound-start moduleTaskAudioChannel .*d1_11_o2.mp3" "sound-start moduleTaskAudioChannel .*d1_11_m15.mp3" \
    "sound-start moduleTaskAudioChannel .*d1_11_o5.mp3" "sound-start moduleTaskAudioChannel .*d1_11_m35.mp3" \
    "module-loaded mod_0_0_0::Initializer"
  for shot in free-start free-1112 five-2000 free-back; do
    colours=$(convert "$out/$shot.png" -format "%k" info:)
    [ "$colours" -gt 200 ] || { echo "$shot.png has only $colours colours"; exit 1; }
  done
  echo "free practice played headless, shots and traces in $out"
  exit 0
fi

# --- the broken dial ---
# Writes a script: the road to the dial, the swaps given as "i:j" (numeral clips in the order 1, 2, 4,
# 5, 7, 8, 10, 11, from 0), then the steps of TAIL ("+" for a space).
dial() {
  python3 - "$out" "$@" <<'PY'
import math, sys
out, steps = sys.argv[1], sys.argv[2:]
tail = []
if "--" in steps:
    i = steps.index("--"); steps, tail = steps[:i], steps[i + 1:]
cx, cy, ring = 290, 262, 170 * 0.74   # the dial's centre and the ring the numerals stand on (stage)
numerals = [1, 2, 4, 5, 7, 8, 10, 11]
def at(i):
    a = math.radians(numerals[i] * 30)
    return cx + ring * math.sin(a), cy - ring * math.cos(a)
lines = ["wait 3000", "wait 5000", "click 400 20", "wait 300", "move 455 352", "wait 200", "click 455 352",
         "wait 2000", "click 700 150", "wait 500", f"shot {out}/dial-start.png"]
for step in steps:
    i, j = (int(v) for v in step.split(":"))
    (x0, y0), (x1, y1) = at(i), at(j)
    lines += [f"move {x0:.1f} {y0:.1f}", "wait 100", f"press {x0:.1f} {y0:.1f}"]
    lines += [f"move {x0 + (x1 - x0) * k / 6:.1f} {y0 + (y1 - y0) * k / 6:.1f}" for k in range(1, 7)]
    lines += [f"release {x1:.1f} {y1:.1f}", "wait 900"]
lines += [t.replace("+", " ") for t in tail] + ["quit"]
print("\n".join(lines))
PY
}
verify="click+304+548"

# Seven probes, four disjoint pairs each, meet every pair of clips once.
probes=("0:1 2:3 4:5 6:7" "0:2 1:3 4:6 5:7" "0:3 1:2 4:7 5:6" "0:4 1:5 2:6 3:7" "0:5 1:4 2:7 3:6"
        "0:6 1:7 2:4 3:5" "0:7 1:6 2:5 3:4")
for p in "${!probes[@]}"; do
  # shellcheck disable=SC2086
  dial ${probes[$p]} -- "$verify" wait+12000 > "$out/probe$p.txt"
  run "$out/probe$p.txt" "$out/probe$p-trace.txt"
done
# After swapping i and k, clip i is right exactly when clip k showed numeral i's: what each clip showed.
swaps=$(python3 - "$out" "${probes[@]}" <<'PY'
import re, sys
out, probes = sys.argv[1], sys.argv[2:]
shows = {}
for p, pairs in enumerate(probes):
    checks = [m.group(1) for m in re.finditer(r"sound-start \S+ \S*check_(right|wrong)\.mp3", open(f"{out}/probe{p}-trace.txt").read())]
    if len(checks) < 8: sys.exit(f"probe {p}: {len(checks)} checks")
    for pair in pairs.split():
        i, k = (int(v) for v in pair.split(":"))
        if checks[i] == "right": shows[k] = i   # clip k showed the numeral that belongs on place i
        if checks[k] == "right": shows[i] = k
if sorted(shows) != list(range(8)) or sorted(shows.values()) != list(range(8)):
    sys.exit(f"the probes did not tell the arrangement: {shows}")
# Put each place right in turn: drag the clip that shows place i's numeral onto clip i.
where = dict(shows)  # clip -> place whose numeral it shows
moves = []
for i in range(8):
    if where[i] == i: continue
    j = next(c for c, place in where.items() if place == i)
    moves.append(f"{j}:{i}")
    where[i], where[j] = where[j], where[i]
print(" ".join(moves))
PY
)
echo "repair: $swaps"

# Repaired right: the ring, the praise, the end options, then another game.
# shellcheck disable=SC2086
dial $swaps -- "shot+$out/dial-repaired.png" "$verify" wait+4000 "shot+$out/dial-checked.png" wait+20000 \
  "shot+$out/dial-end.png" click+582+316 wait+3000 "shot+$out/dial-back.png" > "$out/right.txt"
run "$out/right.txt" "$out/right-trace.txt"
right=()
for _ in 1 2 3 4 5 6 7 8; do right+=("sound-start mainAudioChannel .*check_right.mp3"); done
expect_in_order "$out/right-trace.txt" "module-loaded mod_0_0_0::Initializer" "module-loaded mod_2_1_1::Initializer" \
  "sound-start moduleTaskAudioChannel .*d2_11_src.mp3" "${right[@]}" "sound-start mainAudioChannel .*d2_21_zc.mp3" \
  "sound-start mainAudioChannel .*d2_11_c[123].mp3" "sound-start mainAudioChannel .*alege.mp3" \
  "module-loaded mod_0_0_0::Initializer"
if grep -q "check_wrong.mp3\|d2_11_oftat.mp3" "$out/right-trace.txt"; then echo "the repaired dial was found wrong"; exit 1; fi

# One swap only: wrong; the sigh, the regret, the numerals shown in their places, the end options.
first=${swaps%% *}
dial "$first" -- "$verify" wait+14000 "shot+$out/dial-shown.png" wait+12000 click+582+316 wait+3000 > "$out/wrong.txt"
run "$out/wrong.txt" "$out/wrong-trace.txt"
expect_in_order "$out/wrong-trace.txt" "module-loaded mod_2_1_1::Initializer" "sound-start mainAudioChannel .*check_wrong.mp3" \
  "sound-start mainAudioChannel .*d2_11_oftat.mp3" "sound-start mainAudioChannel .*aparitie2.mp3" \
  "sound-start mainAudioChannel .*alege.mp3" "module-loaded mod_0_0_0::Initializer"
if grep -q "d2_21_zc.mp3" "$out/wrong-trace.txt"; then echo "a wrong dial rang"; exit 1; fi

# Nothing done: the time runs out, the answer is shown, the end options.
dial -- wait+75000 "shot+$out/dial-timeout.png" wait+10000 click+582+316 wait+3000 > "$out/timeout.txt"
run "$out/timeout.txt" "$out/timeout-trace.txt"
expect_in_order "$out/timeout-trace.txt" "module-loaded mod_2_1_1::Initializer" "sound-start mainAudioChannel .*timp_expirat" \
  "sound-start mainAudioChannel .*aparitie2.mp3" "sound-start mainAudioChannel .*alege.mp3" \
  "module-loaded mod_0_0_0::Initializer"
if grep -q "check_right.mp3\|check_wrong.mp3" "$out/timeout-trace.txt"; then echo "a time-out verified"; exit 1; fi

for shot in dial-start dial-repaired dial-checked dial-end dial-shown dial-timeout; do
  colours=$(convert "$out/$shot.png" -format "%k" info:)
  [ "$colours" -gt 200 ] || { echo "$shot.png has only $colours colours"; exit 1; }
done
echo "broken dial played headless, shots and traces in $out"
