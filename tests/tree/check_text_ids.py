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
                           Talk(int textId, float delay)), or any int parameter its body hands to a call that takes
                           a text id (Marked(int a, int b) calling GetStringData(a) and GetStringData(b)), names a
                           text id at that position of each of its calls, template calls (ShowPopup<C>(...)) too
  - a variable or member:  GetStringData(m_nToast) / ShowPopup<C>(this, m_nToast, ...): every value given to it
                           in the file and the headers it includes (m_nToast = code == -62 ? kVoteNoRoom : ...)
  - a field given a value: Toast(c.toastId): every value given to a field of that name anywhere (c.toastId = kX)
  - a comparison:          GetStringData(row->detailText) ... if (row->detailText == 1310001): the ids the same
                           expression is compared with in that file
  - a base plus an index:  GetStringData(kBase + n) over the values n takes: the bound of its loop, else the size of
                           the table it indexes in the same function (kFrames[n]), else, when the function compares
                           it with constants or enumerators only, up to the highest of them ("family >= 10" after
                           families 0 to 9 each have their own handling); a range nothing bounds fails unless
                           LISTED_RANGES gives its values and why
A constant or a record type is resolved in the file that uses it first, then in the headers it includes, then
anywhere. Only values of six or seven digits count as ids (a ternary's condition compares smaller numbers).

Every literal of six or seven digits under Classes/ that equals a text of the database is either taken by one of
the forms above where it stands (an id taken in one file does not cover the same number in another) or listed in NOT_TEXT_IDS with what it is instead (an item id, a node tag); any other such
literal fails the check, and so does a listing whose literal is gone.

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
        self.scalar_index = self.enum_index = self.assigned = None
        self.nears = {}
        self.taken = set()  # (file, value) of every literal the scan took as a text id
        self.fields = {}
        self.by_name = {}
        for p in files:
            self.by_name.setdefault(os.path.basename(p), []).append(p)
        self.records = {}  # field -> [(path, record type, index)] in file order
        self.tables = {}   # record type -> [(path, rows)]
        self.named_tables = {}  # table name -> [rows]
        self.unbounded = []  # (base, path, at, argument) of each base-plus-index id nothing bounds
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
            table = r"\b%s(%s)\s+%s(%s)\s*\[[^\]]*\]\s*=\s*\{" % (qualified, IDENT, qualified, IDENT)
            for t in re.finditer(table, text):
                rows = [top_level(r[1:-1]) for r in top_level(balanced(text, t.end(), "{", "}")) if r.startswith("{")]
                if rows:
                    self.tables.setdefault(t.group(1), []).append((p, rows))
                    self.named_tables.setdefault(t.group(2), []).append(rows)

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

    def near(self, path):
        """The file and the headers it includes."""
        if path not in self.nears:
            named = {os.path.basename(n) for n in re.findall(r'#include\s+"([^"]+)"', self.files[path])}
            self.nears[path] = {p for p in self._order(path) if p == path or os.path.basename(p) in named}
        return self.nears[path]

    def size(self, name, path):
        """The number of values of a table of constants or of rows of a table of records."""
        values = self.array(name, path)
        if values:
            return len(values)
        for rows in self.named_tables.get(name, []):
            return len(rows)
        return None

    def scalar(self, name, path, enumerators=False):
        """The value of an int constant (or, when asked, of an enumerator given its value)."""
        found = self.scalar_at(name, path, enumerators)
        return None if found is None else found[0]

    def scalar_at(self, name, path, enumerators=False):
        """(value, the file that defines it) of a constant."""
        if (name, path, enumerators) not in self.scalars:
            self.scalars[(name, path, enumerators)] = self._scalar(name, path, enumerators)
        return self.scalars[(name, path, enumerators)]

    def _scalar(self, name, path, enumerators):
        if self.scalar_index is None:
            self.scalar_index, self.enum_index = {}, {}
            pattern = re.compile(SCALAR.format(name="(%s)" % IDENT))
            enum = re.compile(r"\benum\b[^{;]*\{([^}]*)\}")
            for p, text in self.files.items():
                for m in pattern.finditer(text):
                    self.scalar_index.setdefault(m.group(1), {}).setdefault(p, int(m.group(2)))
                for e in enum.finditer(text):
                    for n, v in re.findall(r"\b(%s)\s*=\s*(-?\d+)\s*(?=,|$)" % IDENT, e.group(1)):
                        self.enum_index.setdefault(n, {}).setdefault(p, int(v))
        for index in [self.scalar_index] + ([self.enum_index] if enumerators else []):
            where = index.get(name)
            if where:
                for p in self._order(path):
                    if p in where:
                        return where[p], p
        return None
        return None

    def assignments(self, name, path, member):
        """(path, expression) of every value given to a variable in the file and the headers it includes, or to a
        field of that name of any record anywhere when `member`."""
        if self.assigned is None:
            self.assigned = {}
            pattern = re.compile(r"(?:(\.|->)\s*|(?<![\w.>]))(%s)\s*(?:=(?!=)|\{(?!\s*\}))\s*([^;{}]*?)\s*[;}]" % IDENT)
            for p, text in self.files.items():
                for m in pattern.finditer(text):
                    self.assigned.setdefault(m.group(2), []).append((p, bool(m.group(1)), m.group(3)))
        near = None if member else self.near(path)
        for p, is_member, expr in self.assigned.get(name, []):
            if (member and is_member) or (not member and p in near):
                yield p, expr

    def array(self, name, path):
        pattern = re.compile(ARRAY.format(name=re.escape(name)))
        for p in self._order(path):
            m = pattern.search(self.files[p])
            if m:
                values = [int(v) for v in re.findall(r"\b\d+\b", m.group(1))]
                self.taken.update((p, v) for v in values)
                return values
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
        self.taken.update((path, v) for v in values)
        for name in re.findall(r"(?<![\w.>])(k\w+)\b(?!\s*[\[(])", expr):
            found = self.scalar_at(name, path)
            if found is not None and ID_VALUE.match(str(found[0])):
                values.append(found[0])
                self.taken.add((found[1], found[0]))
        return values


# Ids of a base plus an index that no code bounds, with the values the index takes and why.
LISTED_RANGES = {
    ("Classes/Leagues/CChallengeLeague.cpp", "kStageNameBase"): (1, 48, "stage names: the stage number runs from 1 "
        "to the server's stage count; the stages checked are the 48 whose names the sample texts hold"),
    ("Classes/Leagues/CEpisode.cpp", "kStageNameBase"): (1, 48, "stage names, as on the stage panel"),
}

# Literals under Classes/ that equal a sample text id but are something else, with why.
NOT_TEXT_IDS = {
    ("Classes/Home/CHomeMonthItemTable.h", 100001): "the monthly product's item id",
    ("Classes/Net/PacketsPurchase.h", 100001): "the monthly item's item_id in a purchase packet",
    ("Classes/Shop/CShop.h", 100001): "the monthly item's item_id in the shop",
    ("Classes/Rank/CRanking.h", 100001): "a node tag (the newer-page arrow)",
    ("Classes/Start/PreInstallLayerDownload.cpp", 100001): "a node tag (the hundreds digit of the progress)",
    ("Classes/Start/PreInstallLayerDownload.cpp", 100002): "a node tag (the tens digit of the progress)",
    ("Classes/Start/PreInstallLayerDownload.cpp", 100003): "a node tag (the ones digit of the progress)",
}
LITERAL = re.compile(r"(?<![\w.'])(\d{6,7})(?![\w.'])")


def strip_strings(text):
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)


