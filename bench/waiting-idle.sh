#!/usr/bin/env bash
# What a screen costs while it waits for the child: bench/waiting-idle.sh BUILD_DIR [RUNS]
# Each screen of bench/screens.txt, with a sound device (SDL's dummy driver) and the software
# renderer, as a 1024 × 768 window on a 1280 × 800 Xvfb and full screen on a 1920 × 1080 one: the
# program's CPU time (all its threads, from /proc/PID/task/*/schedstat) over MEASURE seconds (default 10) from AFTER seconds
# (default 15) on, once the screen's own sentences are said, as % of a core, with the frames drawn and
# the frame ticks that drew nothing in that time (from the frame log). The median of RUNS (default 3)
# per row, by CPU. SCREENS="alarm-1 menu" narrows the table.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/waiting-idle.sh BUILD_DIR [RUNS]}
runs=${2:-3}
after=${AFTER:-15}
measure=${MEASURE:-10}
# shellcheck source=private-x.sh
source "$here/private-x.sh"
set_up_runs waiting-idle
# shellcheck source=screen-list.sh
source "$here/screen-list.sh"

# The CPU time of a process's threads so far, in microseconds.
cpu_of() {
  [ -d "/proc/$1/task" ] || return 1
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d\n", ns / 1000 }'
}

# One run: "CPU% DRAWN EMPTY", or "NA" when the program was gone.
one_run() {
  start_server "$1"; shift
  local game
  start_game "$work/frames" "$@"
  sleep "$after"
  local from to
  from=$(cpu_of "$game" 2>/dev/null) || { stop_game_and_server "$game"; echo NA; return; }
  sleep "$measure"
  to=$(cpu_of "$game" 2>/dev/null) || { stop_game_and_server "$game"; echo NA; return; }
  stop_game_and_server "$game"
  awk -v a="$((after * 1000))" -v b="$(((after + measure) * 1000))" \
      -v cpu="$(((to - from) / (measure * 100)))" '
    $2 != "#" && $1 >= a && $1 < b { if ($2 == 1) drawn++; else empty++ }
    END { printf "%d.%02d %d %d\n", cpu / 100, cpu % 100, drawn, empty }' "$work/frames"
  rm -f "$work/frames"
}

printf '| screen | size | CPU %% of a core | frames drawn | ticks that drew nothing |\n'
printf '|---|---|---:|---:|---:|\n'
for screen in "${screens[@]}"; do
  name=${screen%%|*} screen_args=${screen#*|}
  wanted "$name" "${SCREENS:-}" || continue
  for size in "${sizes[@]}"; do
    IFS='|' read -r sname xscreen size_args <<<"$size"
    results=()
    for _ in $(seq "$runs"); do
      # shellcheck disable=SC2086
      results+=("$(one_run "$xscreen" $size_args $screen_args)")
    done
    median=$(printf '%s\n' "${results[@]}" | grep -v NA | sort -n | awk '{ row[NR] = $0 } END { if (NR) print row[int((NR + 1) / 2)] }')
    if [ -z "$median" ]; then printf '| %s | %s | gone | | |\n' "$name" "$sname"; else
      read -r c d e <<<"$median"
      printf '| %s | %s | %s | %s | %s |\n' "$name" "$sname" "$c" "$d" "$e"
    fi
  done
done
