#!/usr/bin/env python3
"""The layout check's findings on the host's pictures (<build>/screenshots/host/, taken by the roads with --shots),
set against the suites' pictures of the same screen.

The host notes each finding of its pictures as the suites' writer does, accepted by the rows of the area "host"
(which name the picture without its number) or open. An open finding is the suites' accepted case seen again when
a suite picture shows the same screen (the host picture's scene, whatever popup stands on it, or its popup, when
that is one of the game's classes, on a stand-in of the scene that is no other scene) and its note accepts a
finding there by a row whose kind, label and other piece take in the host's finding (a text that the data gives,
a count or a name, is a pattern in the row). Such a finding is shown as accepted by that row; what remains is open,
a fault of the road to look at. A row's area and shot are not matched against the host picture: only a row that a
suite picture of the same screen used is taken for it, so a row's wildcard never reaches past the screens its
suite showed.

usage: host_layout.py <build> [--list]
  Prints the host pictures' findings by kind, how many a host row accepts, how many a suite row accepts on a picture
  of the same screen, and how many remain; --list adds the remaining ones grouped by screen and finding, with the
  pictures that show them.
"""
import collections
import fnmatch
import os
import re
import sys

HOST = "host"
# "<kind>: "<label>" ... at (x, y w x h)": the finding without its place on the screen.
PLACE = re.compile(r" at \([^()]*\)$")
KIND = re.compile(r"^([a-z]+): ")
PARTS = re.compile(r'^([a-z]+): "(.*?)"(?: (?:over|by) "(.*)")?$', re.S)


