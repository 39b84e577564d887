#!/usr/bin/env python3
"""Checks every quoted #include of the game's areas against the layer map in layers.txt.

An include fails when it reaches an area on the same or a higher level, a private header of another area, or
another area by a relative path; when a header name belongs to more than one area; when a folder under Classes/
is missing from the map; when an include reaches an area that is not among the area's CMake dependencies (direct
or through other areas), or an area's CMakeLists.txt names an area on its own or a higher level as a dependency.
Listed pending includes are allowed, and a pending line that no longer matches fails. The layer table of
Classes/README.md must name every area of the map once, on its level, and no other.
Usage: check_layers.py SOURCE_DIR [LAYERS_FILE] [--expect FILE]; exits 1 with one line per fault. With
--expect, it passes when the faults are exactly the lines of FILE (the check's own test over a fixture tree).
"""

import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".cpp")


class Area:
    def __init__(self, path, level, screen):
        self.path = path
        self.level = level
        self.screen = screen
        self.interface = []  # header patterns; empty = every header is public (except for screen areas)

    def is_public(self, header):
        if not self.interface:
            return not self.screen
        return any(fnmatch.fnmatch(header, p) for p in self.interface)


def read_map(path):
    areas, pending, faults = {}, {}, []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            where = f"{path}:{number}"
            if words[0] == "area" and len(words) in (3, 4):
                areas[words[2]] = Area(words[2], int(words[1]), len(words) == 4 and words[3] == "screen")
            elif words[0] == "interface" and len(words) >= 3:
                if words[1] not in areas:
                    faults.append(f"{where}: interface of an unknown area {words[1]}")
                else:
                    areas[words[1]].interface.extend(words[2:])
            elif words[0] == "pending" and len(words) >= 3:
                pending[(words[1], words[2])] = where
            else:
                faults.append(f"{where}: cannot read '{line}'")
    return areas, pending, faults


def area_files(root, area):
    base = os.path.join(root, area.path)
    for folder, _, names in os.walk(base):
        for name in sorted(names):
            if name.endswith(SOURCES):
                full = os.path.join(folder, name)
                yield os.path.relpath(full, root)


GAME_AREA = re.compile(r"game_area\(\s*(\w+)(.*?)\)\s*$", re.S | re.M)
DEP_KINDS = ("PUBLIC_DEPS", "PRIVATE_DEPS")
AREA_WORDS = ("SOURCES", "PUBLIC_DEPS", "PRIVATE_DEPS", "INCLUDE")


def read_library(root, area):
    """The area's library name and the libraries it names as dependencies, from its CMakeLists.txt."""
    path = os.path.join(root, area.path, "CMakeLists.txt")
    if not os.path.exists(path):
        return None, []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    m = GAME_AREA.search(text)
    if not m:
        return None, []
    deps, kind = [], None
    for word in m.group(2).split():
        if word in AREA_WORDS:
            kind = word
            continue
        if kind in DEP_KINDS:
            w = re.sub(r"^\$<LINK_LIBRARY:WHOLE_ARCHIVE,([^>]*)>$", r"\1", word)
            deps.append(w)
    return m.group(1), deps


def header_key(area, rel):
    """The name other areas include a header by: stage/X.h for the engine's public headers, the file name
    elsewhere (the engine's own sources find theirs by file name too)."""
    inside = os.path.relpath(rel, area.path)
    if area.path == "engine" and inside.startswith("include/"):
        return inside[len("include/"):]
    return os.path.basename(inside)


TABLE_ROW = re.compile(r"^\|\s*(\d+)\s*\|([^|]*)\|")
TABLE_NAME = re.compile(r"`([A-Za-z0-9_/]+)/`")
TOP_FOLDERS = ("engine", "platform", "app", "host/native")


def check_readme(root, areas, faults):
    """The layer table of Classes/README.md against the map: each row's level and the folders (`Name/`) its area
    column names."""
    path = os.path.join(root, "Classes", "README.md")
    if not os.path.exists(path):
        return
    rel = os.path.relpath(path, root)
    seen = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = TABLE_ROW.match(line)
            if not m:
                continue
            level = int(m.group(1))
            for name in TABLE_NAME.findall(m.group(2)):
                area = name if name in TOP_FOLDERS else f"Classes/{name}"
                where = f"{rel}:{number}"
                if area not in areas:
                    faults.append(f"{where}: the layer table names {area}, which the map does not")
                elif area in seen:
                    faults.append(f"{where}: the layer table names {area} twice")
                else:
                    seen[area] = level
                    if areas[area].level != level:
                        faults.append(
                            f"{where}: the layer table puts {area} at level {level}, the map at {areas[area].level}"
                        )
    for area in sorted(set(areas) - set(seen)):
        faults.append(f"{rel}: the layer table leaves out {area} (level {areas[area].level})")


