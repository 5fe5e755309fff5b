#!/usr/bin/env python3
"""Draws the menu screens' pictures into data/sprites/ui/menu.

The fortune wheel (its eight-sector disc and pointer), the prize icons, the lock and
video badges of the character tiles, the daily-reward day pictures and the story
emblems. It reuses the smooth signed-distance shapes of make_portraits.py and adds a
polygon; only the standard library is used and the same bytes come out on every run.
Run it again after changing a picture and commit the PNGs.
"""

import math
import os
import struct
import zlib

import make_portraits as mp

OUT = os.path.join(mp.ROOT, "data", "sprites", "ui", "menu")
WHITE, INK = mp.WHITE, mp.INK
hexc = mp.hex_colour


class Polygon(mp.Shape):
    """A closed polygon (points in order); the sign comes from the even-odd rule."""

    def __init__(self, points):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        super().__init__((min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1))
        self.points = points

    def distance(self, x, y):
        best, inside = 1e18, False
        pts = self.points
        for i in range(len(pts)):
            (ax, ay), (bx, by) = pts[i], pts[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best


def circle(cx, cy, r):
    return mp.Ellipse(cx, cy, r, r)


def star(cx, cy, outer, inner, points=5, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn - 90 + i * 180 / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(pts)


def wedge(cx, cy, r, start, end, steps=24):
    """A pie slice clockwise from `start` to `end` degrees, 0 = straight up."""
    pts = [(cx, cy)]
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return Polygon(pts)


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def paint(self, shape, colour, opacity=1.0):
        x0, y0, x1, y1 = shape.box
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)) + 1)):
                cover = min(1.0, max(0.0, 0.5 - shape.distance(x + 0.5, y + 0.5))) * opacity
                if cover > 0.0:
                    p = self.pixels[y * self.w + x]
                    keep = p[3] * (1.0 - cover)
                    total = cover + keep
                    for c in range(3):
                        p[c] = (colour[c] * cover + p[c] * keep) / total
                    p[3] = total

    def png(self):
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for p in self.pixels[y * self.w:(y + 1) * self.w]:
                rows.extend(int(round(min(1.0, max(0.0, v)) * 255)) for v in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


# ---- the wheel -------------------------------------------------------------------------

SECTOR_COLOURS = ["#FF595E", "#FFCA3A", "#8AC926", "#1982C4", "#6A4C93", "#FF924C", "#52A675", "#C05299"]


def wheel():
    size, c = 640, 320
    cv = Canvas(size, size)
    cv.paint(circle(c, c, 318), hexc("#5A3A12"))
    cv.paint(circle(c, c, 300), hexc("#F4D35E"))
    for i, colour in enumerate(SECTOR_COLOURS):
        cv.paint(wedge(c, c, 284, i * 45 - 22.5, i * 45 + 22.5), hexc(colour))
        cv.paint(wedge(c, c, 284, i * 45 - 22.5, i * 45 - 5), WHITE, 0.12)
    cv.paint(circle(c, c, 70), hexc("#5A3A12"))
    cv.paint(circle(c, c, 56), hexc("#F4D35E"))
    cv.paint(circle(c, c, 24), WHITE, 0.5)
    return cv


def pointer():
    cv = Canvas(120, 150)
    cv.paint(Polygon([(12, 10), (108, 10), (60, 140)]), hexc("#5A3A12"))
    cv.paint(Polygon([(26, 20), (94, 20), (60, 118)]), hexc("#FF3B30"))
    cv.paint(circle(60, 40, 14), WHITE, 0.8)
    return cv


# ---- icons (160 x 160) -----------------------------------------------------------------

GOLD, GOLD_DARK = hexc("#FFC83D"), hexc("#C98A00")


def coin(cv, cx, cy, r=34):
    cv.paint(mp.Ellipse(cx, cy + 6, r, r * 0.55), GOLD_DARK)
    cv.paint(mp.Ellipse(cx, cy, r, r * 0.55), GOLD)
    cv.paint(mp.Ellipse(cx, cy, r * 0.6, r * 0.3), WHITE, 0.35)


def coins(count):
    cv = Canvas(160, 160)
    spots = [(80, 118), (80, 100), (80, 82), (52, 118), (108, 118), (66, 64), (94, 64)][:count]
    for x, y in spots:
        coin(cv, x, y)
    return cv


def spin():
    cv = Canvas(160, 160)
    cv.paint(mp.Ring(80, 84, 46, 16) - Polygon([(80, 84), (160, 0), (160, 60)]), hexc("#2EC4B6"))
    cv.paint(Polygon([(112, 14), (146, 52), (100, 60)]), hexc("#2EC4B6"))
    cv.paint(circle(80, 84, 14), WHITE)
    return cv


def pan():
    cv = Canvas(160, 160)
    cv.paint(mp.RoundRect(96, 74, 156, 90, 8), hexc("#5A3A12"))
    cv.paint(circle(66, 82, 56), hexc("#3D405B"))
    cv.paint(circle(66, 82, 44), hexc("#6C7393"))
    cv.paint(mp.Ellipse(50, 66, 16, 9, -30), WHITE, 0.35)
    return cv


def lost():
    cv = Canvas(160, 160)
    cv.paint(circle(80, 80, 66), hexc("#8D99AE"))
    for sx in (-1, 1):
        cv.paint(circle(80 + sx * 22, 66, 8), INK)
    cv.paint(mp.Ring(80, 128, 34, 8) & mp.Above(112), INK)
    return cv


def jackpot():
    cv = Canvas(160, 160)
    cv.paint(star(80, 86, 74, 32), hexc("#C98A00"))
    cv.paint(star(80, 82, 64, 27), GOLD)
    cv.paint(circle(70, 66, 10), WHITE, 0.5)
    return cv


def lock():
    cv = Canvas(96, 96)
    cv.paint(mp.Ring(48, 40, 20, 9) & mp.Above(44), hexc("#4A4E69"))
    cv.paint(mp.RoundRect(18, 40, 78, 88, 10), hexc("#4A4E69"))
    cv.paint(circle(48, 60, 7), GOLD)
    cv.paint(mp.RoundRect(45, 60, 51, 76, 2), GOLD)
    return cv


def video():
    cv = Canvas(96, 96)
    cv.paint(mp.RoundRect(6, 18, 90, 78, 14), hexc("#E63946"))
    cv.paint(Polygon([(38, 32), (38, 64), (64, 48)]), WHITE)
    return cv


def moon():
    cv = Canvas(160, 160)
    cv.paint(circle(80, 80, 56) - circle(108, 62, 48), hexc("#A8DADC"))
    for x, y, r in ((118, 112, 8), (128, 40, 6), (40, 130, 5)):
        cv.paint(star(x, y, r * 1.8, r * 0.7), WHITE, 0.8)
    return cv


def chest():
    cv = Canvas(160, 160)
    cv.paint(mp.RoundRect(22, 62, 138, 138, 10), hexc("#8B5A2B"))
    cv.paint(mp.RoundRect(18, 44, 142, 78, 14), hexc("#A0522D"))
    cv.paint(mp.RoundRect(22, 74, 138, 82, 2), GOLD_DARK)
    cv.paint(mp.RoundRect(70, 68, 90, 96, 4), GOLD)
    for x in (46, 80, 114):
        coin(cv, x, 40, 18)
    return cv


# ---- story emblems (240 x 160) ---------------------------------------------------------

def emblem_ball():
    cv = Canvas(240, 160)
    cv.paint(mp.Ellipse(120, 146, 90, 10), INK, 0.25)
    cv.paint(circle(120, 80, 60), WHITE)
    cv.paint(Polygon([(120, 56), (143, 73), (134, 100), (106, 100), (97, 73)]), INK)
    for a in range(5):
        ang = math.radians(-90 + a * 72)
        cv.paint(circle(120 + 58 * math.cos(ang), 80 + 58 * math.sin(ang), 12), INK)
    return cv


def emblem_flag():
    cv = Canvas(240, 160)
    cv.paint(mp.Ellipse(120, 140, 100, 18), hexc("#52A675"))
    cv.paint(mp.RoundRect(116, 20, 124, 140, 3), WHITE)
    cv.paint(Polygon([(124, 20), (190, 42), (124, 64)]), hexc("#FF595E"))
    cv.paint(circle(70, 128, 10), WHITE)
    return cv


def emblem_pin():
    cv = Canvas(240, 160)
    for x in (90, 150):
        cv.paint(mp.Ellipse(x, 112, 22, 40), WHITE)
        cv.paint(mp.Ellipse(x, 54, 14, 22), WHITE)
        cv.paint(mp.RoundRect(x - 12, 68, x + 12, 76, 3), hexc("#E63946"))
    cv.paint(circle(120, 124, 30), hexc("#3D405B"))
    cv.paint(circle(112, 114, 5), INK)
    cv.paint(circle(126, 110, 5), INK)
    return cv


PICTURES = {
    "wheel": wheel, "pointer": pointer,
    "prize_coins_small": lambda: coins(3), "prize_coins": lambda: coins(5), "prize_coins_big": lambda: coins(7),
    "prize_spin": spin, "prize_pan": pan, "prize_lost": lost, "prize_jackpot": jackpot,
    "lock": lock, "video": video, "day_rest": moon, "day_chest": chest,
    "story_ball": emblem_ball, "story_flag": emblem_flag, "story_pin": emblem_pin,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in PICTURES.items():
        path = os.path.join(OUT, name + ".png")
        with open(path, "wb") as f:
            f.write(draw().png())
        print("wrote", os.path.relpath(path, mp.ROOT))


if __name__ == "__main__":
    main()
