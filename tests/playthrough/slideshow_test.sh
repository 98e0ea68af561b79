#!/usr/bin/env bash
# The real program, headless, on the slideshow about the clock: opened from the main menu, every page
# turning by itself at the end of its narration, the clock page's task, the clock animation and the
# closing words (twice), back to the clock page and page 27, a pause and a resume, back to a middle page,
# home from there and the slideshow opened again from its first page. A second run at full HD takes the
# first, a middle and the last page and the final picture.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/lib.sh"

# Stage points of the slideshow's buttons, the menu's slideshow button and the home slot.
PREV="470 548"; PAUSE="556 548"; NEXT="642 548"; CLOCK="676 210"; HOME="304 548"; MENU_BUTTON="397 452"

run() { # size script trace
  rm -rf "$out/data"
  XDG_DATA_HOME="$out/data" "$program" --headless --size "$1" --script "$2" --trace "$3" >"$out/stderr.txt" 2>&1
  grep -q " exit 0$" "$3" || { echo "$3 does not end with exit 0"; tail "$3"; exit 1; }
}
repeat() { for _ in $(seq "$1"); do printf '%s\n' "${@:2}"; done; }

# Every step of the whole visit.
{
  # The title, then the menu: a tap stops its greeting, and the slideshow's button is pressed.
  printf '%s\n' "wait 8000" "click 400 20" "wait 300" "move $MENU_BUTTON" "wait 200" "click $MENU_BUTTON" "wait 1500" \
    "shot $out/first-1024.png"
  # The pages turn by themselves; the clock page waits for the child.
  printf '%s\n' "wait 300000" "shot $out/last-1024.png"
  printf '%s\n' "click $CLOCK" "wait 1200" "shot $out/animation-1024.png" "wait 3000" "shot $out/final-1024.png" "wait 20000"
  printf '%s\n' "click $CLOCK" "wait 24000"
  printf '%s\n' "click $PREV" "wait 12000" "click $PREV" "wait 1500"
  printf '%s\n' "click $PAUSE" "wait 3000" "click $PAUSE" "wait 500"
  printf '%s\n' "click $NEXT" "wait 12000"
  repeat 14 "click $PREV" "wait 300"
  printf '%s\n' "wait 1500" "shot $out/middle-1024.png" "click $HOME" "wait 4000"
  printf '%s\n' "click 400 20" "wait 300" "move $MENU_BUTTON" "wait 200" "click $MENU_BUTTON" "wait 2000" "quit"
} > "$out/visit.txt"
run 1024x768 "$out/visit.txt" "$out/trace.txt"

python3 - "$out/trace.txt" <<'PY'
import re, sys
trace = sys.argv[1]
events = []
for line in open(trace):
    at, what = line.split(None, 1)
    events.append((int(at), what.strip()))
def fail(msg):
    print(f"{trace}: {msg}"); sys.exit(1)

def task(what):
    m = re.match(r"sound-(start|end) moduleTaskAudioChannel data/sound/(d4_\S+)\.mp3$", what)
    return (m.group(1), m.group(2)) if m else None

wanted = (["module-loaded mod_0_0_0::Initializer", "module-loaded mod_4_1_1::Initializer"]
          + [f"moduleTaskAudioChannel .*/d4_i{k}\\.mp3$" for k in range(1, 28)]
          + [r"moduleTaskAudioChannel .*/d4_src_i\.mp3$", r"soundFAudio .*/d4_i_c\.mp3$",
             r"soundFAudio .*/d4_i_c\.mp3$", r"moduleTaskAudioChannel .*/d4_src_i\.mp3$",
             r"moduleTaskAudioChannel .*/d4_i27\.mp3$", r"moduleTaskAudioChannel .*/d4_src_i\.mp3$",
             r"moduleTaskAudioChannel .*/d4_i14\.mp3$", "module-loaded mod_0_0_0::Initializer",
             "module-loaded mod_4_1_1::Initializer", r"moduleTaskAudioChannel .*/d4_i1\.mp3$"])
i = 0
for _, what in events:
    if i < len(wanted) and re.search(wanted[i], what) and (what.startswith("module") or "sound-start" in what):
        i += 1
if i < len(wanted):
    fail(f"missing, in order, from: {wanted[i]}")

# Each page's narration played whole, and the next began as it ended: the pages turned by themselves.
starts = {}
for at, what in events:
    t = task(what)
    if t and t[0] == "start" and t[1] not in starts:
        starts[t[1]] = at
ends = {}
for at, what in events:
    t = task(what)
    if t and t[0] == "end" and t[1] in starts and t[1] not in ends:
        ends[t[1]] = at
for k in range(1, 27):
    end, following = ends.get(f"d4_i{k}"), starts.get(f"d4_i{k + 1}")
    if end is None or following is None or not 0 <= following - end <= 40:
        fail(f"page {k} did not hand over to page {k + 1} at the end of its narration ({end}, {following})")
    if end - starts[f"d4_i{k}"] < 1500:
        fail(f"page {k}'s narration was cut short")

# One narration at a time on the task's channel, and nothing of the slideshow while the menu is on.
playing = set()
in_menu = False
for at, what in events:
    if what.startswith("module-loaded"):
        in_menu = "mod_0_0_0" in what
    t = task(what)
    if not t:
        continue
    if t[0] == "start":
        if in_menu:
            fail(f"{t[1]} spoke at {at} on the menu")
        playing.add(t[1])
        if len(playing) > 1:
            fail(f"two narrations at {at}: {sorted(playing)}")
    else:
        playing.discard(t[1])

# The pause held page 27's narration for its three seconds, silent, and play let it go on.
task_events = [(at, task(what)) for at, what in events if task(what)]
held = any(a == ("end", "d4_i27") and b == ("start", "d4_i27") and 2900 <= t1 - t0 <= 3100
           for (t0, a), (t1, b) in zip(task_events, task_events[1:]))
if not held:
    fail("no three-second pause of page 27's narration followed by its going on")
PY

# The first, a middle and the last page, and the final picture, at full HD.
{
  printf '%s\n' "wait 1500" "shot $out/first-1920.png"
  repeat 13 "click $NEXT" "wait 300"
  printf '%s\n' "wait 1500" "shot $out/middle-1920.png"
  repeat 14 "click $NEXT" "wait 300"
  printf '%s\n' "wait 1500" "shot $out/last-1920.png" "wait 12000" "click $CLOCK" "wait 4500" "shot $out/final-1920.png" "quit"
} > "$out/shots.txt"
XDG_DATA_HOME="$out/data" "$program" --headless --size 1920x1080 --module mod_4_1_1::Initializer \
  --script "$out/shots.txt" --trace "$out/shots-trace.txt" >"$out/stderr.txt" 2>&1
grep -q " exit 0$" "$out/shots-trace.txt" || { echo "the full-HD run did not end with exit 0"; exit 1; }
grep -q "soundFAudio .*d4_i_c.mp3" "$out/shots-trace.txt" || { echo "the full-HD run did not reach the final picture"; exit 1; }

for shot in first middle last final; do
  for size in 1024 1920; do
    colours=$(convert "$out/$shot-$size.png" -format "%k" info:)
    [ "$colours" -gt 200 ] || { echo "$shot-$size.png has only $colours colours"; exit 1; }
  done
done
echo "slideshow played headless, shots and traces in $out"