# A function that answers a text id, by its name (int HelpTextId(...) { ... return 3001007; ... }).
TEXT_FUNCTION = re.compile(r"\bint\s+(?:\w+::)?(\w*TextId)\s*\([^;{]*\)\s*(?:const\s*)?\{")
# A variable or member named as a text id given a literal (m_nToastTextId = 2030060).
TEXT_VARIABLE = re.compile(r"\b\w*TextId\s*=\s*(\d{6,7})\s*;")
# An expression compared with an id: "row->detailText == 1310001" or "1310001 != id".
OPERAND = r"[A-Za-z_][\w.>-]*\w"
COMPARED = re.compile(r"(?<![\w.>-])(%s)\s*[!=]=\s*(\d{6,7})\b|\b(\d{6,7})\s*[!=]=\s*(%s)" % (OPERAND, OPERAND))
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
    """name -> positions of its parameters that carry a text id: a parameter named as one, or any int parameter
    that the function's body hands to a text-id call as it stands (Marked(int a, int b) calling GetStringData(a))."""
    found, defined = {}, []
    for text in files.values():
        for m in FUNCTION.finditer(text):
            if m.group(1) in KEYWORDS:
                continue
            params = [re.sub(r"\s*=.*$", "", param) for param in top_level(m.group(2))]
            for i, param in enumerate(params):
                if TEXT_PARAM.search(param):
                    found.setdefault(m.group(1), set()).add(i)
            if text[m.end() - 1] == "{":
                names = [(i, re.match(r".*\bint\w*\s+(%s)$" % IDENT, param)) for i, param in enumerate(params)]
                names = [(i, n.group(1)) for i, n in names if n]
                if names:
                    body = balanced(text, m.end(), "{", "}")
                    called = set(re.findall(r"\b(%s)\s*(?:<[^<>;(){}]*>\s*)?\(" % IDENT, body))
                    defined.append((m.group(1), names, body, called))
    # a parameter handed on to a text-id call carries one too, through any number of such functions
    changed = True
    while changed:
        changed = False
        for name, params, body, called in defined:
            if "GetStringData" not in called and not called.intersection(found):
                continue
            handed = {arg for _, arg in call_sites(body, found)}
            for i, param in params:
                if param in handed and i not in found.get(name, set()):
                    found.setdefault(name, set()).add(i)
                    changed = True
    return found


