#!/usr/bin/env python3
"""The monkey soak: random taps, drags, keys and typing over every screen of the game, thousands of
steps over minutes of virtual time, run by the real program headless. It passes when every run ends
with status 0 and the trace's "exit 0", no line of the program's output tells of an error or a
sanitizer report, and memory stays flat: the run that plays all the steps peaks no higher than one that
quits halfway, and holds no more live heap at its end (the trace's "heap-in-use"), give or take small
allowances. The peak alone would hide a slowly growing heap behind the allocator's slack. The caches of
the screens a run wanders through must be warm in both, or their filling passes for growth: when the
whole run reached a screen the half did not, runs twice as long are compared instead, doubling again
while the longer one still finds new screens.

    monkey_soak.py PROGRAM OUT_FOLDER [--steps N] [--seed S] [--screens FILE] [--sanitized]

--sanitized: the program is a sanitizer build, whose allocator keeps freed memory in quarantine for a
while: its peak grows with the steps whatever the heap does, so only the live heap is compared.
"""
import argparse
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Keys a child may press. BACK, MENU and END leave the game on phones and are left out: they would
# end the soak, not test it.
KEYS = ["ENTER", "ESCAPE", "SPACE", "BACKSPACE", "TAB", "LEFT", "RIGHT", "UP", "DOWN", "HOME",
        "DELETE", "SEARCH", "a", "Z", "7", "F1", "F5", "F12"]
WORDS = ["ceas", "Ana are mere", "ora 3", "şapte şi jumătate", "12:45", "!?"]
ERROR_LINE = re.compile(r"error|exception|sanitizer|abort|terminate|cannot|failed|leak", re.IGNORECASE)
# Above the short run's peak, what the long run may add: allocator slack, not a growing heap.
ALLOWED_GROWTH_KIB = 16 * 1024
# Above the short run's live heap at its end, what the long run may hold more: the screen it ends on and
# the bounded caches that warm as the monkey touches more pictures (up to 4.4 MiB measured at 3000 steps
# on the busiest screens, less at 12000), not memory kept for good.
ALLOWED_HEAP_GROWTH_KIB = 6 * 1024
# How far runs are lengthened to reach the same screens (a screen that leads everywhere keeps finding new
# ones): the soak's time stays bounded, under the sanitizers too.
MAX_LENGTH_FACTOR = 4
WIDTH, HEIGHT = 800, 600


def screens(path):
    with open(path, encoding="utf-8") as listing:
        for line in listing:
            line = line.strip()
            if line and not line.startswith("#"):
                yield None if line == "-" else line


def point(rng):
    # Mostly on the stage, now and then just off its edges.
    return rng.uniform(-20, WIDTH + 20), rng.uniform(-20, HEIGHT + 20)


def script(rng, steps, quit_after):
    """The script of `steps` random steps that quits after `quit_after` of them. The steps after the quit
    are read but never played."""
    lines = ["wait 2000"]  # the screen arrives
    for step in range(steps):
        if step == quit_after:
            lines.append("quit")
        kind = rng.random()
        if kind < 0.35:
            x, y = point(rng)
            lines.append(f"click {x:.1f} {y:.1f}")
        elif kind < 0.6:
            x, y = point(rng)
            lines.append(f"press {x:.1f} {y:.1f}")
            for _ in range(rng.randint(1, 6)):
                x, y = point(rng)
                lines.append(f"move {x:.1f} {y:.1f}")
                lines.append(f"wait {rng.randint(5, 60)}")
            lines.append(f"release {x:.1f} {y:.1f}")
        elif kind < 0.75:
            x, y = point(rng)
            lines.append(f"move {x:.1f} {y:.1f}")
        elif kind < 0.92:
            lines.append(f"key {rng.choice(KEYS)}")
        else:
            lines.append(f"type {rng.choice(WORDS)}")
        lines.append(f"wait {rng.randint(10, 300)}")
    lines.append("quit")
    return "\n".join(lines) + "\n"


