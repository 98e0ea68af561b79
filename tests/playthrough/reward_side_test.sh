#!/usr/bin/env bash
# The real program, headless, on the reward side's screens: the keep-or-reset question answered yes and
# no, each going on to the main menu; and no screen change tells of a companion that is missing.
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
export XDG_RUNTIME_DIR="$out/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
rm -f "$out"/*.png "$out"/*.txt

# A run: the script's steps (one per argument, "+" for a blank) and the module it starts on.
run() { # name module step...
  local name=$1 module=$2; shift 2
  printf '%s\n' "${@//+/ }" quit > "$out/$name-script.txt"
  rm -rf "$out/data-$name"
  XDG_DATA_HOME="$out/data-$name" "$program" --headless --size 800x600 --module "$module" \
    --script "$out/$name-script.txt" --trace "$out/$name.txt" >"$out/$name-stderr.txt" 2>&1 \
    || { echo "$name: exit status $?"; tail "$out/$name-stderr.txt"; exit 1; }
  tail -1 "$out/$name.txt" | grep -q " exit 0$" || { echo "$name: the trace does not end with exit 0"; tail "$out/$name.txt"; exit 1; }
  if grep -q "no companion class is registered" "$out/$name-stderr.txt"; then
    echo "$name: a companion is missing"; grep "no companion" "$out/$name-stderr.txt" | head -3; exit 1
  fi
}

# The trace holds these events in this order.
expect_in_order() { # trace pattern...
  python3 - "$@" <<'PY'
import re, sys
trace, wanted = sys.argv[1], sys.argv[2:]
events = [l.split(None, 1)[1] for l in open(trace) if " " in l]
i = 0
for e in events:
    if i < len(wanted) and re.search(wanted[i], e): i += 1
if i < len(wanted):
    print(f"{trace}: missing, in order, from: {wanted[i]}"); sys.exit(1)
PY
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

echo "reward side: every screen played"
