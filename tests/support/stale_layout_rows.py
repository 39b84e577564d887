#!/usr/bin/env python3
"""Fails when the layout check's accepted table holds a stale row: one that no picture of the run needed. Every
picture's note (<build>/screenshots/<area>/.<name>.layout, written beside it by the suites' shared writer and by the
host's screen watch) names the row that accepted each of its faults; a row that no note names matched no fault of
any picture, so its screen was mended (or its picture is gone) and the row goes too.

The host's pictures (screenshots/host/, taken by the roads with --shots) count as well. A row that could match a
host picture (its area pattern matches "host") is only judged when host pictures are there: a run without the
roads says nothing of it.

usage: stale_layout_rows.py <build> [--rows FILE]
  The table comes from <build>/tests/support/shots/layout_rows (a row a line, area, shot, kind, label and other
  tab-separated, as the notes name them), or from FILE.
"""
import fnmatch
import os
import subprocess
import sys

HOST = "host"
FIELDS = 5  # area, shot, kind, label, other


def table(build, rows_file):
    if rows_file:
        with open(rows_file, encoding="utf-8") as f:
            text = f.read()
    else:
        text = subprocess.run([os.path.join(build, "tests", "support", "shots", "layout_rows")], check=True,
                              capture_output=True, text=True).stdout
    return [tuple(line.split("\t")) for line in text.split("\n") if line]


def used_rows(shots):
    """(the rows the notes name, whether any host picture was checked)."""
    used, host = set(), False
    for area in sorted(os.listdir(shots)) if os.path.isdir(shots) else []:
        folder = os.path.join(shots, area)
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            if not (name.startswith(".") and name.endswith(".layout")):
                continue
            host = host or area == HOST
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                for line in f.read().split("\n"):
                    fields = line.split("\t")
                    if fields[0] == "accepted" and len(fields) >= 3 + FIELDS:
                        used.add(tuple(fields[3:3 + FIELDS]))
    return used, host


def stale_rows(rows, used, host):
    return [row for row in rows
            if row not in used and (host or not fnmatch.fnmatchcase(HOST, row[0]))]


def main(argv):
    args = argv[1:]
    rows_file = None
    if "--rows" in args:
        at = args.index("--rows")
        rows_file = args[at + 1]
        del args[at:at + 2]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    build = args[0]
    rows = table(build, rows_file)
    used, host = used_rows(os.path.join(build, "screenshots"))
    stale = stale_rows(rows, used, host)
    if not host:
        print("stale layout rows: no host pictures (screenshots/host/): the rows that could match one are not judged")
    if not stale:
        print("stale layout rows: none of %d rows" % len(rows))
        return 0
    print("stale layout rows: %d of %d rows of tests/support/shots/LayoutAccepted.cpp matched no fault of any "
          "picture; remove them:" % (len(stale), len(rows)))
    for row in stale:
        print('    {"%s"},' % '", "'.join(row))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