def run(program, out, name, module, text):
    script_file = os.path.join(out, name + ".script")
    trace_file = os.path.join(out, name + ".trace")
    with open(script_file, "w", encoding="utf-8") as f:
        f.write(text)
    command = [program, "--headless", "--script", script_file, "--trace", trace_file]
    if module:
        command += ["--module", module]
    with open(os.path.join(out, name + ".err"), "w+", encoding="utf-8", errors="replace") as err:
        # A runtime folder of its own: games other tests or users run are not taken for a first instance.
        runtime_folder = os.path.join(out, "runtime")
        os.makedirs(runtime_folder, mode=0o700, exist_ok=True)
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime_folder)
        # Freed memory the address sanitizer holds back to catch late uses would pass for growth: a
        # small hold keeps the check meaningful under the sanitizer.
        environment["ASAN_OPTIONS"] = ":".join(
            option for option in (os.environ.get("ASAN_OPTIONS", ""), "quarantine_size_mb=16") if option)
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=err, cwd=out, env=environment)
        _, status, usage = os.wait4(child.pid, 0)
        err.seek(0)
        output = err.read()
    code = os.waitstatus_to_exitcode(status)
    problems = []
    if code != 0:
        problems.append(f"ended with status {code}")
    trace = open(trace_file, encoding="utf-8").read() if os.path.exists(trace_file) else ""
    if not trace.rstrip().endswith("exit 0"):
        problems.append("the trace does not end with exit 0")
    problems += [f"says: {line}" for line in output.splitlines() if ERROR_LINE.search(line)][:10]
    return problems, usage.ru_maxrss


def heap_in_use_kib(out, name):
    """The live heap the run held at its end, from its trace; None when the trace does not tell."""
    path = os.path.join(out, name + ".trace")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as trace:
        for line in trace:
            words = line.split()
            if len(words) == 3 and words[1] == "heap-in-use":
                return int(words[2]) // 1024
    return None


def screens_seen(out, name):
    """The screens a run loaded, from its trace."""
    path = os.path.join(out, name + ".trace")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as trace:
        return {line.split()[2] for line in trace if len(line.split()) > 2 and line.split()[1] == "module-loaded"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("out")
    parser.add_argument("--steps", type=int, default=int(os.environ.get("TIKOLO_SOAK_STEPS", "2000")))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--screens", default=os.path.join(HERE, "screens.txt"))
    parser.add_argument("--sanitized", action="store_true")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.out = os.path.abspath(args.out)
    os.makedirs(args.out, exist_ok=True)

    failures = []
    for index, module in enumerate(screens(args.screens)):
        label = module or "start"
        rng = random.Random(f"{args.seed}/{label}")
        seed = rng.random()
        # Every run holds the script of the longest one, so that the script's own size, held for the run,
        # passes for no growth; the runs differ only in when they quit.
        full = script(random.Random(seed), 2 * args.steps, args.steps)
        half = script(random.Random(seed), 2 * args.steps, args.steps // 2)
        problems, short_peak = run(args.program, args.out, f"{index}-half", module, half)
        more, long_peak = run(args.program, args.out, f"{index}-full", module, full)
        problems += more
        short_steps, long_steps = args.steps // 2, args.steps
        short_run, long_run = f"{index}-half", f"{index}-full"
        length = 2 * args.steps
        while (not screens_seen(args.out, long_run) <= screens_seen(args.out, short_run)
               and length < MAX_LENGTH_FACTOR * args.steps):
            # The longer run reached screens the shorter did not, whose caches it filled: compare two runs
            # as long and twice as long, which have been there too (and again while the longer one still
            # finds new screens). Both hold the same script.
            short_steps, long_steps, length = long_steps, 2 * long_steps, 2 * length
            short_run, long_run = f"{index}-{short_steps}", f"{index}-{long_steps}"
            more, short_peak = run(args.program, args.out, short_run, module,
                                   script(random.Random(seed), length, short_steps))
            problems += more
            more, long_peak = run(args.program, args.out, long_run, module,
                                  script(random.Random(seed), length, long_steps))
            problems += more
        # Runs that still saw different screens filled different caches: their memory says nothing.
        comparable = screens_seen(args.out, long_run) <= screens_seen(args.out, short_run)
        if not comparable:
            print(f"{label}: the longest runs still reached new screens; their memory is not compared")
        elif not args.sanitized and long_peak > short_peak + ALLOWED_GROWTH_KIB:
            problems.append(f"memory grows: {short_peak} KiB after {short_steps} steps, "
                            f"{long_peak} KiB after {long_steps}")
        short_heap, long_heap = heap_in_use_kib(args.out, short_run), heap_in_use_kib(args.out, long_run)
        if short_heap is None or long_heap is None:
            problems.append("a trace does not tell the live heap at the end")
        elif comparable and long_heap > short_heap + ALLOWED_HEAP_GROWTH_KIB:
            problems.append(f"live heap grows: {short_heap} KiB after {short_steps} steps, "
                            f"{long_heap} KiB after {long_steps}")
        print(f"{label}: {args.steps} steps, peak {short_peak} / {long_peak} KiB, "
              f"live heap {short_heap} / {long_heap} KiB" + ("" if not problems else ": FAILED"))
        failures += [f"{label}: {p}" for p in problems]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