def main():
    args = sys.argv[1:]
    expect = None
    if "--expect" in args:
        i = args.index("--expect")
        expect = args[i + 1]
        del args[i : i + 2]
    root = os.path.abspath(args[0] if args else ".")
    table = args[1] if len(args) > 1 else os.path.join(root, "tests", "tree", "layers.txt")
    areas, pending, faults = read_map(table)

    check_readme(root, areas, faults)

    classes = os.path.join(root, "Classes")
    for name in sorted(os.listdir(classes)):
        if os.path.isdir(os.path.join(classes, name)) and f"Classes/{name}" not in areas:
            faults.append(f"Classes/{name}: an area missing from {os.path.relpath(table, root)}")

    owners = {}  # include name -> areas that have such a header
    files = {}  # area path -> its files
    for area in areas.values():
        files[area.path] = list(area_files(root, area))
        for rel in files[area.path]:
            if rel.endswith(".h"):
                key = header_key(area, rel)
                if key:
                    owners.setdefault(key, set()).add(area.path)

    # The areas' libraries and their dependencies (only those that are areas of the map count).
    library_area = {}
    named_deps = {}
    for area in areas.values():
        lib, deps = read_library(root, area)
        named_deps[area.path] = deps
        if lib:
            library_area[lib] = area.path
    direct = {a: {library_area[d] for d in deps if d in library_area} for a, deps in named_deps.items()}
    # A dependency that only the pending includes need is pending with them.
    pending_deps = set()
    for file, header in pending:
        owner = next((a for a in areas if file.startswith(a + "/")), None)
        for target in owners.get(header, ()):
            pending_deps.add((owner, target))
    for a, deps in sorted(direct.items()):
        for d in sorted(deps):
            if areas[d].level >= areas[a].level and (a, d) not in pending_deps:
                faults.append(
                    f"{a}/CMakeLists.txt: {a} (level {areas[a].level}) depends on {d} (level {areas[d].level})"
                )
    reach = {}
    for a in direct:
        seen, todo = set(), list(direct[a])
        while todo:
            d = todo.pop()
            if d not in seen:
                seen.add(d)
                todo.extend(direct.get(d, ()))
        reach[a] = seen
    has_library = {a for a in areas if read_library(root, areas[a])[0]}

    used_pending = set()
    for area in sorted(areas.values(), key=lambda a: (a.level, a.path)):
        for rel in files[area.path]:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
            for number, line in enumerate(lines, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                name = m.group(1)
                where = f"{rel}:{number}"
                if ".." in name.split("/"):
                    target = os.path.normpath(os.path.join(os.path.dirname(rel), name))
                    if not target.startswith(area.path + "/"):
                        faults.append(f"{where}: relative include into another area: {name}")
                    continue
                found = owners.get(name)
                if not found:
                    continue  # a system, generated or third-party header
                if area.path in found:
                    continue  # the area's own header
                if len(found) > 1:
                    faults.append(f"{where}: {name} is a header of several areas: {', '.join(sorted(found))}")
                    continue
                other = areas[next(iter(found))]
                if (rel, name) in pending:
                    used_pending.add((rel, name))
                    continue
                if other.level >= area.level:
                    kind = "another screen area" if other.level == area.level and area.screen else "an area above"
                    faults.append(
                        f"{where}: {area.path} (level {area.level}) includes {name} of {kind}, "
                        f"{other.path} (level {other.level})"
                    )
                elif not other.is_public(name):
                    faults.append(f"{where}: {name} is private to {other.path}")
                elif area.path in has_library and other.path in has_library and other.path not in reach[area.path]:
                    faults.append(f"{where}: {area.path} includes {name} but does not depend on {other.path}")

    for key, where in sorted(pending.items(), key=lambda kv: kv[1]):
        if key not in used_pending:
            faults.append(f"{where}: pending include {key[0]} -> {key[1]} no longer breaks the map; remove the line")

    if expect is not None:
        table_name = os.path.relpath(table, root)
        faults = [f.replace(table, table_name) for f in faults]
        with open(expect, encoding="utf-8") as f:
            wanted = [line.rstrip("\n") for line in f if line.strip()]
        if sorted(faults) == sorted(wanted):
            return 0
        for line in sorted(set(wanted) - set(faults)):
            print(f"not reported: {line}")
        for line in sorted(set(faults) - set(wanted)):
            print(f"reported, not expected: {line}")
        return 1

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
