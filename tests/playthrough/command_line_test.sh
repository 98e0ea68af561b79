#!/usr/bin/env bash
# The real program's command line: --help answers and exits 0, a command line it cannot run says what
# is wrong with the usage and exits 2, and with no display (and no --headless) it says so and exits 1
# instead of running unseen.
# Usage: command_line_test.sh PROGRAM
set -uo pipefail
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# expect CODE STREAM TEXT -- ARGS...: the exit code, and a line of stdout/stderr containing TEXT.
expect() {
  local code=$1 stream=$2 text=$3
  shift 4
  timeout 20 "$program" "$@" >"$out/stdout" 2>"$out/stderr"
  local got=$?
  if [ "$got" != "$code" ] || ! grep -qF -- "$text" "$out/$stream"; then
    echo "FAIL: tikolo $* -> exit $got (want $code, $stream with \"$text\")"
    sed 's/^/  stdout: /' "$out/stdout"
    sed 's/^/  stderr: /' "$out/stderr"
    failures=$((failures + 1))
  fi
}

# Without a display every case below that got past its command line would fail to open a window
# (exit 1) rather than run: a wrong answer shows as a wrong code, never as a hang.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

expect 0 stdout "--windowed" -- --help
expect 0 stdout "Usage: tikolo" -- -h
expect 0 stdout "Usage: tikolo" -- --windowed --help
expect 2 stderr "unknown option --bogus" -- --bogus
expect 2 stderr "Usage: tikolo" -- --windowed --bogus
expect 2 stderr "unexpected argument \"clock\"" -- clock
expect 2 stderr "--size wants WIDTHxHEIGHT, not \"big\"" -- --size big
expect 2 stderr "--size wants WIDTHxHEIGHT, not \"0x600\"" -- --size 0x600
expect 2 stderr "--size wants WIDTHxHEIGHT, not \"800x\"" -- --size 800x
expect 2 stderr "--trace needs a value" -- --trace
expect 2 stderr "--module needs a value" -- --module --windowed
expect 2 stderr "Usage: tikolo" -- --data
expect 1 stderr "no display" -- --windowed --size 640x480
expect 1 stderr "--headless runs without one" --
touch "$out/a-file"
expect 2 stderr "--data $out/a-file is not a folder" -- --headless --screenshot "$out/x.png" --data "$out/a-file"
expect 2 stderr "the data folder given with --data, $out/none, cannot be reached" -- \
  --headless --screenshot "$out/x.png" --data "$out/none"
expect 2 stderr "--module mod_9_9_9::Initializer: no screen has that name" -- \
  --headless --screenshot "$out/x.png" --module mod_9_9_9::Initializer

# A run whose screenshot cannot be written ends at once with status 2 and says why, whether it was
# asked for on the command line or by a script step; a trace that cannot be written says so.
export XDG_RUNTIME_DIR="$out/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
expect 2 stderr "the screenshot $out/no/such/folder/x.png cannot be written" -- \
  --headless --screenshot "$out/no/such/folder/x.png"
printf 'wait 500\nshot %s/no/such/folder/y.png\nwait 500\nquit\n' "$out" >"$out/shot.script"
expect 2 stderr "the screenshot $out/no/such/folder/y.png cannot be written" -- --headless --script "$out/shot.script"
if [ -w /dev/full ]; then
  printf 'wait 500\nquit\n' >"$out/quit.script"
  expect 0 stderr "the trace /dev/full cannot be written" -- --headless --script "$out/quit.script" --trace /dev/full
fi

# Nothing else on stderr before the answer to a usage error (no sound or display probing).
timeout 20 "$program" --bogus 2>"$out/stderr" >/dev/null
if [ "$(head -1 "$out/stderr")" != "tikolo: App : unknown option --bogus" ]; then
  echo "FAIL: the usage error is not the first line:"
  cat "$out/stderr"
  failures=$((failures + 1))
fi

# With a display but no sound device (none here, ALSA asked for by name): one line says so, and
# ALSA's own error lines do not flood stderr before it.
if command -v Xvfb >/dev/null; then
  SDL_AUDIODRIVER=alsa timeout 3 bash "$(dirname "$0")/../tools/with_xvfb.sh" 1024x768x24 "$program" --windowed >/dev/null 2>"$out/stderr"
  if grep -q "^ALSA lib" "$out/stderr" || [ "$(grep -c "^Sound: no audio device" "$out/stderr")" != 1 ]; then
    echo "FAIL: no sound device should give one line:"
    cat "$out/stderr"
    failures=$((failures + 1))
  fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "command line: ok"
