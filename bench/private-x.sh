# Sourced by the window benchmarks: a private Xvfb for one run of the game.

# set_up_runs NAME: program (the build's tikolo, or $PROGRAM there), checked; work, a folder of the
# benchmark's own; and an exit trap that stops a server still running and removes the folder.
set_up_runs() {
  program=$(cd "$build" && pwd)/${PROGRAM:-tikolo}
  [ -x "$program" ] || { echo "bench/$1.sh: no program at $program" >&2; exit 2; }
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  server=
  trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
}

# start_server SCREEN (WxHxDEPTH): starts Xvfb on a free display; sets server and exports DISPLAY.
start_server() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(head -1 "$work/display")
}

# start_game FRAME_LOG ARGS...: $program on the server with a fresh home, SDL's dummy sound device and
# software renderer, and its frame log in FRAME_LOG; sets game.
start_game() {
  local log=$1
  shift
  rm -rf "${work:?}/home" && mkdir -p "$work/home"
  HOME="$work/home" XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    TIKOLO_FRAME_LOG="$log" "$program" "$@" >/dev/null 2>&1 &
  game=$!
}

# stop_game_and_server GAME_PID: ends the game, then the server.
stop_game_and_server() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
  rm -f "$work/display"
}
