#!/usr/bin/env python3
"""The text-id check finds each form of naming a text: every id below is deleted, one at a time, from a copy of a
database that holds every text the code names, and the check must then report exactly that id, "1 missing".
The sample GameData with ids of the sample code that earlier scans missed (a ternary of literals, a constant not
named as a text, a row of an error table, a tutorial step's talk, a ternary of constants, a parameter or a field or
member that reaches a text-id call, a base plus an index bounded by comparisons or listed), and the fixture's
database, made whole first, with one id of each form its Classes/ names. (Literals equal to a text id that no form
reaches, ranges nothing bounds and stale listings are faults of their own: the fixture's loose/ folder.)

usage: check_text_ids_test.py <check_text_ids.py> <source root> <GameData.sqlite> <fixture folder>
"""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SAMPLE_IDS = [
    2120008,  # Chat/ChatCard.cpp: a ternary of literals
    3000000,  # Tutorial/CTutorialSteps.h: a step's Talk(id, delay)
    2050035,  # Leagues/CSLegendMatch.cpp: a ternary of constants not named as texts
    1270006,  # Market/CMarketStates.cpp: a row of the error table
    1010015,  # Chat/CChattingUILines.cpp: a ternary of literals
    2120029,  # Leagues/CEliteWorldcup.cpp: Marked(a, b), whose parameters reach GetStringData
    2090000,  # Toto/TotoRules.cpp: a field given a constant (toastId), read at the toast
    2050044,  # Leagues/CSLegendMatch.cpp: a member given a ternary of constants, read at ShowPopup<...>
    3050005,  # TeamBoard/CTeamManagerBoost.cpp: a base plus an index the function compares with constants
    1990002,  # Chat/CChattingUILines.cpp: a base plus an index compared with enumerators
    2010020,  # Leagues/CEpisode.cpp, CChallengeLeague.cpp: a listed range (the stage names)
    1310003,  # Home/CHomeMonthItem.cpp: an id the shown field is compared with (also a row of the month table)
]
FIXTURE_IDS = {
    2000007: "a literal",
    2000008: "a literal to the qualified call",
    2000002: "a constant named kText...",
    2000003: "a constant named kErr..., never passed",
    2000006: "a constant named kText..., never passed",
    2000001: "a constant of the header",
    2000004: "a table of constants",
    6050002: "a range of constants",
    2000009: "a ternary of literals",
    2000011: "a ternary of constants",
    2000013: "a constant not named as a text",
    2000014: "a record field read at the call",
    2000016: "a record field named text",
    2000017: "an enumerator named TEXT_...",
    2000018: "an argument to a function that takes a text id",
    2000019: "a record field after a two-name declaration",
    2000020: "a return of a function named ...TextId",
    2000022: "a variable named ...TextId given a literal",
    2000023: "an argument to a function whose parameter reaches a text-id call",
    2000024: "the second such argument",
    2000025: "a field given a constant, read at the call",
    2000026: "a member given a ternary of constants, read at a template's call",
    2000031: "a base plus an index the function compares with constants",
    2000041: "a base plus an index that walks a table",
    2000046: "a base plus an index compared with enumerators",
    2000051: "an id the argument of a text-id call is compared with",
}


def run(check, root, database):
    done = subprocess.run([sys.executable, check, root, database], capture_output=True, text=True)
    return done.returncode, done.stdout


def expect_one_missing(check, root, whole, value, what, scratch):
    copy = os.path.join(scratch, "deleted_%d.sqlite" % value)
    shutil.copyfile(whole, copy)
    conn = sqlite3.connect(copy)
    held = conn.execute("SELECT COUNT(*) FROM StringData WHERE StringID = ?", (value,)).fetchone()[0]
    conn.execute("DELETE FROM StringData WHERE StringID = ?", (value,))
    conn.commit()
    conn.close()
    code, out = run(check, root, copy)
    lines = [l for l in out.splitlines() if l.strip() and " text ids named, " not in l]
    ok = held > 0 and code == 1 and " 1 missing, 0 empty; 0 ids" in out and len(lines) == 1 and \
        lines[0].endswith("text %d is not in StringData" % value)
    print("%s %d (%s)%s" % ("ok  " if ok else "FAIL", value, what, "" if ok else ":\n" + out), flush=True)
    return ok


def main(argv):
    if len(argv) != 5:
        print(__doc__)
        return 2
    check, root, sample, fixture = argv[1:]
    scratch = tempfile.mkdtemp(prefix="text-ids-")
    try:
        code, out = run(check, root, sample)
        if code != 0:
            print("the sample GameData does not pass the check as it stands:\n" + out)
            return 1
        cases = [(root, sample, value, "sample code") for value in SAMPLE_IDS]

        # The fixture's database made whole: one non-empty row for each id its expected faults name.
        whole = os.path.join(scratch, "fixture.sqlite")
        conn = sqlite3.connect(whole)
        with open(os.path.join(fixture, "texts.sql"), encoding="utf-8") as fh:
            conn.executescript(fh.read())
        with open(os.path.join(fixture, "expected.txt"), encoding="utf-8") as fh:
            for value in {int(line.split()[0]) for line in fh if line.strip()}:
                conn.execute("DELETE FROM StringData WHERE StringID = ?", (value,))
                conn.execute("INSERT INTO StringData VALUES (?, 'whole', 0)", (value,))
        conn.commit()
        conn.close()
        code, out = run(check, fixture, whole)
        if code != 0:
            print("the fixture made whole does not pass the check:\n" + out)
            return 1
        cases += [(fixture, whole, value, what) for value, what in FIXTURE_IDS.items()]
        # The cases run side by side; each prints its own verdict.
        with ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(lambda c: expect_one_missing(check, c[0], c[1], c[2], c[3], scratch), cases))
        return 0 if all(results) else 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
