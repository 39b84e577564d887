#!/usr/bin/env python3
"""Every text the product can show is a row of StringData in the game database, looked up by its id: this check
finds the ids the code under Classes/ names and fails for each one that the sample "GameData.sqlite" lacks or
holds empty. It also fails for every id that StringData holds more than once, named by the code or not: a lookup
shows the first row in rowid order, so a second row of an id is never seen where it was meant, and whichever row
comes first decides what every screen of that id shows.

The code names a text id in these ways, all of which are followed:
  - a literal:             GetStringData(991015) / ZKSQLiteHelper::GetStringData(991015, ...)
  - a named constant:      constexpr int kTextHash = 991015;  ...  GetStringData(kTextHash)
                           (any name), and every constant named kText..., kErr... or k...Text(Id) of six or seven
                           digits wherever it is used (an error code handed on and shown later)
  - an expression of them: GetStringData(open ? 2000011 : kClosed): every literal and constant in it
  - a range of constants:  GetStringData(kFirstTipId + i) in a loop "i < kTipCount"
  - a table of constants:  constexpr int kTabTexts[] = {...};  ...  GetStringData(kTabTexts[i])
  - a table of records:    GetStringData(row.text) where row is a record whose field "text" the tables of that
                           record type fill: the field's value in every row of every such table
  - a record field named text, textId, ...Text or ...TextId: its value in every row of every table of that
                           record type, wherever it is used (a row's text kept and shown later)
  - an enumerator named TEXT_...: wherever it is used
  - a function named ...TextId that answers an int: every id its return statements can give
  - a variable or member named ...TextId given a literal
  - a call that takes one: a function with an int parameter named ...textId / titleId (Toast(int textId),
                           Talk(int textId, float delay)) names a text id at that position of each of its calls
A constant or a record type is resolved in the file that uses it first, then in the headers it includes, then
anywhere. Only values of six or seven digits count as ids (a ternary's condition compares smaller numbers).

usage: check_text_ids.py <source root> <GameData.sqlite | texts.sql> [--list] [--expect <faults file>]
"""

import os
import re
import sqlite3
import sys

CALL = re.compile(r"\bGetStringData\s*\(")
ID_VALUE = re.compile(r"^\d{6,7}$")
IDENT = r"[A-Za-z_]\w*"
SCALAR = r"\bint\w*\s+{name}\s*(?:=\s*|\{{\s*)(\d+)\s*[}};,]"
# Constants named as texts or error texts, wherever they are used (an error code handed on and shown later).
TEXT_CONSTANT = re.compile(r"\bint\w*\s+(k(?:Text|Err)\w*|k\w*Text(?:Id)?)\s*(?:=\s*|\{\s*)(\d{6,7})\s*[};,]")
ARRAY = r"\b{name}\s*\[[^\]]*\]\s*=\s*\{{([^}}]*)\}}"
# A parameter that carries a text id.
TEXT_PARAM = re.compile(r"\bint\w*\s+(?:\w*[tT]extId|titleId)\s*$")
FUNCTION = re.compile(r"\b(%s)\s*\(([^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?[{;]" % IDENT)
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "GetStringData"}


def balanced(text, at, open_ch="(", close_ch=")"):
    """The text from just after the opening bracket before `at` to its closing one."""
    depth, i = 1, at
    while i < len(text) and depth:
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        i += 1
    return text[at:i - 1]


