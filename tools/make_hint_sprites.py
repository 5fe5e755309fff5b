#!/usr/bin/env python3
"""Draws two HUD pictures into data/sprites/ui: the pointing hand of the action hints
(hand.png) and the gift box of the win panel's gift bar (gift_box.png).

Both are 128 x 128 RGBA PNGs made of a few signed-distance shapes (rounded boxes and
capsules) with a dark outline, so edges come out smooth. Only the standard library is
used (zlib and struct write the PNG), and the same bytes come out on every run.
Run it again after changing a look and commit the PNGs.
"""

import math
import os
import struct
import zlib

SIZE = 128
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sprites", "ui")
INK = (40, 30, 36)


def box(cx, cy, hw, hh, r):
    """Signed distance to a rounded box (centre, half sizes, corner radius)."""
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def paint(layers, outline):
    """Layers of (shape, colour), drawn in order over a transparent ground; the union of
    all shapes gets an `outline` pixels wide ink border."""
    whole = union(*(s for s, _ in layers))
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            rgb, alpha = INK, max(0.0, min(1.0, outline + 0.5 - whole(px, py)))
            for shape, colour in layers:
                cover = max(0.0, min(1.0, 0.5 - shape(px, py)))
                rgb = tuple(round(c + (k - c) * cover) for c, k in zip(rgb, colour))
            row += bytes(rgb) + bytes([round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def write_png(name, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    data = b"".join(b"\0" + r for r in rows)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b""))


def hand():
    skin, cuff = (255, 255, 255), (120, 190, 255)
    palm = box(66, 82, 26, 22, 12)
    finger = capsule(52, 70, 52, 20, 9)
    knuckles = union(capsule(68, 66, 68, 58, 8), capsule(84, 68, 84, 62, 8))
    thumb = capsule(42, 84, 30, 70, 8)
    sleeve = box(68, 112, 22, 9, 4)
    return paint([(union(palm, finger, knuckles, thumb), skin), (sleeve, cuff)], 4)


def gift_box():
    body, lid, ribbon = (255, 92, 138), (255, 130, 165), (255, 214, 80)
    base = box(64, 84, 40, 32, 6)
    top = box(64, 48, 48, 10, 5)
    band = box(64, 80, 8, 36, 1)
    bow = union(capsule(62, 34, 42, 20, 9), capsule(66, 34, 86, 20, 9))
    return paint([(base, body), (top, lid), (band, ribbon), (bow, ribbon)], 3)


if __name__ == "__main__":
    write_png("hand.png", hand())
    write_png("gift_box.png", gift_box())
