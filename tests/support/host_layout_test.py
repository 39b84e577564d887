#!/usr/bin/env python3
"""The host pictures' findings set against the suites' pictures, over a small build folder of notes made here: a
finding that a suite picture of the same scene accepts is accepted with that row's reason, wherever it
stands on the screen, and so is one whose text the row takes as a pattern (a count the data gives); the same finding
on another scene stays open, as does one that no row of such a picture takes in; a popup a suite opens on a stand-in of the scene is the same screen, one it opens
on another scene is not; a host row's acceptance stands; the printed figures count them by kind, and the contact
sheet shows the same.

usage: host_layout_test.py <host_layout.py> <screenshots_index.py>
"""
import os
import subprocess
import sys
import tempfile

BALL = 'blocked: "BallPlus" by "TopBack"'
CARET = 'overlap: "Say something" over "|"'
TITLE = 'spill: "Mailbox" by "Window"'


def write(folder, name, test, layout):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "." + name + ".test"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in test))
    with open(os.path.join(folder, "." + name + ".layout"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in layout))
    open(os.path.join(folder, name + ".png"), "wb").close()


def accepted(description, reason, row):
    return "accepted\t%s at (1, 2 3 x 4)\t%s\t%s" % (description, reason, "\t".join(row))


def fault(description, place="(100, 200 30 x 40)"):
    return "fault\t%s at %s" % (description, place)


def main():
    check, index = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as build:
        shots = os.path.join(build, "screenshots")
        write(os.path.join(shots, "home"), "mail_popup", ["home_tests", "Mail", "Opens", "CHomeScene CPopupMail CTopBar"],
              [accepted(BALL, "the bar lies over the button", ("home", "mail_*", "blocked", "BallPlus", "TopBack"))])
        write(os.path.join(shots, "chat"), "room", ["chat_tests", "Room", "Shows", "CChatScene"],
              [accepted(CARET, "the caret blinks", ("chat", "*", "overlap", "Say something", "|"))])
        host = os.path.join(shots, "host")
        # The same finding at another place on the same screen and popup: the suite's case.
        write(host, "mail_road-1-003-CHomeScene-CPopupMail", ["game-host", "CHomeScene", "CPopupMail",
                                                             "CHomeScene CPopupMail CTopBar"],
              [fault(BALL), fault(TITLE)])
        # The same scene under another popup of the game's: the scene's case, the popup's own finding open.
        write(host, "gift_road-1-004-CHomeScene-CPopupGift", ["game-host", "CHomeScene", "CPopupGift",
                                                             "CHomeScene CPopupGift CTopBar"],
              [fault(BALL), fault('spill: "Gift" by "Window"')])
        # On another scene: open; the chat's caret on the chat scene with a popup named by a node: the suite's case.
        write(host, "rank_road-1-002-CRankScene", ["game-host", "CRankScene", "", "CRankScene CTopBar"], [fault(BALL)])
        # A popup the suite opens on a stand-in of the scene: the suite's case; on another scene of the game's: open.
        write(os.path.join(shots, "chat"), "keyboard", ["chat_tests", "Keys", "Raised", "CChattingUI HomeStandIn"],
              [accepted(CARET, "the caret blinks", ("chat", "*", "overlap", "Say something", "|"))])
        write(host, "run_road-2-008-CHomeScene-CChattingUI", ["game-host", "CHomeScene", "CChattingUI",
                                                             "CChattingUI CHome CHomeScene"], [fault(CARET)])
        write(host, "friend_road-1-007-CFriendScene-CPopupMail", ["game-host", "CFriendScene", "CPopupMail",
                                                                 "CFriendScene CPopupMail CTopBar"], [fault(BALL)])
        # A count the data gives, which the suite's row takes as a pattern: the row's case; by another piece: open.
        write(os.path.join(shots, "rank"), "search", ["rank_tests", "Search", "Found", "CEnterance CEnteranceScene"],
              [accepted('covered: "62" by "Back.png"', "the stats under the back", ("rank", "search*", "covered", "*",
                                                                                 "Back.png"))])
        write(host, "rank_road-1-007-CEnteranceScene", ["game-host", "CEnteranceScene", "", "CEnteranceScene"],
              [fault('covered: "94" by "Back.png"'), fault('covered: "94" by "Front.png"')])
        write(host, "chat_road-1-005-CChatScene-Dim", ["game-host", "CChatScene", "Dim", "CChatScene"],
              [fault(CARET, "(5, 6 7 x 8)"), accepted(TITLE, "a host row", ("host", "CChatScene-Dim", "spill",
                                                                            "Mailbox", "Window"))])

        out = subprocess.run([sys.executable, check, build, "--list"], capture_output=True, text=True).stdout
        expected = [
            "host pictures: 7 (7 checked), 11 findings: blocked 4, spill 3, covered 2, overlap 2",
            "  accepted by a host row: 1",
            "  accepted by a suite row on a picture of the same screen: 5: blocked 2, overlap 2, covered 1",
            "  open: 5 in 5 distinct (screen, finding): blocked 2, spill 2, covered 1",
            'CEnteranceScene\tcovered: "94" by "Front.png"\t1\trank_road-1-007-CEnteranceScene',
            "CFriendScene-CPopupMail\t%s\t1\tfriend_road-1-007-CFriendScene-CPopupMail" % BALL,
            'CHomeScene-CPopupGift\tspill: "Gift" by "Window"\t1\tgift_road-1-004-CHomeScene-CPopupGift',
            "CHomeScene-CPopupMail\t%s\t1\tmail_road-1-003-CHomeScene-CPopupMail" % TITLE,
            "CRankScene\t%s\t1\trank_road-1-002-CRankScene" % BALL,
        ]
        if out.split("\n")[:len(expected)] != expected or len(out.split("\n")) != len(expected) + 1:
            failures.append("the figures and the open findings\n" + out)

        subprocess.run([sys.executable, index, build], check=True)
        with open(os.path.join(shots, "index.html"), encoding="utf-8") as f:
            page = f.read()
        mail = page[page.index("<b>mail_road-1-003"):].split("</figure>")[0]
        if ("accepted: the bar lies over the button (as on home/mail_popup)" not in mail
                or '<div class=fault>spill: &quot;Mailbox&quot;' not in mail):
            failures.append("the contact sheet: the suite's case accepted, the other finding open\n" + mail)
        if "The host&#x27;s open findings (5 distinct" not in page and "The host's open findings (5 distinct" not in page:
            failures.append("the contact sheet lists the host's open findings\n" + page[:2000])
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