def top_level(text, sep=","):
    """Splits at the separators outside brackets."""
    parts, depth, last = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[last:i])
            last = i + 1
    parts.append(text[last:])
    return [p.strip() for p in parts]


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
        self.orders = {}
        self.scalars = {}
        self.fields = {}
        self.by_name = {}
        for p in files:
            self.by_name.setdefault(os.path.basename(p), []).append(p)
        self.records = {}  # field -> [(path, record type, index)] in file order
        self.tables = {}   # record type -> [(path, rows)]
        for p, text in files.items():
            for m in re.finditer(r"\bstruct\s+(%s)\s*\{([^{}]*)\}" % IDENT, text):
                names = []
                for member in m.group(2).split(";"):
                    # "int lo, hi" declares two members
                    for declarator in top_level(member.strip()):
                        decl = re.sub(r"\s*(=.*|\{.*\}|\[.*\])$", "", declarator, flags=re.S)
                        found = re.findall(IDENT, decl)
                        if found:
                            names.append(found[-1])
                for i, name in enumerate(names):
                    self.records.setdefault(name, []).append((p, m.group(1), i))
            qualified = r"(?:\w+::)*"
            table = r"\b%s(%s)\s+%s%s\s*\[[^\]]*\]\s*=\s*\{" % (qualified, IDENT, qualified, IDENT)
            for t in re.finditer(table, text):
                rows = [top_level(r[1:-1]) for r in top_level(balanced(text, t.end(), "{", "}")) if r.startswith("{")]
                if rows:
                    self.tables.setdefault(t.group(1), []).append((p, rows))

    def _order(self, path):
        if path not in self.orders:
            self.orders[path] = self._make_order(path)
        return self.orders[path]

    def _make_order(self, path):
        # the file, the headers it includes (from its own folder or the tree), then every other file
        first = [path]
        for name in re.findall(r'#include\s+"([^"]+)"', self.files[path]):
            near = os.path.normpath(os.path.join(os.path.dirname(path), name))
            others = self.by_name.get(os.path.basename(name), [])
            for p in ([near] if near in self.files else []) + others:
                if p not in first:
                    first.append(p)
        return first + [p for p in self.files if p not in first]

    def scalar(self, name, path):
        if (name, path) not in self.scalars:
            self.scalars[(name, path)] = self._scalar(name, path)
        return self.scalars[(name, path)]

    def _scalar(self, name, path):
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

    def field_values(self, field, path):
        """The values of a record field over the rows of every table of the first record type that has it."""
        if (field, path) not in self.fields:
            self.fields[(field, path)] = self._field_values(field, path)
        return self.fields[(field, path)]

    def _field_values(self, field, path):
        records = self.records.get(field, [])
        if not records:
            return []
        rank = {p: i for i, p in enumerate(self._order(path))}
        _, record, index = min(records, key=lambda r: rank[r[0]])
        values = []
        for table_path, rows in self.tables.get(record, []):
            for cells in rows:
                if index < len(cells):
                    values.extend(self.values_in(cells[index], table_path))
        return values

    def values_in(self, expr, path):
        """Every id that an expression of literals and constants can give."""
        values = [int(v) for v in re.findall(r"(?<![\w.])\d{6,7}(?![\w.])", expr)]
        for name in re.findall(r"(?<![\w.>])(k\w+)\b(?!\s*[\[(])", expr):
            value = self.scalar(name, path)
            if value is not None and ID_VALUE.match(str(value)):
                values.append(value)
        return values


# A function that answers a text id, by its name (int HelpTextId(...) { ... return 3001007; ... }).
TEXT_FUNCTION = re.compile(r"\bint\s+(?:\w+::)?(\w*TextId)\s*\([^;{]*\)\s*(?:const\s*)?\{")
# A variable or member named as a text id given a literal (m_nToastTextId = 2030060).
TEXT_VARIABLE = re.compile(r"\b\w*TextId\s*=\s*(\d{6,7})\s*;")
TEXT_FIELD = re.compile(r"^(?:text|textId|\w*Text|\w*TextId)$")
# Enumerators named as texts.
TEXT_ENUMERATOR = re.compile(r"\b(TEXT_\w+)\s*=\s*(\d{6,7})\s*[,}]")


def text_fields(files, resolve):
    """(value, path, line) of every record field named as a text in every table of its record type."""
    for path, text in files.items():
        for m in re.finditer(r"\bstruct\s+(%s)\s*\{([^{}]*)\}" % IDENT, text):
            for member in m.group(2).split(";"):
                decl = re.sub(r"\s*(=.*|\{.*\}|\[.*\])$", "", member.strip(), flags=re.S)
                names = re.findall(IDENT, decl)
                if len(names) >= 2 and names[-2].startswith("int") and TEXT_FIELD.match(names[-1]):
                    for value in resolve.field_values(names[-1], path):
                        yield value, path, m.start()


