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
Pictures are also found captions by their role, whatever their names: a picture laid at a button's place (a
sibling of a sprite that has a pressed frame, drawn above it, lying within it and smaller: a button's word or icon)
needs a row unless it is one of the pictures without words listed below (a badge, a mark, an icon); and the
pictures the screens show as words wherever they stand (titles, value names, messages) are listed by name.
With --code, the sources under that folder are read for the pictures the screens make by name in code
("LevelSprite::create("name"", "newSprite("name""): they count as pictures drawn, under the same rules.
Faults: a caption picture without a row, a picture of FRAME_WORDS without a row for each of its frames, a row that names no picture of the layouts, a table row that is not
"name<TAB>words<TAB>#RRGGBB[<TAB>panel]", a line of the code-made list that is not "name<TAB>animation<TAB>where".
With --waiting, the captions that file lists ("pattern<TAB>what it is") are not failed for want of a row, and a
line of it that takes in no such caption is a fault.
Usage: check_captions.py LAYOUT_DIR TABLE [--code-made FILE] [--code DIR] [--waiting FILE] [--expect FILE] [--list];
exits 1 with one line per fault. --list prints instead every picture the layouts and the code draw (the sample has none of
them: each is drawn by its stand-in), a line each: the name, where it is drawn, "words" when the table gives it
words or "no words", and why it is taken for a caption when it is one ("name", "place", "text").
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

# Pictures the screens show as words wherever they stand, whatever their names: titles of a panel or a popup, the
# names of the values beside them, messages.
TEXT_PICTURES = {
    "MP_BuyCountTitle": "the market popup: the name of the count",
    "MP_BuyPriceTitle": "the market popup: the name of the price",
    "MP_GetFeeTitle": "the market popup: the name of the fee",
    "MP_GetNetTitle": "the market popup: the name of what the seller gets",
    "MP_GetSaleTitle": "the market popup: the name of the sale price",
    "ts_msg_03": "the market: the text of an empty list",
    "ts_pricetitle_0[1-4]": "the market's search: the names of the price boxes",
    "TR_RATE": "the strengthening: the success rate's picture",
    "TR_RATE_TEXT": "the strengthening: the name of the success rate",
    "TR_PLAYER_RATE": "the strengthening: the player's success rate's picture",
    "TR_MSG_POWER": "the strengthening: the power message",
    "Msg1@TS_Msg": "the strengthening: the message of the result",
    "RankTitle": "the entrance's opponent search: its title",
    "SearchingMsg": "the entrance's opponent search: the searching message",
    "BoostMSG[01]": "the entrance: the boost messages",
    "RankFriendTitle": "the rank: the friends' ranking title",
    "rp_ranktitle_sub": "the rank popup: its subtitle",
    "rm_poptitle": "the legend-match popup: its title",
    "rs_matchtitle": "the result: the match's title",
    "rs_ranktitle": "the result: the rank's title",
    "CardOpenTitle": "the result: the card-opening title",
    "ChangeTitle": "the result: the change title",
    "TotalGPTitle": "the result: the name of the GP total",
    "TrophyTitle": "the result: the name of the trophies",
    "SubTitle@LG_SubTitle": "the club creation: the subtitle",
    "Title_Skill": "the game information popup: the skill title",
    "Title[0-9]*@CO_Title": "the card opening: its titles",
    "Title@MP_Title": "the market popup: its title (buy, collect, register)",
    "eventpop_msg": "the event popup: its message",
    "st_helpmsg_0[1-6]": "the settings' help: its messages",
}

# Pictures at a button's place that have no words of their own: badges, marks and icons on a button or a row.
WORDLESS = {
    "*New": "the new-mark badge of a home button",
    "Star[0-9]": "a star of a player row's grade",
    "Item_[0-9]": "the gift icon of an attendance day",
    "at_popup_stampmark_[0-9]": "the stamp of an attendance day",
    "Emblem": "a club's emblem on its row",
    "RankEmblem": "a club's rank emblem on its row",
    "VIPEmblem": "a club's VIP emblem on its row",
    "BallState": "the gift ball's state on a friend's row",
    "Info": "the information icon on a friend's row",
    "DeleteBtn": "the delete button on a friend's row",
    "Band": "the captain band on the own club's row",
    "MoveArrow": "the arrow on the own club's row",
    "MsgPanel": "the comment panel on the own club's row",
    "Body": "the attendance popup's window over its backdrop",
    "Ribbon": "the attendance popup's ribbon over its backdrop",
    "ItemIcon": "the attendance popup's gift icon over its backdrop",
    "Grade": "the grade badge of a card or a player row",
    "Captain": "the captain mark of a player row",
    "Check": "the tick of the don't-show-again box",
    "CheckBox": "the tick box of a list row",
    "Condition": "the condition arrow of a player row",
    "Diamond": "the diamond icon of a price button",
    "EntryIcon": "the squad-entry mark of a player row",
    "Position": "the position badge of a player row",
    "Potential": "the potential mark of a player row",
    "STPanel": "the strength panel of a player row",
    "Skill": "the skill icon of a player row",
    "StrengthPanel": "the strength panel of a player row",
    "Wrong": "the wrong-position mark of a player row",
    "Year": "the year badge of a player row",
    "JQ": "the stamina icon of a training button",
    "MainCheck": "the tick of the main-manager button",
    "MyRank": "the own rank's mark on the rank list",
    "RmEmpty": "the empty mark of a rank panel",
    "Rm_Panel_Rank0": "the rank number's picture on a rank panel",
    "chat_send_btn_1": "the send icon of the chat's send button",
    "cs_pop_chinfo_cool": "the cool-time mark of a character panel",
}