def call_sites(text, functions):
    """(start, argument) of each text-id argument of a call."""
    for m in CALL.finditer(text):
        yield m.start(), top_level(balanced(text, m.end()))[0]
    if not functions:
        return
    # Toast(id) and a template's ShowPopup<CScreen>(this, id, ...)
    named = re.compile(r"\b(%s)\s*(?:<[^<>;(){}]*>\s*)?\(" % "|".join(sorted(functions)))
    for m in named.finditer(text):
        if m.start() > 0 and text[m.start() - 1] == "_":
            continue
        args = top_level(balanced(text, m.end()))
        for i in functions[m.group(1)]:
            if i < len(args) and not re.match(r"(?:const\s+)?int", args[i]):
                yield m.start(), args[i]


def enclosing_function(text, at):
    """The top-level function around `at`: from the closing brace before it at the line's start to the next."""
    start = text.rfind("\n}", 0, at)
    end = text.find("\n}", at)
    return text[start + 1 if start >= 0 else 0:end if end >= 0 else len(text)]


def range_count(index, path, text, at, resolve):
    """How many values the index of a base-plus-index id runs over: the bound of its loop just before the call,
    else the size of the table it walks in the same function, else the highest value the function compares it
    with when it compares it with constants only (code below "index >= 10" handles 0 to 9 one by one); None when
    nothing bounds it."""
    name = re.escape(index)
    loop = re.findall(r"\b%s\s*<\s*(k\w+|\d+)" % name, text[max(0, at - 400):at])
    if loop:
        return int(loop[-1]) if loop[-1].isdigit() else resolve.scalar(loop[-1], path)
    body = enclosing_function(text, at)
    for table in re.findall(r"\b(k\w+)\s*\[\s*%s\s*\]" % name, body):
        size = resolve.size(table, path)
        if size:
            return size
    highest = None
    for op, bound in re.findall(r"\b%s\s*(<=|>=|==|<|>)\s*(-?\w+)" % name, body):
        value = int(bound) if re.fullmatch(r"-?\d+", bound) else \
            resolve.scalar(bound, path, enumerators=True) if bound.startswith("k") else None
        if value is None:
            return None  # compared with a number only known at run time
        top = value - 1 if op in ("<", ">=") else value
        highest = top if highest is None else max(highest, top)
    return None if highest is None else highest + 1


