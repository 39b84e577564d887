#!/usr/bin/env python3
"""Checks that every caption picture the sample layouts use has a row in the caption table, so that its button,
tab or title shows its word while the real pictures are absent.

A caption picture is one whose name matches a caption pattern below (a level object's name, a sheet's sprite or a
picture file of the layouts), unless it is one of the few pictures named so that are not captions (a line, a box,
an arrow, a marker). A row names its picture plainly ("OKText": every use) or with the animation it is shown with
("Tab0Text@FR_TabText": that use only, where one name stands for different captions in different layouts). A row
marked "panel" gives the word of a button or tab whose own picture carries it (any name).
Faults: a caption picture without a row, a row that names no picture of the layouts, a table row that is not
"name<TAB>words<TAB>#RRGGBB[<TAB>panel]".
Usage: check_captions.py LAYOUT_DIR TABLE [--expect FILE]; exits 1 with one line per fault. With --expect, it passes
when the faults are exactly the lines of FILE (the check's own test over a fixture folder).
"""

import fnmatch
import json
import os
import re
import sys

# The names of caption pictures: button and tab captions ("OKText", "BuyTxt", "gp_btntxt0_1"), caption strips
# ("pop_btn_confirm_txt", "game_infopanel_txt01") and panel titles ("game_infopanel_title01", "st_coupon_title").
CAPTION_PATTERNS = ("*Text*", "*Txt*", "*txt*", "*_title*")

# Pictures whose names match a pattern but show no words of their own.
NOT_CAPTIONS = {
    "gp_txtline": "the separator line between commentary lines",
    "mail_txtbox": "the box a mail's text is written into",
    "st_coupon_txtbox": "the box the coupon code is typed into",
    "ts_selectbtn_txt_arrow": "the arrow of a drop-down box",
    "gp_op_titlearrow": "the arrow beside the strategy panel's title",
}
# Name patterns of such pictures.
NOT_CAPTION_PATTERNS = {
    "infopanel_txt[0-9]*": "the markers where the statistics panel puts its value labels",
    "TxtShadow[0-9]*": "the shadows laid under the friend match popup's labels",
}

ROW = re.compile(r"^([^\t@/]+)(?:@([^\t/]+))?\t([^\t]+)\t#[0-9A-Fa-f]{6}(\tpanel)?$")


def is_caption(name):
    if name in NOT_CAPTIONS or any(fnmatch.fnmatchcase(name, p) for p in NOT_CAPTION_PATTERNS):
        return False
    return any(fnmatch.fnmatchcase(name, p) for p in CAPTION_PATTERNS)


def picture_uses(folder):
    """(name, animation, layout file) of every picture the layouts use; the animation is "" for a sheet sprite or a
    picture file."""
    uses = set()

    def objects(items, layout):
        for o in items:
            if not isinstance(o, dict):
                continue
            name = o.get("name", "")
            if name:
                uses.add((name, o.get("anim", ""), layout))
            objects(o.get("objects", []), layout)

    for layout in sorted(n for n in os.listdir(folder) if n.endswith(".json")):
        with open(os.path.join(folder, layout), encoding="utf-8") as f:
            root = json.load(f)
        for level in root.get("levels", {}).values():
            objects(level.get("objects", []), layout)
        for sheet in root.get("sheets", {}).values():
            for name in sheet.get("sprites", {}):
                uses.add((name, "", layout))
        for path in root.get("images", {}):
            uses.add((os.path.splitext(os.path.basename(path))[0], "", layout))
    return uses


def faults_of(folder, table):
    faults = []
    rows = set()
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            m = ROW.match(line)
            if not m:
                faults.append(f"{os.path.basename(table)}:{number}: not a row: {line}")
                continue
            rows.add((m.group(1), m.group(2) or ""))
    uses = picture_uses(folder)
    used = {(name, anim) for name, anim, _ in uses if (name, anim) in rows}
    used |= {(name, "") for name, _, _ in uses if (name, "") in rows}
    for name, anim, layout in sorted(u for u in uses if is_caption(u[0])):
        if not ((anim and (name, anim) in rows) or (name, "") in rows):
            faults.append(f"{layout}: {name}" + (f" ({anim})" if anim else "") + ": no caption row")
    for name, anim in sorted(rows - used):
        faults.append(f"{os.path.basename(table)}: {name}" + (f"@{anim}" if anim else "") +
                      ": names no picture of the layouts")
    return faults


def main(argv):
    if len(argv) not in (3, 5) or (len(argv) == 5 and argv[3] != "--expect"):
        print(__doc__, file=sys.stderr)
        return 2
    faults = faults_of(argv[1], argv[2])
    if len(argv) == 5:
        with open(argv[4], encoding="utf-8") as f:
            expected = [l.rstrip("\n") for l in f if l.strip()]
        if sorted(faults) != sorted(expected):
            print("found:\n  " + "\n  ".join(faults) + "\nexpected:\n  " + "\n  ".join(expected))
            return 1
        return 0
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
