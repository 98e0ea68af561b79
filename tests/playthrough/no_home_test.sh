#!/usr/bin/env bash
# A user with no home folder at all ($HOME unset, no account entry) can still play: the game starts,
# keeps its progress for the run only and says so once.
set -uo pipefail
program=$1
out=$2
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv > /dev/null; then
  echo "needs root and setpriv to run as a user without an account"; exit 77
fi
uid=4242
while getent passwd "$uid" > /dev/null; do uid=$((uid + 1)); done
as_nobody() { setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"; }
if ! as_nobody test -x "$program"; then
  echo "the program is not reachable for another user here"; exit 77
fi
rm -rf "$out"
mkdir -p "$out"
chmod 0777 "$out"
printf 'wait 500\nquit\n' > "$out/script.txt"
chmod 0644 "$out/script.txt"

status=0
(cd "$out" && as_nobody env -i PATH=/usr/bin:/bin \
  "$program" --headless --script "$out/script.txt" --trace "$out/trace.txt") 2> "$out/err.txt" || status=$?
told=$(grep -c "kept for this run only" "$out/err.txt")
if [ "$status" -ne 0 ] || ! grep -q " exit 0$" "$out/trace.txt" || [ "$told" -ne 1 ]; then
  echo "status $status, told $told times:"; cat "$out/err.txt"; exit 1
fi
echo "started without a home folder and said so once"