def ids_in_argument(arg, path, text, at, resolve, seen=None):
    """The ids one text-id argument can be."""
    seen = set() if seen is None else seen
    m_range = re.fullmatch(r"(k\w+)\s*\+\s*(%s)" % IDENT, arg)
    if m_range:
        base = resolve.scalar_at(m_range.group(1), path)
        if base is None:
            return []
        first = base[0]
        resolve.taken.add((base[1], first))
        count = range_count(m_range.group(2), path, text, at, resolve)
        if not count:
            resolve.unbounded.append((first, path, at, arg))
            return []
        return [first + i for i in range(count)]
    values = resolve.values_in(arg, path)
    for table in re.findall(r"(k\w+)\s*\[", arg):
        values.extend(resolve.array(table, path) or [])
    # a field read at the call: its value in the tables of its record type and every value given to it
    for field in re.findall(r"(?:\.|->)\s*(%s)\b(?!\s*\()" % IDENT, arg):
        values.extend(resolve.field_values(field, path))
        if ("." + field) not in seen:
            seen.add("." + field)
            for p, expr in resolve.assignments(field, path, member=True):
                values.extend(ids_in_argument(expr, p, resolve.files[p], 0, resolve, seen))
    # a variable or member: every value given to it in this file and the headers it includes
    bare = re.fullmatch(r"(?:this->)?(%s)" % IDENT, arg)
    if bare and not bare.group(1).startswith("k") and bare.group(1) not in seen:
        seen.add(bare.group(1))
        for p, expr in resolve.assignments(bare.group(1), path, member=False):
            values.extend(ids_in_argument(expr, p, resolve.files[p], 0, resolve, seen))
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
            resolve.taken.add((path, int(m.group(2))))
        for m in TEXT_ENUMERATOR.finditer(text):
            found.append((int(m.group(2)), "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)))
            resolve.taken.add((path, int(m.group(2))))
        for m in TEXT_VARIABLE.finditer(text):
            found.append((int(m.group(1)), "%s:%d" % (rel, text.count("\n", 0, m.start()) + 1)))
            resolve.taken.add((path, int(m.group(1))))
        for m in TEXT_FUNCTION.finditer(text):
            body = balanced(text, m.end(), "{", "}")
            for r in re.finditer(r"\breturn\b([^;]*);", body):
                where = "%s:%d" % (rel, text.count("\n", 0, m.end() + r.start()) + 1)
                found.extend((value, where) for value in ids_in_argument(r.group(1).strip(), path, text,
                                                                          m.end() + r.start(), resolve))
        compared = {}
        for m in COMPARED.finditer(text):
            compared.setdefault(m.group(1) or m.group(4), []).append(
                (int(m.group(2) or m.group(3)), text.count("\n", 0, m.start()) + 1))
        for at, arg in call_sites(text, functions):
            where = "%s:%d" % (rel, text.count("\n", 0, at) + 1)
            found.extend((value, where) for value in ids_in_argument(arg, path, text, at, resolve))
            # the same expression compared with a literal in this file names that text (row->detailText == 1310001)
            for value, line in compared.get(arg, []):
                found.append((value, "%s:%d" % (rel, line)))
                resolve.taken.add((path, value))
    for value, path, at in text_fields(files, resolve):
        found.append((value, "%s:%d" % (os.path.relpath(path, root), files[path].count("\n", 0, at) + 1)))
    # a base plus an index nothing bounds: the listed values, or a fault
    unbounded, used = [], set()
    for first, path, at, arg in resolve.unbounded:
        rel = os.path.relpath(path, root)
        where = "%s:%d" % (rel, files[path].count("\n", 0, at) + 1)
        key = (rel, arg.split("+")[0].strip())
        if key in LISTED_RANGES:
            used.add(key)
            lo, hi, _ = LISTED_RANGES[key]
            found.extend((first + i, where) for i in range(lo, hi + 1))
        else:
            unbounded.append((first, "unbounded", "%s: text %s: nothing bounds the index, so its ids are unknown; "
                              "bound it by a loop, a table or constants, or list its range" % (where, arg)))
    stale = [(0, "listed", "%s: the range of %s is listed but no longer read" % key)
             for key in LISTED_RANGES if key not in used and os.path.join(root, key[0]) in files]
    return found, unbounded + stale, files, resolve.taken


def unfollowed(root, files, taken, held):
    """Faults for every literal that equals a held text id and is neither taken by the scan as a text id where it
    stands (in that file) nor listed as something else, and for every listed literal that is gone."""
    faults, listed = [], set()
    for path, text in files.items():
        rel = os.path.relpath(path, root)
        text = strip_strings(text)
        for m in LITERAL.finditer(text):
            value = int(m.group(1))
            if (path, value) in taken or value not in held:
                continue
            if (rel, value) in NOT_TEXT_IDS:
                listed.add((rel, value))
                continue
            faults.append((value, "unfollowed", "%s:%d: %d is a text id, but no call that shows a text is seen to "
                           "take it: follow its form here, or list it as something else" %
                           (rel, text.count("\n", 0, m.start()) + 1, value)))
    for rel, value in sorted(NOT_TEXT_IDS):
        if (rel, value) not in listed and os.path.join(root, rel) in files:
            faults.append((value, "listed", "%s: %d is listed as no text id but is no longer there" % (rel, value)))
    return faults


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    root, database = argv[1], argv[2]
    named, scan_faults, files, taken = ids_named(root)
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
    faults.extend(scan_faults)
    faults.extend(unfollowed(root, files, taken, held))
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
    count = {kind: sum(1 for _, k, _ in faults if k == kind)
             for kind in ("missing", "empty", "twice", "unfollowed", "unbounded", "listed")}
    print("%d text ids named, %d missing, %d empty; %d ids held more than once; %d literals equal to a text id "
          "unfollowed and unlisted (%d listed as no text id), %d unbounded ranges, %d stale listings" %
          (len(seen), count["missing"], count["empty"], count["twice"], count["unfollowed"], len(NOT_TEXT_IDS),
           count["unbounded"], count["listed"]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
