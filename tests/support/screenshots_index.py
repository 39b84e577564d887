#!/usr/bin/env python3
"""Writes <build>/screenshots/index.html: every screenshot of the suites and of the host's roads by area, each with
a caption (the program, suite and test that took it, or the road, scene and popup of a host picture) and the layout
check's findings beside it (open faults first, then the accepted ones with their reason), from the notes the
writers leave beside each picture, so all screens and what the check says of them can be looked over in one page.
A host picture's finding that a suite picture of the same screen accepts shows as accepted with that row's reason
(tests/support/host_layout.py); the host's area opens with its open findings grouped by screen and finding."""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import host_layout  # noqa: E402

# A host picture as the roads keep it: <road>-<run>-<number>-<scene>[-<popup>].png for the pictures the host takes
# as screens settle, <road>-<run>-<name>-<scene>.png for those a road asks for.
HOST_PICTURE = re.compile(r"^(?P<road>[a-z_]+)-(?P<run>\d+)-(?:(?P<number>\d{3})-)?(?P<what>.+)$")


def read_lines(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n")


def caption(area, stem, note):
    """The words under a picture: who took it, and of what."""
    if note is not None and note[0] == "game-host":
        scene, popup = (note + ["", "", ""])[1:3]
        return "%s: %s" % (host_road(stem), scene + (" with the popup " + popup if popup else ""))
    if note is not None:
        program, suite, test = (note + ["", "", ""])[:3]
        return "%s %s.%s" % (program, suite, test)
    if area == "host" and HOST_PICTURE.match(stem):
        return "%s: %s" % (host_road(stem), HOST_PICTURE.match(stem).group("what"))
    return "no note of the test that took it"


def host_road(stem):
    """Which road took a host picture, in which run, and whether the host took it as a screen settled (its number)
    or the road asked for it."""
    match = HOST_PICTURE.match(stem)
    if not match:
        return "host"
    taken = "picture %s" % match.group("number") if match.group("number") else "asked for by the road"
    return "host road %s, run %s, %s" % (match.group("road"), match.group("run"), taken)


def findings(layout):
    """(open faults, accepted faults as (description, reason)) of a layout note; None when there is none."""
    if layout is None:
        return None
    faults, accepted = [], []
    for line in layout:
        fields = line.split("\t")
        if fields[0] == "fault" and len(fields) >= 2:
            faults.append(fields[1])
        elif fields[0] == "accepted" and len(fields) >= 3:
            accepted.append((fields[1], fields[2]))
    return faults, accepted


def figure(area, png, note, layout, host_rows=None):
    """A picture with its caption and findings; a host picture's findings as host_layout.host_findings gives them."""
    stem = png[:-4]
    parts = ['<figure id="%s-%s"><a href="%s/%s"><img src="%s/%s" loading=lazy></a><figcaption><b>%s</b><br>%s' % (
        html.escape(area), html.escape(stem), html.escape(area), html.escape(png), html.escape(area),
        html.escape(png), html.escape(stem), html.escape(caption(area, stem, note)))]
    found = findings(layout)
    if found is not None and host_rows is not None:
        found = ([d for d, state, _ in host_rows if state == "open"],
                 [(d, reason) for d, state, reason in host_rows if state != "open"])
    if found is None:
        parts.append('<div class=none>not checked</div>')
    else:
        faults, accepted = found
        if not faults and not accepted:
            parts.append('<div class=clean>layout: no findings</div>')
        for fault in faults:
            parts.append('<div class=fault>%s</div>' % html.escape(fault))
        for fault, reason in accepted:
            parts.append('<div class=accepted>%s<br><i>accepted: %s</i></div>' % (html.escape(fault),
                                                                                 html.escape(reason)))
    parts.append("</figcaption></figure>")
    return "".join(parts), (len(found[0]) if found else 0), (len(found[1]) if found else 0)


def host_open(host_rows, notes):
    """The host's open findings grouped by screen and finding, each with links to the pictures that show it."""
    groups = host_layout.open_groups(host_rows, notes)
    if not groups:
        return "<p>The host's pictures: no open findings.</p>"
    parts = ["<p>The host's open findings (%d distinct, by screen):</p><ul>" % len(groups)]
    for (screen, what), stems in sorted(groups.items()):
        links = " ".join('<a href="#host-%s">%s</a>' % (html.escape(s), html.escape(s)) for s in sorted(stems))
        parts.append("<li class=fault>%s: %s<br><small>%s</small></li>" % (html.escape(screen), html.escape(what),
                                                                           links))
    return "".join(parts) + "</ul>"


def main():
    shots = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build", "screenshots")
    if not os.path.isdir(shots):
        return 0
    all_pictures = host_layout.pictures(shots)
    host_rows = host_layout.host_findings(all_pictures)
    host_notes = {p.png: p for p in all_pictures if p.area == host_layout.HOST}
    body = []
    totals = [0, 0, 0]  # pictures, open faults, accepted faults
    for area in sorted(os.listdir(shots)):
        folder = os.path.join(shots, area)
        if not os.path.isdir(folder):
            continue
        pictures = sorted(f for f in os.listdir(folder) if f.endswith(".png"))
        if not pictures:
            continue
        body.append("<h2>%s (%d)</h2>" % (html.escape(area), len(pictures)))
        if area == host_layout.HOST:
            body.append(host_open(host_rows, host_notes))
        for png in pictures:
            note = read_lines(os.path.join(folder, "." + png[:-4] + ".test"))
            layout = read_lines(os.path.join(folder, "." + png[:-4] + ".layout"))
            rows = host_rows.get(png) if area == host_layout.HOST else None
            text, faults, accepted = figure(area, png, note, layout, rows)
            body.append(text)
            totals[0] += 1
            totals[1] += faults
            totals[2] += accepted
    head = ["<!doctype html><meta charset=utf-8><title>Screenshots</title>",
            "<style>body{font:13px sans-serif;background:#223;color:#eee}figure{display:inline-block;margin:6px;"
            "width:300px;vertical-align:top}img{width:284px;border:1px solid #556}figcaption{word-break:break-word}"
            ".fault{color:#f88}.accepted{color:#999}.clean{color:#8c8}.none{color:#cc8}</style>",
            "<p>%d pictures; the layout check finds %d open faults and %d accepted ones.</p>" % tuple(totals)]
    with open(os.path.join(shots, "index.html"), "w", encoding="utf-8") as out:
        out.write("\n".join(head + body) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
