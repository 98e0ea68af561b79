#!/usr/bin/env bash
# A change of screen as a child meets it: bench/screen-change.sh BUILD_DIR [RUNS]
# Full screen on a 1920 × 1080 Xvfb with a sound device (SDL's dummy driver), the main menu; once its
# greeting has been said, a real pointer press (xdotool) on the alarm clock's first level. From the
# program's frame log (TIKOLO_FRAME_LOG): the time from that press to the next screen's first frame,
# the longest gap between two frames on the way, and when the menu's window and pictures first came.
set -euo pipefail
build=${1:?usage: bench/screen-change.sh BUILD_DIR [RUNS]}
runs=${2:-5}
# shellcheck source=private-x.sh
source "$(dirname "$0")/private-x.sh"
set_up_runs screen-change

for run in $(seq "$runs"); do
  start_server 1920x1080x24
  start_game "$work/frames" --module mod_0_0_0::Initializer
  sleep 7 # the greeting is said
  xdotool mousemove 264 632 sleep 0.2 click 1
  sleep 4
  stop_game_and_server "$game"
  awk -v run="$run" '
    # A gap is not counted across frames asleep; from the press on, the wait for its frame counts.
    $2 == "#" && $3 == "press" { press = $1; if (asleep) { asleep = 0; last = $1 } }
    $2 == "#" && $3 == "asleep" { asleep = 1 }
    $2 == "#" && $3 == "shown" && press && !shown { shown = $1; next }
    $2 == "1" && !first { first = $1 }
    $2 != "#" && press && !ended {
      if (last && !asleep && $1 - last > gap) gap = $1 - last
      if (shown && $2 == "1") { ended = $1 }
    }
    $2 != "#" { last = $1; asleep = 0 }
    END {
      if (!ended) { printf "run=%s no change of screen seen\n", run; exit }
      printf "run=%s first_frame_ms=%.0f press_to_next_screen_ms=%.0f shown_to_first_frame_ms=%.0f longest_gap_ms=%.0f\n",
        run, first, ended - press, ended - shown, gap
    }' "$work/frames"
  rm -f "$work/frames"
done
