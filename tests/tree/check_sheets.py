#!/usr/bin/env python3
"""Checks that every sprite sheet of the layout files is described in one file only.

The engine reads the layout files in name order and a later file's sheet replaces the whole sheet of an earlier
one, so a sheet described in two files loses the frames and sizes only the earlier file gives. Every sheet under a
file's "sheets" must therefore stand in exactly one layout file; a file that is not JSON, or whose "sheets" is not
an object, fails as well.
Usage: check_sheets.py LAYOUT_DIR [--expect FILE]; exits 1 with one line per fault. With --expect, it passes when
the faults are exactly the lines of FILE (the check's own test over a fixture folder).
"""

import json
import os
import sys


def sheet_faults(folder):
    faults = []
    owners = {}  # sheet name -> the layout files describing it, in reading order
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".json")):
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                root = json.load(f)
        except json.JSONDecodeError as e:
            faults.append(f"{name}:{e.lineno}: not JSON: {e.msg}")
            continue
        except (OSError, UnicodeDecodeError) as e:
            faults.append(f"{name}: cannot read the layout: {e}")
            continue
        sheets = root.get("sheets", {}) if isinstance(root, dict) else None
        if not isinstance(sheets, dict):
            faults.append(f'{name}: "sheets" is not an object')
            continue
        for sheet in sheets:
            owners.setdefault(sheet, []).append(name)
    for sheet in sorted(owners):
        files = owners[sheet]
        if len(files) > 1:
            faults.append(
                f"{sheet} is described in {', '.join(files[:-1])} and {files[-1]}: the later file replaces the "
                f"whole sheet, so describe it once with every frame the screens need")
    return faults


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--expect"):
        print(__doc__.strip().splitlines()[-3], file=sys.stderr)
        return 2
    faults = sheet_faults(argv[1])
    if len(argv) == 4:
        with open(argv[3], encoding="utf-8") as f:
            wanted = [line.rstrip("\n") for line in f if line.strip()]
        if faults == wanted:
            return 0
        print("expected faults:\n  %s\nfound:\n  %s" % ("\n  ".join(wanted), "\n  ".join(faults)))
        return 1
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
