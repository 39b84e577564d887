#!/usr/bin/env python3
"""Checks that every caption picture the sample layouts use has a row in the caption table, so that its button,
tab or title shows its word while the real pictures are absent.

A caption picture is one whose name matches a caption pattern below (a level object's name, a sheet's sprite or a
picture file of the layouts), unless it is one of the few pictures named so that are not captions (a line, a box,
an arrow, a marker). A row names its picture plainly ("OKText": every use) or with the animation it is shown with
("Tab0Text@FR_TabText": that use only, where one name stands for different captions in different layouts), and
either may name one frame after a "#" ("game_infopanel_title01#1") where a picture's frames mean different words. A row
marked "panel" gives the word of a button or tab whose own picture carries it (any name).
Pictures the screens build in code from a sheet animation that the layout files do not list (a mailbox row's
button caption, the settings' on and off captions) are named in a list of their own, one a line:
"name<TAB>animation<TAB>where it is made"; they count as pictures the layouts use.
Faults: a caption picture without a row, a picture of FRAME_WORDS without a row for each of its frames, a row that names no picture of the layouts, a table row that is not
"name<TAB>words<TAB>#RRGGBB[<TAB>panel]", a line of the code-made list that is not "name<TAB>animation<TAB>where".
Usage: check_captions.py LAYOUT_DIR TABLE [--code-made FILE] [--expect FILE]; exits 1 with one line per fault.
With --expect, it passes when the faults are exactly the lines of FILE (the check's own test over a fixture folder).
"""

import fnmatch
import json
import os
import re
import sys

# The names of caption pictures: button and tab captions ("OKText", "BuyTxt", "gp_btntxt0_1"), caption strips
# ("pop_btn_confirm_txt", "game_infopanel_txt01") and panel titles ("game_infopanel_title01", "st_coupon_title").
CAPTION_PATTERNS = ("*Text*", "*Txt*", "*txt*", "*TXT*", "*_title*")
# Caption pictures whose names match no pattern.
CAPTION_NAMES = {
    "pop_btn_moveshop": "the caption of the free-draw popup's shop button",
    "st_on_dis": "the settings' caption of an option's on button",
    "st_off_dis": "the settings' caption of an option's off button",
    "iv_btn_use": "the caption of an item card's use button",
    "iv_btn_equip": "the caption of an item card's equip button",
    "iv_btn_buy": "the caption of an item card's buy button",
}

# Pictures whose names match a pattern but show no words of their own.
NOT_CAPTIONS = {
    "gp_txtline": "the separator line between commentary lines",
    "mail_txtbox": "the box a mail's text is written into",
    "st_coupon_txtbox": "the box the coupon code is typed into",
    "ts_selectbtn_txt_arrow": "the arrow of a drop-down box",
    "gp_op_titlearrow": "the arrow beside the strategy panel's title",
    "TXTBox": "the box the friends' search name is typed into",
}
# Name patterns of such pictures.
NOT_CAPTION_PATTERNS = {
    "infopanel_txt[0-9]*": "the markers where the statistics panel puts its value labels",
    "TxtShadow[0-9]*": "the shadows laid under the friend match popup's labels",
}

# Caption pictures whose frames mean different words: each such frame needs a row of its own ("name#frame" or
# "name@animation#frame"), or one picture would read the same word for all of them.
# A key is the picture's name, or its name and animation ("QText@MP_QText") where only that use has such frames.
FRAME_WORDS = {
    "game_infopanel_title01": ((0, 1), "the period title: frame 0 half time, 1 full time"),
    "ResultTXT": ((0, 1), "the growth result's title: frame 0 success, 1 failure"),
    "ButtonTxt@MP_ButtonTxt": ((0, 1, 2, 3, 4, 5), "the market popup's button: buy, collect, register, each pressed"),
    "QText@MP_QText": ((0, 1), "the market popup's question: frame 0 buy (kept by collect), 1 register"),
    "Title@MP_Title": ((0, 1, 2), "the market popup's title: buy, collect, register"),
    "ts_msg_03@Market_EmptyTxt": ((0, 1, 2, 3),
                                  "the market's empty-list text: offers, offers of a card, reserves, own sales"),
}


def frame_words(name, anim):
    return FRAME_WORDS.get(f"{name}@{anim}") or FRAME_WORDS.get(name)

ROW = re.compile(r"^([^\t@/#]+)(?:@([^\t/#]+))?(?:#([0-9]+))?\t([^\t]+)\t#[0-9A-Fa-f]{6}(\tpanel)?$")


CODE_MADE_LINE = re.compile(r"^([^\t@/]+)\t([^\t/]+)\t([^\t]+)$")


def is_caption(name):
    if name in NOT_CAPTIONS or any(fnmatch.fnmatchcase(name, p) for p in NOT_CAPTION_PATTERNS):
        return False
    return name in CAPTION_NAMES or any(fnmatch.fnmatchcase(name, p) for p in CAPTION_PATTERNS)


def table_lines(path):
    """(line number, line) of every line of a tab-separated list that is neither empty nor a comment."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield number, line


def code_made_uses(path, faults):
    """(name, animation, "code: where") of every line of the code-made list; a bad line is a fault."""
    uses = set()
    if not path:
        return uses
    for number, line in table_lines(path):
        m = CODE_MADE_LINE.match(line)
        if not m:
            faults.append(f"{os.path.basename(path)}:{number}: not a line: {line}")
            continue
        uses.add((m.group(1), m.group(2), "code: " + m.group(3)))
    return uses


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


def faults_of(folder, table, code_made=None):
    faults = []
    rows = set()
    frames = set()
    for number, line in table_lines(table):
        m = ROW.match(line)
        if not m:
            faults.append(f"{os.path.basename(table)}:{number}: not a row: {line}")
            continue
        rows.add((m.group(1), m.group(2) or ""))
        if m.group(3) is not None:
            frames.add((m.group(1), m.group(2) or "", int(m.group(3))))
    uses = picture_uses(folder) | code_made_uses(code_made, faults)
    used = {(name, anim) for name, anim, _ in uses if (name, anim) in rows}
    used |= {(name, "") for name, _, _ in uses if (name, "") in rows}
    for name, anim, layout in sorted(u for u in uses if is_caption(u[0])):
        if not ((anim and (name, anim) in rows) or (name, "") in rows):
            faults.append(f"{layout}: {name}" + (f" ({anim})" if anim else "") + ": no caption row")
    for name, anim, layout in sorted(u for u in uses if frame_words(u[0], u[1])):
        for frame in frame_words(name, anim)[0]:
            if (name, anim, frame) not in frames and (name, "", frame) not in frames:
                faults.append(f"{layout}: {name}" + (f" ({anim})" if anim else "") +
                              f": no caption row for frame {frame}")
    for name, anim in sorted(rows - used):
        faults.append(f"{os.path.basename(table)}: {name}" + (f"@{anim}" if anim else "") +
                      ": names no picture of the layouts")
    return faults


def main(argv):
    options = dict(zip(argv[3::2], argv[4::2]))
    if len(argv) < 3 or len(argv) % 2 == 0 or len(options) != (len(argv) - 3) // 2 or \
            not set(options) <= {"--code-made", "--expect"}:
        print(__doc__, file=sys.stderr)
        return 2
    faults = faults_of(argv[1], argv[2], options.get("--code-made"))
    if "--expect" in options:
        with open(options["--expect"], encoding="utf-8") as f:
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
