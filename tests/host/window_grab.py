#!/usr/bin/env python3
"""Compares a grab of the host's window (an X window dump, as `xwd` writes it) with a PNG the host wrote.

Usage: window_grab.py GRAB.xwd SHOT.png
Prints "equal: W x H" and exits 0 when every pixel's colour is the same; otherwise prints how many differ and the
first of them, and exits 1 (2 for a file it cannot read). Only what both formats hold is read: a ZPixmap dump of
24 or 32 bits a pixel, and an 8-bit RGB or RGBA PNG without interlacing (what the engine's canvas writes).
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_pixel import rows as png_rows  # noqa: E402  (the PNG reader beside this script)


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format, depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14], fields[15], fields[16]
    ncolors = fields[19]
    if version != 7 or pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError(f"{path}: not a 24/32-bit ZPixmap window dump")
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = (shift(red_mask), shift(green_mask), shift(blue_mask))
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        row = []
        for x in range(width):
            v = int.from_bytes(line[x * step:x * step + step], order)
            row.append(((v >> shifts[0]) & 255, (v >> shifts[1]) & 255, (v >> shifts[2]) & 255))
        rows.append(row)
    return width, height, rows


def read_png(path):
    lines, bpp = png_rows(path)
    width = len(lines[0]) // bpp if lines else 0
    return width, len(lines), [[tuple(line[x * bpp:x * bpp + 3]) for x in range(width)] for line in lines]


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        gw, gh, grab = read_xwd(argv[0])
        sw, sh, shot = read_png(argv[1])
    except (OSError, ValueError, SystemExit, struct.error, zlib.error) as e:
        print(f"cannot read: {e}")
        return 2
    if (gw, gh) != (sw, sh):
        print(f"sizes differ: the grab is {gw} x {gh}, the shot {sw} x {sh}")
        return 1
    differ = [(x, y) for y in range(sh) for x in range(sw) if grab[y][x] != shot[y][x]]
    if not differ:
        print(f"equal: {sw} x {sh}")
        return 0
    x, y = differ[0]
    print(f"{len(differ)} of {sw * sh} pixels differ; the first at {x} {y}: grab {grab[y][x]}, shot {shot[y][x]}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
