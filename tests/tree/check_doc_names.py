#!/usr/bin/env python3
"""Checks that the names a folder guide writes in backticks still exist in the tree.

A guide such as Classes/README.md names files (`CPacketTable.cpp`), folders (`Cards/`), classes, functions and
members (`GameWiring::InstallAll()`, `CYvNet`); after a rename or a move such a name quietly points at nothing. For
every backticked name of each guide:
- a name ending in "/" is a folder, found under the tree's root, under the guide's own folder or under any folder
  of the tree (a guide names its subfolders by their short name);
- a name with a file extension is a file, found the same way (a path ending, or a file name anywhere), or a name
  the build files write out (`libgame.so`, a test's name such as `Tree.Layers`);
- a C++ name (words joined by "::", with "()" or an argument list after it) must be written, each of its words,
  as a whole word in some source, build or script file of the tree other than the guides themselves.
NOT_IN_TREE lists the names a guide writes for what the tree does not hold, with the reason.
What is not a name is passed over: flags (`--fast`), commands and phrases with spaces, patterns (`<area>_tests`,
`*Seams`, `...`), numbers and quoted texts.
Usage: check_doc_names.py ROOT GUIDE... [--expect FILE]; exits 1 with one line per name not found
("GUIDE: `NAME` names no file|folder|source word"). With --expect, it passes when those lines are exactly the
lines of FILE (the check's own test over a fixture tree).
"""

import os
import re
import sys

SKIPPED_DIRS = {".git", "__pycache__", "node_modules"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".java", ".py", ".sh", ".cmake", ".thrift", ".in",
                   ".json", ".sql")
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*$")
FILE_NAME = re.compile(r"^[A-Za-z0-9_./-]+\.[A-Za-z0-9]+$")
FOLDER_NAME = re.compile(r"^[A-Za-z0-9_./-]+/$")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
DOTTED = re.compile(r"[A-Za-z0-9_][A-Za-z0-9_.-]*\.[A-Za-z0-9_]+")

# Names the guides write for what is not a file of the tree, each with the reason.
NOT_IN_TREE = {
    "res/": "the resource folder the host makes beside the program at run time",
    "onEnterTransitionDidFinish": "named as a scene hook the engine leaves out",
    "onExitTransitionDidStart": "named as a scene hook the engine leaves out",
}


def walk(root):
    """Every folder and file of the tree, as paths relative to the root; build folders are not the tree."""
    folders, files = [], []
    for here, dirs, names in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build"))
        rel = os.path.relpath(here, root)
        for d in dirs:
            folders.append(os.path.normpath(os.path.join(rel, d)))
        for n in names:
            files.append(os.path.normpath(os.path.join(rel, n)))
    return folders, files


def source_words(root, files, guides):
    """The words of the tree's sources, and their dotted names (a library, a test's name in the build files)."""
    words, dotted = set(), set()
    for rel in files:
        if rel in guides or not (rel.endswith(SOURCE_SUFFIXES) or os.path.basename(rel) == "CMakeLists.txt"):
            continue
        try:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        words.update(WORD.findall(text))
        dotted.update(DOTTED.findall(text))
    return words, dotted


def bare(name):
    """The name without a call's parentheses: `A::f()` and `game_area(...)` name `A::f` and `game_area`."""
    return re.sub(r"\(.*\)$", "", name)


def path_found(name, guide_dir, paths):
    name = name.rstrip("/")
    candidates = {os.path.normpath(name), os.path.normpath(os.path.join(guide_dir, name))}
    if candidates & paths:
        return True
    suffix = "/" + name
    return any(p.endswith(suffix) for p in paths)


def faults(root, guides):
    folders, files = walk(root)
    folder_set, file_set = set(folders), set(files)
    rel_guides = {os.path.normpath(os.path.relpath(os.path.abspath(g), root)) for g in guides}
    words, dotted = source_words(root, files, rel_guides)
    found = []
    for guide in guides:
        rel_guide = os.path.normpath(os.path.relpath(os.path.abspath(guide), root))
        guide_dir = os.path.dirname(rel_guide)
        with open(guide, encoding="utf-8") as f:
            names = re.findall(r"`([^`\n]+)`", f.read())
        seen = set()
        for raw in names:
            name = bare(raw.strip())
            if not name or name in seen or name in NOT_IN_TREE:
                continue
            seen.add(name)
            if FOLDER_NAME.match(name):
                if not path_found(name, guide_dir, folder_set):
                    found.append(f"{rel_guide}: `{raw}` names no folder")
            elif FILE_NAME.match(name) and not name.startswith("."):
                if not path_found(name, guide_dir, file_set) and name not in dotted:
                    found.append(f"{rel_guide}: `{raw}` names no file")
            elif IDENTIFIER.match(name) and not name.isdigit():
                missing = [w for w in name.replace("~", "").split("::") if w not in words]
                if missing:
                    found.append(f"{rel_guide}: `{raw}` names no source word ({', '.join(missing)})")
    return found


def main(argv):
    expect = None
    if "--expect" in argv:
        i = argv.index("--expect")
        expect = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-4], file=sys.stderr)
        return 2
    root, guides = os.path.abspath(argv[0]), argv[1:]
    got = faults(root, guides)
    if expect is not None:
        with open(expect, encoding="utf-8") as f:
            want = [line.rstrip("\n") for line in f if line.strip()]
        if got == want:
            print(f"{len(want)} faults found, as expected")
            return 0
        print("expected:\n  " + "\n  ".join(want) + "\nfound:\n  " + "\n  ".join(got))
        return 1
    for line in got:
        print(line)
    checked = "every backticked name found"
    print(f"{len(got)} names not found" if got else checked)
    return 1 if got else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