# A sprite that stands for a button: a picture with a pressed frame, not over a quarter of the screen (a card or
# a backdrop with two frames is no button).
BUTTON_AREA = 569 * 853 / 4


def matches(table, name, anim=""):
    """The reason of the first key of `table` ("name", "name@animation", shell patterns) that takes in the use."""
    for key, reason in table.items():
        key_name, _, key_anim = key.partition("@")
        if fnmatch.fnmatchcase(name, key_name) and (not key_anim or key_anim == anim):
            return reason
    return None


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
    "StartTRTxt[0-9]": ((0, 1, 2, 3), "a training's start button: frames 0 and 1 start, 2 and 3 cancel (running)"),
    "Title@GI_Title": ((0, 1), "the received-item popup's title: frame 0 received, 1 purchased"),
    "ts_playerpanel_btntxt01@Market_PanelBtnText": (tuple(range(14)), "a market row's button: its word by list, each pressed"),
    "ts_playerpanel_flag01@Market_Tag": ((0, 1, 2), "an own sale's state: on sale, sold, ended"),
    "BoostMSG0@ENT_BoostMsg": ((0, 1), "the entrance's boost message: frame 0 off, 1 on"),
    "Title_Skill@GI_Title": ((0, 1), "the received popup's title: frame 0 a skill, 1 a text"),
    "Msg1@TS_Msg": ((0, 1, 2, 3, 4, 5, 6, 7, 8),
                    "the strengthening's instruction: by category at a reset, by the card view taken away"),
}


def frame_words(name, anim):
    for key, value in FRAME_WORDS.items():
        key_name, _, key_anim = key.partition("@")
        if fnmatch.fnmatchcase(name, key_name) and (not key_anim or key_anim == anim):
            return value
    return None

ROW = re.compile(r"^([^\t@/#]+)(?:@([^\t/#]+))?(?:#([0-9]+))?\t([^\t]+)\t#[0-9A-Fa-f]{6}(\tpanel)?$")


CODE_MADE_LINE = re.compile(r"^([^\t@/]+)\t([^\t/]+)\t([^\t]+)$")
WAITING_LINE = re.compile(r"^([^\t]+)\t([^\t]+)$")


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


def picture_uses(folder, placed=None):
    """(name, animation, layout file) of every picture the layouts use; the animation is "" for a sheet sprite or a
    picture file. The uses laid at a button's place are added to `placed`."""
    uses = set()

    def objects(items, layout, frames):
        for o in items:
            if not isinstance(o, dict):
                continue
            name = o.get("name", "")
            if name:
                uses.add((name, o.get("anim", ""), layout))
            objects(o.get("objects", []), layout, frames)
        if placed is not None:
            placed.update(at_button_place(items, layout, frames))

    for layout in sorted(n for n in os.listdir(folder) if n.endswith(".json")):
        with open(os.path.join(folder, layout), encoding="utf-8") as f:
            root = json.load(f)
        frames = {anim: a.get("frames", 1) for sheet in root.get("sheets", {}).values()
                  for anim, a in sheet.get("anims", {}).items()}
        for level in root.get("levels", {}).values():
            objects(level.get("objects", []), layout, frames)
        for sheet in root.get("sheets", {}).values():
            for name in sheet.get("sprites", {}):
                uses.add((name, "", layout))
        for path in root.get("images", {}):
            uses.add((os.path.splitext(os.path.basename(path))[0], "", layout))
    return uses


def at_button_place(items, layout, frames):
    """The uses among `items` (one list of a level) laid at a button's place: drawn above a sibling sprite that has
    a pressed frame and is no bigger than a quarter of the screen, lying within it and smaller than it."""
    drawn = [(o.get("z", 0), i, o) for i, o in enumerate(items) if isinstance(o, dict) and o.get("name") and
             o.get("kind") not in ("layer", "batch") and "pos" in o and "size" in o]
    out = set()
    for z, i, o in drawn:
        (x, y), (w, h) = o["pos"], o["size"]
        for bz, bi, b in drawn:
            (bx, by), (bw, bh) = b["pos"], b["size"]
            if b is o or b.get("parent") != o.get("parent") or frames.get(b.get("anim"), 1) < 2:
                continue
            if bw * bh > BUTTON_AREA or (bz, bi) >= (z, i) or w > bw or h > bh or w * h >= bw * bh:
                continue
            if abs(x - bx) <= bw / 2 and abs(y - by) <= bh / 2:
                out.add((o["name"], o.get("anim", ""), layout))
                break
    return out