def read_lines(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def finding(description):
    """A finding as it is compared between pictures: its description without its place."""
    return PLACE.sub("", description)


def parts(found):
    """(kind, label, other) of a finding without its place; None when it does not read so."""
    match = PARTS.match(found)
    return (match.group(1), match.group(2), match.group(3) or "") if match else None


def pattern(field):
    """A row's field as the notes write it, matched against a description (whose line breaks and tabs are spaces)."""
    return field.replace("\\n", " ").replace("\\t", " ")


def covers(row, found):
    """Whether an accepted row's kind, label and other patterns take in the finding (the row's area and shot are
    the suite picture's: the screen is matched by the picture, not by them)."""
    fields = parts(found)
    if fields is None or len(row) < 5:
        return False
    kind, label, other = fields
    return (row[2] == kind and fnmatch.fnmatchcase(label, pattern(row[3]))
            and fnmatch.fnmatchcase(other, pattern(row[4])))


def kind_of(description):
    match = KIND.match(description)
    return match.group(1) if match else "?"


class Picture:
    def __init__(self, area, png, note, layout):
        self.area, self.png = area, png
        self.note = note or []
        fields = self.note + ["", "", "", ""]
        self.host = fields[0] == "game-host"
        self.scene, self.popup = (fields[1], fields[2]) if self.host else ("", "")
        self.classes = set(fields[3].split())
        self.faults, self.accepted = [], []  # descriptions; (description, reason, row fields)
        self.checked = layout is not None
        for line in layout or []:
            parts = line.split("\t")
            if parts[0] == "fault" and len(parts) >= 2:
                self.faults.append(parts[1])
            elif parts[0] == "accepted" and len(parts) >= 3:
                self.accepted.append((parts[1], parts[2], tuple(parts[3:])))

    def keys(self):
        """The classes a suite picture of the same screen shows one of: the scene, and the popup that opened when it
        is one of the game's classes."""
        return [self.scene] + ([self.popup] if self.popup in self.classes else [])

    def same_screen(self, suite):
        """Whether the suite picture shows this host picture's screen: its scene (whatever popup stands on it), or
        its popup (one of the game's classes) on no scene but this one's (a suite that opens the popup on a stand-in
        of the scene shows none)."""
        if self.scene in suite.classes:
            return True
        scenes = {name for name in suite.classes if name.endswith("Scene")}
        return self.popup in self.classes and self.popup in suite.classes and scenes <= {self.scene}

    def screen(self):
        """How the host names the picture's screen: its scene, and the popup that opened on it."""
        return self.scene + ("-" + self.popup if self.popup else "")


def pictures(shots):
    out = []
    for area in sorted(os.listdir(shots)) if os.path.isdir(shots) else []:
        folder = os.path.join(shots, area)
        if not os.path.isdir(folder):
            continue
        for png in sorted(f for f in os.listdir(folder) if f.endswith(".png")):
            stem = png[:-4]
            out.append(Picture(area, png, read_lines(os.path.join(folder, "." + stem + ".test")),
                               read_lines(os.path.join(folder, "." + stem + ".layout"))))
    return out


class SuiteCases:
    """The accepted findings of the suites' pictures, by the game classes each picture shows."""

    def __init__(self, all_pictures):
        self.by_class = collections.defaultdict(list)
        for p in all_pictures:
            if p.area == HOST or p.host or not p.accepted:
                continue
            for name in p.classes:
                self.by_class[name].append(p)

    def accepting(self, host_picture, description):
        """(the suite picture, its reason, its row) that accepts the same finding on the same screen, or None."""
        wanted = finding(description)
        for p in [p for key in host_picture.keys() for p in self.by_class.get(key, [])]:
            if not host_picture.same_screen(p):
                continue
            for seen, reason, row in p.accepted:
                if finding(seen) == wanted or covers(row, wanted):
                    return p, reason, row
        return None


def host_findings(all_pictures):
    """Per host picture: [(description, state, reason)], state "open", "host row" or "suite row" (the reason then
    names the suite picture)."""
    cases = SuiteCases(all_pictures)
    out = {}
    for p in all_pictures:
        if p.area != HOST or not p.checked:
            continue
        rows = [(d, "host row", reason) for d, reason, _ in p.accepted]
        for d in p.faults:
            match = cases.accepting(p, d)
            if match:
                suite, reason, _ = match
                rows.append((d, "suite row", "%s (as on %s/%s)" % (reason, suite.area, suite.png[:-4])))
            else:
                rows.append((d, "open", ""))
        out[p.png] = rows
    return out


def open_groups(found, host):
    """The open findings of host_findings grouped by (screen, finding): the picture stems that show each."""
    groups = collections.defaultdict(list)
    for png, rows in found.items():
        for d, state, _ in rows:
            if state == "open":
                groups[(host[png].screen(), finding(d))].append(png[:-4])
    return groups


def report(shots, listing):
    all_pictures = pictures(shots)
    found = host_findings(all_pictures)
    host = {p.png: p for p in all_pictures if p.area == HOST}
    states = collections.Counter()
    kinds = {state: collections.Counter() for state in ("all", "host row", "suite row", "open")}
    for png, rows in found.items():
        for d, state, _ in rows:
            states[state] += 1
            kinds["all"][kind_of(d)] += 1
            kinds[state][kind_of(d)] += 1
    groups = open_groups(found, host)

    def by_kind(counter):
        return ", ".join("%s %d" % (k, n) for k, n in sorted(counter.items(), key=lambda kv: (-kv[1], kv[0])))

    total = sum(states.values())
    print("host pictures: %d (%d checked), %d findings: %s" % (len(host), len(found), total, by_kind(kinds["all"])))
    print("  accepted by a host row: %d" % states["host row"])
    print("  accepted by a suite row on a picture of the same screen: %d: %s" % (states["suite row"],
                                                                          by_kind(kinds["suite row"])))
    print("  open: %d in %d distinct (screen, finding): %s" % (states["open"], len(groups), by_kind(kinds["open"])))
    if listing:
        for (screen, what), pngs in sorted(groups.items()):
            print("%s\t%s\t%d\t%s" % (screen, what, len(pngs), " ".join(sorted(pngs))))
    return 0


def main(argv):
    args = [a for a in argv[1:] if a != "--list"]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    return report(os.path.join(args[0], "screenshots"), "--list" in argv[1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