def text_functions(files):
    """name -> positions of its parameters that carry a text id."""
    found = {}
    for text in files.values():
        for m in FUNCTION.finditer(text):
            if m.group(1) in KEYWORDS:
                continue
            for i, param in enumerate(top_level(m.group(2))):
                if TEXT_PARAM.search(re.sub(r"\s*=.*$", "", param)):
                    found.setdefault(m.group(1), set()).add(i)
    return found


def call_sites(text, functions):
    """(start, argument) of each text-id argument of a call."""
    for m in CALL.finditer(text):
        yield m.start(), top_level(balanced(text, m.end()))[0]
    if not functions:
        return
    named = re.compile(r"\b(%s)\s*\(" % "|".join(sorted(functions)))
    for m in named.finditer(text):
        if m.start() > 0 and text[m.start() - 1] == "_":
            continue
        args = top_level(balanced(text, m.end()))
        for i in functions[m.group(1)]:
            if i < len(args) and not re.match(r"(?:const\s+)?int", args[i]):
                yield m.start(), args[i]


def ids_in_argument(arg, path, text, at, resolve):
    """The ids one text-id argument can be."""
    m_range = re.fullmatch(r"(k\w+)\s*\+\s*(%s)" % IDENT, arg)
    if m_range:
        first = resolve.scalar(m_range.group(1), path)
        # the loop bound of the counter, in the lines just before the call
        before = text[max(0, at - 400):at]
        bound = re.findall(r"\b%s\s*<\s*(k\w+|\d+)" % re.escape(m_range.group(2)), before)
        if first is not None and bound:
            count = int(bound[-1]) if bound[-1].isdigit() else resolve.scalar(bound[-1], path)
            if count:
                return [first + i for i in range(count)]
        return []
    values = resolve.values_in(arg, path)
    for table in re.findall(r"(k\w+)\s*\[", arg):
        values.extend(resolve.array(table, path) or [])
    for field in re.findall(r"(?:\.|->)\s*(%s)\b(?!\s*\()" % IDENT, arg):
        values.extend(resolve.field_values(field, path))
    return values


def ids_named(root):
    """(id, where) for every text id the code names."""
    files = {p: strip_comments(t) for p, t in sources(root)}
    resolve = Resolver(files)
    functions = text_functions(files)
    found = []
    for path, text in files.items():
        rel = os.path.relpath(path, root)
        for m in TEXT_CONSTANT.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            found.append((int(m.group(2)), "%s:%d" % (rel, line)))
        for m in TEXT_ENUMERATOR.finditer(text):
            found.append((int(m.group(2)), "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)))
        for m in TEXT_VARIABLE.finditer(text):
            found.append((int(m.group(1)), "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)))
        for m in TEXT_FUNCTION.finditer(text):
            body = balanced(text, m.end(), "{", "}")
            for r in re.finditer(r"\breturn\b([^;]*);", body):
                where = "%s:%d" % (rel, text.count("\n", 0, m.end() + r.start()) + 1)
                found.extend((value, where) for value in ids_in_argument(r.group(1).strip(), path, text,
                                                                          m.end() + r.start(), resolve))
        for at, arg in call_sites(text, functions):
            where = "%s:%d" % (rel, text.count("\n", 0, at) + 1)
            found.extend((value, where) for value in ids_in_argument(arg, path, text, at, resolve))
    for value, path, at in text_fields(files, resolve):
        found.append((value, "%s:%d" % (os.path.relpath(path, root), files[path].count("\n", 0, at) + 1)))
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
    count = {kind: sum(1 for _, k, _ in faults if k == kind) for kind in ("missing", "empty", "twice")}
    print("%d text ids named, %d missing, %d empty; %d ids held more than once" %
          (len(seen), count["missing"], count["empty"], count["twice"]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
