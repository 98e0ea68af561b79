# What the play-through scripts share. Source it after setting `program` (the game) and `out` (a folder
# of the test's own): it empties `out` of earlier pictures and traces and gives the runs a runtime folder.
mkdir -p "$out"
export XDG_RUNTIME_DIR="$out/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
rm -f "$out"/*.png "$out"/*.txt

# The trace holds these events in this order (other events may come between).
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

# A run of its own data folder on one screen: the script's steps (one per argument, "+" for a blank),
# which must end with the program's exit status 0.
run_module() { # name module step...
  local name=$1 module=$2; shift 2
  printf '%s\n' "${@//+/ }" quit > "$out/$name-script.txt"
  rm -rf "$out/data-$name"
  XDG_DATA_HOME="$out/data-$name" "$program" --headless --size 800x600 --module "$module" \
    --script "$out/$name-script.txt" --trace "$out/$name.txt" >"$out/$name-stderr.txt" 2>&1 \
    || { echo "$name: exit status $?"; tail "$out/$name-stderr.txt"; exit 1; }
  tail -1 "$out/$name.txt" | grep -q " exit 0$" \
    || { echo "$name: the trace does not end with exit 0"; tail "$out/$name.txt"; exit 1; }
}
