#!/usr/bin/env python3
"""Checks that the screens name the conventions they share from Classes/UI/Kit/UiConventions.h, not a copy.

Faults, each one line:
- a copy of a shared name declared in a screen (the z layers, the click sound, the toast time, the tap slop);
- a click sound written as its number (2000) where a sound is played, or any play with its sound type as a number;
- a GL blend factor written as a number in a blend pair, or a copy of the engine's factor names.
Usage: check_conventions.py ROOT [--expect FILE]; exits 1 with one line per fault. With --expect, it passes when the
faults are exactly the lines of FILE (the check's own test over a fixture tree).
"""

import os
import re
import sys

HOME = os.path.join("Classes", "UI", "Kit", "UiConventions.h")
SHARED = ("kTopBarZ", "kPopupZ", "kOverlayZ", "kToastZ", "kToastSeconds", "kTapSlop", "kClickSound", "kClick",
          "kSoundClick")
COPY = re.compile(r"\bconstexpr\b[^=;\n]*\b(%s)\s*=" % "|".join(SHARED))
PLAY = re.compile(r"\bJqPlaySound\s*\(([^;]*)\)\s*;")
BLEND = re.compile(r"\bBlendFunc\s*\{\s*(\d+)|\bBlendFunc\s*\{[^}]*,\s*(\d+)\s*\}")
FACTOR_COPY = re.compile(r"\bconstexpr\b[^=;\n]*\bkGl(?:Zero|One|Src|Dst|Constant)\w*\s*=")


def faults(root):
    out = []
    for folder, _, names in sorted(os.walk(os.path.join(root, "Classes"))):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            if rel == HOME:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            line = lambda m: text.count("\n", 0, m.start()) + 1
            for m in COPY.finditer(text):
                out.append("%s:%d: a copy of %s: use the one in %s" % (rel, line(m), m.group(1), HOME))
            for m in PLAY.finditer(text):
                args = [a.strip() for a in m.group(1).split(",")]
                if args and args[0] == "2000":
                    out.append("%s:%d: the click sound as a number: UI_SOUND_CLICK" % (rel, line(m)))
                if len(args) == 3 and args[2].isdigit():
                    out.append("%s:%d: a sound type as a number: an eSoundType name" % (rel, line(m)))
            for m in BLEND.finditer(text):
                out.append("%s:%d: a blend factor as a number: the engine's kGl names" % (rel, line(m)))
            for m in FACTOR_COPY.finditer(text):
                out.append("%s:%d: a copy of a blend factor name: the engine's kGl names" % (rel, line(m)))
    return out


def main(argv):
    root = argv[1]
    found = faults(root)
    if len(argv) > 3 and argv[2] == "--expect":
        with open(argv[3], encoding="utf-8") as f:
            expected = [l.rstrip("\n") for l in f if l.strip()]
        if found == expected:
            return 0
        print("expected:\n  " + "\n  ".join(expected) + "\nfound:\n  " + "\n  ".join(found))
        return 1
    for f in found:
        print(f)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
