#!/usr/bin/env python3
"""Checks that every screenshot of the suites comes out the same whatever cases ran before it in the process.

A picture that changes with the order of the cases, or when its own case runs again, shows state that one case leaves
for the next: either the product keeps something it should clear, or a suite sets up less than its screen needs.

  shots_in_any_order.py BUILD -- COMMAND...   keeps the pictures the build holds now (CTest's, one process per
      case), runs COMMAND (the shuffled pass, e.g. scripts/shuffled-suites BUILD) and compares every picture it
      wrote again with the kept one; costs a copy and a compare.
  shots_in_any_order.py BUILD [NAME...]       runs each GoogleTest program of CTest that wrote a picture last time
      (or the programs of those names) whole in its order, then twice shuffled (seeds 1 and 2; SHUFFLE_SEEDS="a b"
      picks others), in its CTest folder and environment, and compares each of its pictures with the first run's.
  shots_in_any_order.py BUILD --repeat [NAME...]   runs the same programs whole once, then whole twice in one
      process (--gtest_repeat=2), and compares each picture of the second repetition with the single run's, so a
      case that changes its own pictures when it runs again in the process shows; scripts/test runs it after the
      shuffled pass (about a minute for every picture-writing program with SHUFFLE_JOBS=8).

Each differing picture is listed with the program, suite and test that took it (the writer's note beside it); the
exit code is 1 when any differs.
"""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True  # loading scripts/shuffled-suites leaves no cache in the tree


def pictures(shots):
    """{area/name.png: bytes} of every picture under the screenshots folder."""
    found = {}
    if not os.path.isdir(shots):
        return found
    for area in sorted(os.listdir(shots)):
        folder = os.path.join(shots, area)
        if os.path.isdir(folder):
            for f in sorted(os.listdir(folder)):
                if f.endswith(".png"):
                    with open(os.path.join(folder, f), "rb") as png:
                        found[f"{area}/{f}"] = png.read()
    return found


def note(shots, picture):
    area, png = picture.split("/")
    try:
        with open(os.path.join(shots, area, "." + png[:-4] + ".test"), encoding="utf-8") as f:
            program, suite, test = (f.read().split("\n") + ["", "", ""])[:3]
        return f"{program} {suite}.{test}"
    except OSError:
        return "(no note)"


def differing(shots, before, after, label, kind="ORDER-DEPENDENT"):
    """The pictures in both sets whose bytes differ, printed with their writers."""
    bad = sorted(p for p in after if p in before and before[p] != after[p])
    for p in bad:
        print(f"{kind} screenshots/{p} ({label}): {note(shots, p)}", flush=True)
    return bad


def wrap(build, command):
    shots = os.path.join(build, "screenshots")
    before = pictures(shots)
    code = subprocess.call(command)
    bad = differing(shots, before, pictures(shots), "one process per case, then shuffled")
    print(f"screenshots in any order: {len(before)} kept, {len(bad)} differ")
    return 1 if bad or code else 0


def suites():
    """scripts/shuffled-suites, for its list of the GoogleTest programs of CTest."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "shuffled-suites")
    loader = importlib.machinery.SourceFileLoader("shuffled_suites", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def runs(build, names, repeat=False):
    shots = os.path.join(build, "screenshots")
    writers = {note(shots, p).split(" ")[0] for p in pictures(shots)}
    shuffled = suites()
    progs = [p for p in shuffled.programs(build, []) if os.path.basename(p["path"]) in (names or writers)]
    if repeat:
        # The single run first; the second repetition of the run after it writes the pictures compared with it.
        passes = [("once", []), ("twice in one process, the second time", ["--gtest_repeat=2"])]
    else:
        seeds = (os.environ.get("SHUFFLE_SEEDS") or "1 2").split()
        passes = [("in order", [])] + [(f"in order, then shuffled with seed {seed}",
                                        ["--gtest_shuffle", f"--gtest_random_seed={seed}"]) for seed in seeds]

    def check(prog):
        name = os.path.basename(prog["path"])
        env = {**os.environ, "TZ": "UTC", **prog["env"]}
        base, bad = None, []
        for label, args in passes:
            done = subprocess.run([prog["path"], "--gtest_brief=1"] + args, cwd=prog["cwd"], env=env,
                                  stdin=subprocess.DEVNULL, capture_output=True)
            if done.returncode != 0:
                failed = [line for line in done.stdout.decode(errors="replace").splitlines()
                          if line.startswith("[  FAILED  ]") and line.endswith(" ms)")]
                print(f"FAILED {name} ({label}, exit {done.returncode})", flush=True)
                print("".join(f"       {line}\n" for line in failed), end="", flush=True)
                bad.append(name)
            now = {p: b for p, b in pictures(shots).items() if note(shots, p).split(" ")[0] == name}
            if base is None:
                base = now
            else:
                bad += differing(shots, base, now, label, "REPEAT-DEPENDENT" if repeat else "ORDER-DEPENDENT")
        print(f"   {name}: {len(base)} pictures, {len(bad)} faults", flush=True)
        return bad

    start = time.monotonic()
    # Programs write disjoint pictures, so they run side by side, but those that share a CTest resource lock one
    # after another; each program's runs follow one another.
    with ThreadPoolExecutor(max_workers=int(os.environ.get("SHUFFLE_JOBS") or os.cpu_count() or 1)) as pool:
        found = pool.map(lambda group: [b for p in group for b in check(p)], shuffled.groups(progs))
        bad = [b for group in found for b in group]
    what = "screenshots when repeated" if repeat else "screenshots in any order"
    print(f"{what}: {len(progs)} programs, {len(bad)} faults, {time.monotonic() - start:.0f} s")
    return 1 if bad else 0


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = sys.argv[1]
    if sys.argv[2:3] == ["--"]:
        return wrap(build, sys.argv[3:])
    if sys.argv[2:3] == ["--repeat"]:
        return runs(build, sys.argv[3:], repeat=True)
    return runs(build, sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
