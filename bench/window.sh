#!/usr/bin/env bash
# The real window's costs, screen by screen: bench/window.sh BUILD_DIR [RUNS]
# For each screen, each renderer (SDL's software renderer, and the one the program chooses) and two
# sizes (a 1024 × 768 window on a 1280 × 800 screen, full screen at 1920 × 1080), runs
# bench/window-bench.sh RUNS times (default 5) on a private Xvfb and prints the medians as a table.
# Zobo keeps glancing around on every screen: changes of less than 0.5 % of the screen's pixels
# count as a still screen. Each row is taken with a sound device (SDL's dummy driver, which plays
# in real time as a sound card does) and without one. The program logs its frame times
# (TIKOLO_FRAME_LOG), from which the longest gap between two frames is told; the harness's own
# screenshots stall the X server and the frames waiting on it, so that column is an upper bound
# (bench/frame-gaps.sh measures the gaps with nothing else touching the server).
# SCREENS="menu alarm-1", RENDERERS="software" and SOUND="device" (or "none") narrow the table;
# PROGRAM names another program in BUILD_DIR (a copy of an earlier build, to compare).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/window.sh BUILD_DIR [RUNS]}
runs=${2:-5}
program=$(cd "$build" && pwd)/${PROGRAM:-tikolo}
[ -x "$program" ] || { echo "bench/window.sh: no program at $program" >&2; exit 2; }
out=$(cd "$build" && pwd)/window-bench${PROGRAM:+-$PROGRAM}
mkdir -p "$out"

# shellcheck source=screen-list.sh
source "$here/screen-list.sh"
renderers=("software|SDL_RENDER_DRIVER=software" "default|")
sounds=("device|SDL_AUDIODRIVER=dummy" "none|")

field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

printf '| screen | renderer | size | sound | first window ms | first frame ms | settled ms | peak RSS MB | idle CPU %% | X server idle CPU %% | longest frame gap ms |\n'
printf '|---|---|---|---|---:|---:|---:|---:|---:|---:|---:|\n'
for screen in "${screens[@]}"; do
  name=${screen%%|*} screen_args=${screen#*|}
  wanted "$name" "${SCREENS:-}" || continue
  for renderer in "${renderers[@]}"; do
    rname=${renderer%%|*} renv=${renderer#*|}
    wanted "$rname" "${RENDERERS:-}" || continue
    for size in "${sizes[@]}"; do
      IFS='|' read -r sname xscreen size_args <<<"$size"
      w=${xscreen%%x*} rest=${xscreen#*x} h=${rest%%x*}
      for sound in "${sounds[@]}"; do
        soname=${sound%%|*} soenv=${sound#*|}
        wanted "$soname" "${SOUND:-}" || continue
        env_args=()
        [ -z "$renv" ] || env_args+=(-e "$renv")
        [ -z "$soenv" ] || env_args+=(-e "$soenv")
        label="$name-$rname-$sname-$soname"
        # shellcheck disable=SC2086
        bash "$here/window-bench.sh" -n "$runs" -s "$xscreen" -o "$out" -l "$label" --frame-log TIKOLO_FRAME_LOG \
          --max-ae $((w * h / 200)) "${env_args[@]}" -- "$program" $size_args $screen_args >/dev/null 2>&1 || true
        median=$(grep '^median' "$out/$label.txt" || true)
        printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$name" "$rname" "$sname" "$soname" \
          "$(field first_window_ms "$median")" "$(field first_frame_ms "$median")" \
          "$(field settled_ms "$median")" "$(field peak_rss_mb "$median")" \
          "$(field idle_cpu_pct "$median")" "$(field xvfb_idle_cpu_pct "$median")" \
          "$(field longest_gap_ms "$median")"
      done
    done
  done
done
echo
echo "Runs and screenshots: $out"
