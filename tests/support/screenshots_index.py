#!/usr/bin/env python3
"""Writes <build>/screenshots/index.html: every screenshot of the suites by area, with the program, suite and test
that took it (the writer's note beside each picture), so all screens can be looked over in one page."""
import html
import os
import sys


def main():
    shots = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build", "screenshots")
    if not os.path.isdir(shots):
        return 0
    parts = ["<!doctype html><meta charset=utf-8><title>Screenshots</title>",
             "<style>body{font:13px sans-serif;background:#223;color:#eee}figure{display:inline-block;margin:6px;"
             "width:300px;vertical-align:top}img{width:284px;border:1px solid #556}figcaption{word-break:break-all}"
             "</style>"]
    for area in sorted(os.listdir(shots)):
        folder = os.path.join(shots, area)
        if not os.path.isdir(folder):
            continue
        pictures = sorted(f for f in os.listdir(folder) if f.endswith(".png"))
        if not pictures:
            continue
        parts.append("<h2>%s (%d)</h2>" % (html.escape(area), len(pictures)))
        for png in pictures:
            note = os.path.join(folder, "." + png[:-4] + ".test")
            program = suite = test = ""
            if os.path.exists(note):
                lines = open(note, encoding="utf-8").read().split("\n")
                program, suite, test = (lines + ["", "", ""])[:3]
            parts.append('<figure><a href="%s/%s"><img src="%s/%s" loading=lazy></a><figcaption><b>%s</b><br>%s '
                         '%s.%s</figcaption></figure>' % tuple(html.escape(v) for v in (
                             area, png, area, png, png[:-4], program, suite, test)))
    with open(os.path.join(shots, "index.html"), "w", encoding="utf-8") as out:
        out.write("\n".join(parts) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
