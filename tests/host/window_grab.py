#!/usr/bin/env python3
"""Compares a grab of the host's window (an X window dump, as `xwd` writes it) with a PNG the host wrote.

Usage: window_grab.py GRAB.xwd SHOT.png
Prints "equal: W x H" and exits 0 when every pixel's colour is the same; otherwise prints how many differ and the
first of them, and exits 1 (2 for a file it cannot read). Only what both formats hold is read: a ZPixmap dump of
24 or 32 bits a pixel, and an 8-bit RGB or RGBA PNG without interlacing (what the engine's canvas writes).
"""

import struct
import sys
import zlib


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


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, idat = 8, b""
    width = height = 0
    channels = 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, bit_depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if bit_depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA PNGs without interlacing are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + paeth(a, b, c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        gw, gh, grab = read_xwd(argv[0])
        sw, sh, shot = read_png(argv[1])
    except (OSError, ValueError, struct.error, zlib.error) as e:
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
