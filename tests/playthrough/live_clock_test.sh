#!/usr/bin/env bash
# The real program, headless, with its local time set: from the main menu to the live clock, an alarm
# set a minute ahead (07:29 at 07:28:20), home and into the alarm clock's level 1, where the ring comes at
# 07:29:00 over the level and ends by itself; the level then goes on (one exercise set and verified).
# A second run opens the live clock in the evening, for its night scenery.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/lib.sh"

start=2026-12-26T07:28:10
ringAt=50000 # 07:29:00, in ms of the run

# The road to the level, the ring waited for, then TAIL.
road() {
  python3 - "$out" "$@" <<'PY'
import math, sys
out, tail = sys.argv[1], sys.argv[2:]
lines = ["wait 8000", "click 400 20", "wait 300",
         # the menu's alarm button opens the live clock; a tap ends its task
         "move 512 452", "wait 200", "click 512 452", "wait 2500", f"shot {out}/live_task.png",
         "click 400 20", "wait 500",
         # the hour and the minute typed over the fields' digits, then the alarm armed
         "click 600 183", "key BACKSPACE", "key BACKSPACE", "type 07",
         "click 712 183", "key BACKSPACE", "key BACKSPACE", "type 29", "wait 300",
         "click 656 334", "wait 500", f"shot {out}/live_armed.png",
         # home, and the first alarm-clock level through its intro, tapped away
         "click 220 548", "wait 2500", "move 110 351", "wait 200", "click 110 351", "wait 3000",
         "click 400 300", "wait 32500", f"shot {out}/ring.png", "wait 4000", f"shot {out}/after_ring.png"]
print("\n".join(lines + [t.replace("+", " ") for t in tail] + ["quit"]))
PY
}

run() { # script trace [local time]
  rm -rf "$out/data"
  XDG_DATA_HOME="$out/data" "$program" --headless --script "$1" --trace "$2" --size 800x600 \
    --local-time "${3:-$start}" >"$out/stderr.txt" 2>&1
  grep -q " exit 0$" "$2" || { echo "$2 does not end with exit 0"; tail "$2"; exit 1; }
  if grep -q "^Error" "$out/stderr.txt"; then echo "errors in the run:"; grep "^Error" "$out/stderr.txt"; exit 1; fi
}

# First the road alone, to hear which hour the level asks first (a headless run repeats itself).
road > "$out/probe.txt"
run "$out/probe.txt" "$out/probe-trace.txt"
hour=$(grep -o 'd2_21_src2[0-9]*\.mp3' "$out/probe-trace.txt" | head -1 | sed 's/d2_21_src2//; s/\.mp3//')
[ -n "$hour" ] || { echo "the level asked no hour"; exit 1; }

# Then the road with that hour set on the level's clock and verified after the ring.
drag=$(python3 - "$hour" <<'PY'
import math, sys
hour = int(sys.argv[1])
cx, cy, r = 370, 232, 72
def at(deg):
    a = math.radians(deg)
    return f"{cx + r * math.sin(a):.1f}+{cy - r * math.cos(a):.1f}"
steps = ["move+" + at(0), "wait+100", "press+" + at(0)] + ["move+" + at(d) for d in range(10, 360 * hour, 10)]
steps += ["move+" + at(360 * hour + 2), "release+" + at(360 * hour + 2), "wait+300", "click+304+547", "wait+8000"]
print(" ".join(steps))
PY
)
# shellcheck disable=SC2086
road $drag > "$out/road.txt"
run "$out/road.txt" "$out/trace.txt"

expect_in_order "$out/trace.txt" "module-loaded mod_0_0_0::Initializer" "module-loaded mod_5_1_1::Initializer" \
  "sound-start moduleTaskAudioChannel .*d5_11_src.mp3" "sound-start ceasAudioChannel .*d2_zc.mp3" \
  "module-loaded mod_0_0_0::Initializer" "module-loaded mod_2_2_1::intro::Initializer" \
  "module-loaded mod_2_2_1::Initializer" "sound-start ceasAudioChannel .*d2_21_zc.mp3" \
  "sound-end ceasAudioChannel .*d2_21_zc.mp3" "sound-start mainAudioChannel .*d2_21_zc.mp3" \
  "sound-start mainAudioChannel .*d2_21_c[123].mp3"
# The ring came at its minute, on the level's screen, once, and ended by itself.
ringStart=$(awk '/sound-start ceasAudioChannel .*d2_21_zc.mp3/ {print $1}' "$out/trace.txt")
levelAt=$(awk '/module-loaded mod_2_2_1::Initializer/ {print $1; exit}' "$out/trace.txt")
[ "$ringStart" = "$ringAt" ] || { echo "the ring started at ${ringStart:-never}, not at $ringAt ms"; exit 1; }
[ "$levelAt" -lt "$ringStart" ] || { echo "the ring came before the level"; exit 1; }
grep -q "The alarm rings: 7:29" "$out/stderr.txt" && grep -q "The alarm has rung" "$out/stderr.txt" ||
  { echo "the ring did not start and end"; exit 1; }

# The live clock in the evening, through the menu, for its night scenery.
printf 'wait 8000\nclick 400 20\nwait 300\nmove 512 452\nwait 200\nclick 512 452\nwait 2500\nclick 400 20\nwait 1000\nshot %s/live_night.png\nquit\n' \
  "$out" > "$out/night.txt"
run "$out/night.txt" "$out/night-trace.txt" 2026-12-26T21:45:20

for shot in live_task live_armed ring after_ring live_night; do
  colours=$(convert "$out/$shot.png" -format "%k" info:)
  [ "$colours" -gt 200 ] || { echo "$shot.png has only $colours colours"; exit 1; }
done
echo "live clock played headless, shots and traces in $out"
