#!/usr/bin/env bash
# Frames as a child sees them: bench/frame-gaps.sh BUILD_DIR [RUNS]
# Each screen of bench/screens.txt, with a sound device (SDL's dummy driver) and the software
# renderer, as a 1024 × 768 window on a 1280 × 800 Xvfb and full screen on a 1920 × 1080 one, runs for
# SECONDS (default 8) with nothing else touching the X server: no screenshots, which stall the server
# and every frame waiting on it. From the program's frame log (TIKOLO_FRAME_LOG), per run: the first
# screen's first frame, the longest time from a screen shown to its first frame (a screen may open
# another, as the title opens the menu), and the longest gap between two frames from a screen's first
# frame on (a gap across frames asleep, with nothing to draw, is none), with the time it ended. Prints
# the worst of RUNS (default 3) per row. SCREENS="menu alarm-1" narrows the table.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/frame-gaps.sh BUILD_DIR [RUNS]}
runs=${2:-3}
seconds=${SECONDS_EACH:-8}
# shellcheck source=private-x.sh
source "$here/private-x.sh"
set_up_runs frame-gaps
# shellcheck source=screen-list.sh
source "$here/screen-list.sh"

# One run: "FIRST_FRAME SHOWN_TO_FIRST LONGEST_GAP GAP_END" in ms, or "NA" when no frame came.
one_run() {
  start_server "$1"; shift
  local game
  start_game "$work/frames" "$@"
  sleep "$seconds"
  stop_game_and_server "$game"
  awk '
    # Each screen shown starts again: its first frame, and the gaps from there on.
    $2 == "#" && $3 == "asleep" { asleep = 1; next }
    $2 == "#" && $3 == "shown" { shown = $1; waiting = 1; next }
    $2 == "#" { next }
    $2 == 1 && waiting {
      waiting = 0; last = $1; asleep = 0
      if (!first) first = $1
      if ($1 - shown > start) start = $1 - shown
      next
    }
    waiting { next }
    asleep { asleep = 0; last = $1; next }
    last { if ($1 - last > gap) { gap = $1 - last; at = $1 } last = $1 }
    END {
      if (!first) { print "NA"; exit }
      printf "%.0f %.0f %.0f %.0f\n", first, start, gap, at
    }' "$work/frames"
  rm -f "$work/frames"
}

printf '| screen | size | first frame ms | screen shown to its first frame ms | longest gap ms | gap ended at ms |\n'
printf '|---|---|---:|---:|---:|---:|\n'
for screen in "${screens[@]}"; do
  name=${screen%%|*} screen_args=${screen#*|}
  wanted "$name" "${SCREENS:-}" || continue
  for size in "${sizes[@]}"; do
    IFS='|' read -r sname xscreen size_args <<<"$size"
    worst=
    for _ in $(seq "$runs"); do
      # shellcheck disable=SC2086
      result=$(one_run "$xscreen" $size_args $screen_args)
      [ "$result" != NA ] || { worst=NA; break; }
      read -r f s g a <<<"$result"
      if [ -z "$worst" ]; then worst="$f $s $g $a"; else
        read -r wf ws wg wa <<<"$worst"
        worst="$((f > wf ? f : wf)) $((s > ws ? s : ws)) $((g > wg ? g : wg)) $((g > wg ? a : wa))"
      fi
    done
    if [ "$worst" = NA ]; then printf '| %s | %s | no frame | | | |\n' "$name" "$sname"; else
      read -r f s g a <<<"$worst"
      printf '| %s | %s | %s | %s | %s | %s |\n' "$name" "$sname" "$f" "$s" "$g" "$a"
    fi
  done
done
