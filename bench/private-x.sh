# Sourced by the window benchmarks: a private Xvfb for one run of the game. Needs $work (a folder of
# the run's own) and a variable `server`, which the caller's exit trap kills if it is set.

# start_server SCREEN (WxHxDEPTH): starts Xvfb on a free display; sets server and exports DISPLAY.
start_server() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(head -1 "$work/display")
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