# A picture the code makes by its name: LevelSprite::create("name", ...) or a loader's newSprite("name", ...).
CODE_PICTURE = re.compile(r'(?:LevelSprite::create|newSprite)\(\s*"([A-Za-z0-9_]+)"')


def code_uses(folder):
    """(name, "", "code: file") of every picture the sources under `folder` make by name."""
    uses = set()
    if not folder:
        return uses
    for top, _, files in os.walk(folder):
        for file in sorted(files):
            if not file.endswith((".cpp", ".h")):
                continue
            path = os.path.join(top, file)
            with open(path, encoding="utf-8", errors="replace") as f:
                for name in CODE_PICTURE.findall(f.read()):
                    uses.add((name, "", "code: " + os.path.relpath(path, folder)))
    return uses


def role_of(name, anim, placed_use):
    """Why a picture is a caption ("name", "place", "text"), or None."""
    if name in NOT_CAPTIONS or any(fnmatch.fnmatchcase(name, p) for p in NOT_CAPTION_PATTERNS):
        return None
    if is_caption(name):
        return "name"
    if matches(TEXT_PICTURES, name, anim):
        return "text"
    if placed_use and not matches(WORDLESS, name, anim):
        return "place"
    return None


def waiting_list(path, faults):
    """{pattern: what it is} of the list of captions waiting for their words; a bad line is a fault."""
    waiting = {}
    if not path:
        return waiting
    for number, line in table_lines(path):
        m = WAITING_LINE.match(line)
        if not m:
            faults.append(f"{os.path.basename(path)}:{number}: not a line: {line}")
            continue
        waiting[m.group(1)] = m.group(2)
    return waiting


def survey(folder, table, code_made=None, code=None, waiting_path=None):
    """The faults, and the listing of every picture drawn: (name, where, "words"/"no words", role)."""
    faults = []
    waiting = waiting_list(waiting_path, faults)
    waited = set()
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
    placed = set()
    uses = picture_uses(folder, placed) | code_made_uses(code_made, faults) | code_uses(code)
    used = {(name, anim) for name, anim, _ in uses if (name, anim) in rows}
    used |= {(name, "") for name, _, _ in uses if (name, "") in rows}
    listing = []
    for name, anim, layout in sorted(uses):
        words = (anim and (name, anim) in rows) or (name, "") in rows
        role = role_of(name, anim, (name, anim, layout) in placed)
        listing.append((name + (f"@{anim}" if anim else ""), layout, "words" if words else "no words", role or ""))
        wait = matches(waiting, name, anim)
        if role and not words and wait:
            waited.add(next(k for k in waiting if matches({k: 1}, name, anim)))
        if role and not words and not wait:
            faults.append(f"{layout}: {name}" + (f" ({anim})" if anim else "") + ": no caption row" +
                          ("" if role == "name" else f" (a caption by its {role})"))
    for name, anim, layout in sorted(u for u in uses if frame_words(u[0], u[1])):
        for frame in frame_words(name, anim)[0]:
            if (name, anim, frame) not in frames and (name, "", frame) not in frames:
                if matches(waiting, name, anim):
                    waited.add(next(k for k in waiting if matches({k: 1}, name, anim)))
                    continue
                faults.append(f"{layout}: {name}" + (f" ({anim})" if anim else "") +
                              f": no caption row for frame {frame}")
    for name, anim in sorted(rows - used):
        faults.append(f"{os.path.basename(table)}: {name}" + (f"@{anim}" if anim else "") +
                      ": names no picture of the layouts")
    for key in sorted(set(waiting) - waited):
        faults.append(f"{os.path.basename(waiting_path)}: {key}: waits for no caption without a row")
    return faults, listing


def faults_of(folder, table, code_made=None, code=None, waiting_path=None):
    return survey(folder, table, code_made, code, waiting_path)[0]


def main(argv):
    listing = "--list" in argv
    argv = [a for a in argv if a != "--list"]
    options = dict(zip(argv[3::2], argv[4::2]))
    if len(argv) < 3 or len(argv) % 2 == 0 or len(options) != (len(argv) - 3) // 2 or \
            not set(options) <= {"--code-made", "--code", "--waiting", "--expect"}:
        print(__doc__, file=sys.stderr)
        return 2
    faults, pictures = survey(argv[1], argv[2], options.get("--code-made"), options.get("--code"),
                              options.get("--waiting"))
    if listing:
        for line in pictures:
            print("\t".join(line).rstrip("\t"))
        return 0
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
