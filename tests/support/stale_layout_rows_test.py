#!/usr/bin/env python3
"""The stale-row check of the accepted layout table, over a small build folder of notes made here: a row that a
suite picture's note names is used, a row that only a host picture names is used too, a row no note names is
reported and fails the run, and a row that could match a host picture is not judged when no host picture was taken.

usage: stale_layout_rows_test.py <stale_layout_rows.py>
"""
import os
import subprocess
import sys
import tempfile

ROWS = [
    ("home", "main", "overlap", "1500 pts", "Button0"),  # named by a suite picture
    ("leagues", "*", "entrance", "stage::Layer", ""),  # named by no note: stale
    ("host", "CHomeScene-CPopupMail", "spill", "Title", "Window"),  # named by a host picture only
    ("host", "CRankScene", "clip", "Row", ""),  # could match only host pictures, named by none
]


def note(folder, name, lines):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "." + name + ".layout"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))


def accepted(row):
    return "accepted\t%s: \"%s\" at (0, 0 1 x 1)\tthe reason\t%s" % (row[2], row[3], "\t".join(row))


def run(check, build, rows_file):
    done = subprocess.run([sys.executable, check, build, "--rows", rows_file], capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    check = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as build:
        rows_file = os.path.join(build, "rows.txt")
        with open(rows_file, "w", encoding="utf-8") as f:
            f.write("".join("\t".join(row) + "\n" for row in ROWS))
        shots = os.path.join(build, "screenshots")
        note(os.path.join(shots, "home"), "main", ["fault\tedge: \"x\" at (0, 0 1 x 1)", accepted(ROWS[0])])
        note(os.path.join(shots, "leagues"), "episode_list", [])
        # An older note line without the row's fields says nothing of the rows.
        note(os.path.join(shots, "leagues"), "old", ["accepted\tentrance: \"stage::Layer\" at (0, 0 1 x 1)\treason"])

        code, out = run(check, build, rows_file)
        if code != 1 or '{"leagues", "*", "entrance", "stage::Layer", ""}' not in out:
            failures.append("without host pictures: the unused suite row is reported and fails\n" + out)
        if "host" in out.split("remove them:")[-1]:
            failures.append("without host pictures: host rows are not judged\n" + out)

        note(os.path.join(shots, "host"), "001-CHomeScene-CPopupMail", [accepted(ROWS[2])])
        code, out = run(check, build, rows_file)
        stale = out.split("remove them:")[-1]
        if code != 1 or '"CRankScene"' not in stale or "CPopupMail" in stale or '"home"' in stale:
            failures.append("with host pictures: the row a host picture names is used, the other host row is "
                            "stale\n" + out)

        note(os.path.join(shots, "leagues"), "episode_list", [accepted(ROWS[1])])
        note(os.path.join(shots, "host"), "002-CRankScene", [accepted(ROWS[3])])
        code, out = run(check, build, rows_file)
        if code != 0 or "none of 4 rows" not in out:
            failures.append("every row named: the run passes\n" + out)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
