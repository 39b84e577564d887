#!/usr/bin/env python3
"""Every text the product can show is a row of StringData in the game database, looked up by its id: this check
finds the ids the code under Classes/ names and fails for each one that the sample "GameData.sqlite" lacks or
holds empty. It also fails for every id that StringData holds more than once, named by the code or not: a lookup
shows the first row in rowid order, so a second row of an id is never seen where it was meant, and whichever row
comes first decides what every screen of that id shows.

The code names a text id in these ways, all of which are followed:
  - a literal:             GetStringData(991015) / ZKSQLiteHelper::GetStringData(991015, ...)
  - a named constant:      constexpr int kTextHash = 991015;  ...  GetStringData(kTextHash)
                           and every constant named kText..., kErr... or k...Text(Id) of six or seven digits
  - a range of constants:  GetStringData(kFirstTipId + i) in a loop "i < kTipCount"
  - a table of constants:  constexpr int kTabTexts[] = {...};  ...  GetStringData(kTabTexts[i])
A constant is resolved in the file that uses it first, then in the header of the same name, then anywhere.

usage: check_text_ids.py <source root> <GameData.sqlite | texts.sql> [--list] [--expect <faults file>]
"""

import os
import re
import sqlite3
import sys

CALL = re.compile(r"GetStringData\(\s*([^,;)]*(?:\([^()]*\))?[^,;)]*)")
NUMBER = re.compile(r"^\d+$")
IDENT = r"[A-Za-z_]\w*"
SCALAR = r"\bint\w*\s+{name}\s*(?:=\s*|\{{\s*)(\d+)\s*[}};,]"
# Constants named as texts or error texts, wherever they are used (an error code handed on and shown later).
TEXT_CONSTANT = re.compile(r"\bint\w*\s+(k(?:Text|Err)\w*|k\w*Text(?:Id)?)\s*(?:=\s*|\{\s*)(\d{6,7})\s*[};,]")
ARRAY = r"\b{name}\s*\[[^\]]*\]\s*=\s*\{{([^}}]*)\}}"


def sources(root):
    for base, _, files in os.walk(os.path.join(root, "Classes")):
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                path = os.path.join(base, f)
                with open(path, encoding="utf-8") as fh:
                    yield path, fh.read()


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


class Resolver:
    def __init__(self, files):
        self.files = files  # path -> text

    def _order(self, path):
        # the file, the headers it includes (from its own folder or the tree), then every other file
        first = [path]
        for name in re.findall(r'#include\s+"([^"]+)"', self.files[path]):
            near = os.path.normpath(os.path.join(os.path.dirname(path), name))
            others = [p for p in self.files if p.endswith(os.sep + os.path.basename(name))]
            for p in ([near] if near in self.files else []) + others:
                if p not in first:
                    first.append(p)
        return first + [p for p in self.files if p not in first]

    def scalar(self, name, path):
        pattern = re.compile(SCALAR.format(name=re.escape(name)))
        for p in self._order(path):
            m = pattern.search(self.files[p])
            if m:
                return int(m.group(1))
        return None

    def array(self, name, path):
        pattern = re.compile(ARRAY.format(name=re.escape(name)))
        for p in self._order(path):
            m = pattern.search(self.files[p])
            if m:
                return [int(v) for v in re.findall(r"\b\d+\b", m.group(1))]
        return None


def ids_named(root):
    """(id, where) for every text id the code names."""
    files = {p: strip_comments(t) for p, t in sources(root)}
    resolve = Resolver(files)
    found = []
    for path, text in files.items():
        rel = os.path.relpath(path, root)
        for m in TEXT_CONSTANT.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            found.append((int(m.group(2)), "%s:%d" % (rel, line)))
        for m in CALL.finditer(text):
            arg = m.group(1).strip()
            line = text.count("\n", 0, m.start()) + 1
            where = "%s:%d" % (rel, line)
            if NUMBER.match(arg):
                found.append((int(arg), where))
                continue
            if re.fullmatch(r"k\w+", arg):
                value = resolve.scalar(arg, path)
                if value is not None:
                    found.append((value, where))
                continue
            m_range = re.fullmatch(r"(k\w+)\s*\+\s*(%s)" % IDENT, arg)
            if m_range:
                first = resolve.scalar(m_range.group(1), path)
                # the loop bound of the counter, in the lines just before the call
                before = text[max(0, m.start() - 400):m.start()]
                bound = re.findall(r"\b%s\s*<\s*(k\w+|\d+)" % re.escape(m_range.group(2)), before)
                if first is not None and bound:
                    count = int(bound[-1]) if bound[-1].isdigit() else resolve.scalar(bound[-1], path)
                    if count:
                        found.extend((first + i, where) for i in range(count))
                continue
            m_table = re.fullmatch(r"(k\w+)\s*\[[^\]]*\]", arg)
            if m_table:
                for value in resolve.array(m_table.group(1), path) or []:
                    found.append((value, where))
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    root, database = argv[1], argv[2]
    named = ids_named(root)
    if not named:
        print("no text ids found under %s/Classes: the scan itself is broken" % root)
        return 1
    if database.endswith(".sql"):  # a script that builds the texts (the fixture's)
        conn = sqlite3.connect(":memory:")
        with open(database, encoding="utf-8") as fh:
            conn.executescript(fh.read())
    else:
        conn = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    texts = dict(conn.execute("SELECT StringID, String FROM StringData ORDER BY rowid DESC"))  # the first row wins
    faults = []  # (id, kind, message)
    held = {}
    for value, text in conn.execute("SELECT StringID, String FROM StringData ORDER BY rowid"):
        held.setdefault(value, []).append(text)
    for value, rows in sorted(held.items(), key=lambda item: str(item[0]).zfill(12)):
        if len(rows) > 1:
            faults.append((value, "twice", "text %s is held %d times in StringData: %s" %
                           (value, len(rows), " / ".join(repr(r) for r in rows))))
    seen = set()
    for value, where in sorted(named):
        if value in seen:
            continue
        seen.add(value)
        text = texts.get(value)
        if text is None:
            faults.append((value, "missing", "%s: text %d is not in StringData" % (where, value)))
        elif not str(text).strip():
            faults.append((value, "empty", "%s: text %d is empty" % (where, value)))
    if "--expect" in argv:  # the fixture: exactly these faults, one "<id> <missing|empty|twice>" a line
        with open(argv[argv.index("--expect") + 1], encoding="utf-8") as fh:
            wanted = sorted(line.strip() for line in fh if line.strip())
        got = sorted("%s %s" % (value, kind) for value, kind, _ in faults)
        if got != wanted:
            print("expected faults:\n  %s\nfound:\n  %s" % ("\n  ".join(wanted), "\n  ".join(m for _, _, m in faults)))
            return 1
        return 0
    if "--list" in argv:
        print("\n".join(str(v) for v in sorted(seen)))
    for _, _, message in faults:
        print(message)
    twice = sum(1 for _, kind, _ in faults if kind == "twice")
    print("%d text ids named, %d missing or empty; %d ids held more than once" %
          (len(seen), len(faults) - twice, twice))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
