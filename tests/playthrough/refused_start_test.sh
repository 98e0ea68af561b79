#!/usr/bin/env bash
# Starts that cannot do what was asked end at once with status 2 and one line saying why, and never
# harm the user's files.
set -uo pipefail
program=$1
out=$2
rm -rf "$out"
mkdir -p "$out/a-folder"
# A runtime folder of its own: games other tests or users run here are not taken for a first instance.
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
failures=0

printf 'wait 100\nquit\n' > "$out/script.txt"
printf 'wait 1e12\nquit\n' > "$out/long.txt"
ln -s script.txt "$out/script-link.txt"

# expect_refusal NAME EXPECTED-TEXT ARGS...
expect_refusal() {
  local name=$1 expected=$2
  shift 2
  local status=0
  timeout 30 "$program" "$@" > "$out/$name.out" 2> "$out/$name.err" || status=$?
  if [ "$status" -ne 2 ]; then
    echo "$name: status $status, not 2"; cat "$out/$name.err"; failures=$((failures + 1))
  elif ! grep -q -- "$expected" "$out/$name.err"; then
    echo "$name: the message does not say \"$expected\":"; cat "$out/$name.err"; failures=$((failures + 1))
  fi
}

expect_refusal headless-without-script "needs --script" --headless
expect_refusal script-is-a-folder "not a script file" --headless --script "$out/a-folder"
expect_refusal endless-wait "line 1: the time is over" --headless --script "$out/long.txt"
expect_refusal trace-over-script "script's own file" --headless --script "$out/script.txt" --trace "$out/script.txt"
expect_refusal trace-over-script-by-link "script's own file" \
  --headless --script "$out/script.txt" --trace "$out/script-link.txt"
if [ "$(cat "$out/script.txt")" != "$(printf 'wait 100\nquit')" ]; then
  echo "the script was changed"; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "every refused start said why and ended with status 2"
