#!/usr/bin/env python3
"""Checks that no entry of the layout files is lost to a later file's entry of the same name.

The engine reads the layout files in name order, and in every section a later file's entry replaces the whole
entry of the same name that an earlier file gave. So:
- a sprite sheet (under "sheets") must stand in exactly one layout file: a sheet described in two files loses the
  frames and sizes only the earlier file gives;
- an entry of the other named sections ("timelines", "fonts", "images", "levels") stands in one file, or every
  later entry keeps every field of each earlier one as it is (it may add fields): otherwise the screens draw the
  later file's entry when every file is read and the earlier one when only its own file is.
A file that is not JSON, or whose section is not an object, fails as well.
Usage: check_sheets.py LAYOUT_DIR [--expect FILE]; exits 1 with one line per fault. With --expect, it passes when
the faults are exactly the lines of FILE (the check's own test over a fixture folder).
"""

import json
import os
import sys

# The sections whose later entries may repeat an earlier entry when they keep all of it.
KEPT_SECTIONS = ("timelines", "fonts", "images", "levels")


def lost_fields(earlier, later):
    """The fields of `earlier` that `later` drops or changes (the whole entry, "", when it is not an object)."""
    if isinstance(earlier, dict) and isinstance(later, dict):
        return [k for k in earlier if k not in later or later[k] != earlier[k]]
    return [] if earlier == later else [""]


def sheet_faults(folder):
    faults = []
    owners = {}  # (section, name) -> [(layout file, entry)] in reading order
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
        for section in ("sheets",) + KEPT_SECTIONS:
            entries = root.get(section, {}) if isinstance(root, dict) else None
            if not isinstance(entries, dict):
                faults.append(f'{name}: "{section}" is not an object')
                if section == "sheets":
                    break
                continue
            for entry, value in entries.items():
                owners.setdefault((section, entry), []).append((name, value))
    for (section, entry) in sorted(k for k in owners if k[0] == "sheets"):
        files = [f for f, _ in owners[(section, entry)]]
        if len(files) > 1:
            faults.append(
                f"{entry} is described in {', '.join(files[:-1])} and {files[-1]}: the later file replaces the "
                f"whole sheet, so describe it once with every frame the screens need")
    for (section, entry) in sorted(k for k in owners if k[0] != "sheets"):
        defs = owners[(section, entry)]
        for i, (earlier_file, earlier) in enumerate(defs):
            for later_file, later in defs[i + 1:]:
                lost = lost_fields(earlier, later)
                if not lost:
                    continue
                what = "the entry" if lost == [""] else ", ".join(f'"{k}"' for k in lost)
                faults.append(
                    f"{section} {entry} of {earlier_file} is replaced by {later_file}'s, which drops or changes "
                    f"{what}: describe it once, or keep every earlier field in the later file")
    return faults


def main(argv):
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--expect"):
        print(next(line for line in __doc__.splitlines() if line.startswith("Usage:")), file=sys.stderr)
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
