#!/usr/bin/env python3
"""Draws the half-body portraits of the playable characters into data/sprites/ui.

Each portrait is a 300 x 400 PNG: a round-cornered card in the character's own
colour with head, hair, neck and shoulders on it, painted in the colours of the
character's materials (data/materials), so the picture matches the 3D model.
Shapes are signed distance fields; a pixel takes the part of a shape that covers
it, so edges come out smooth without supersampling. Only the standard library is
used (zlib and struct write the PNG), and the same bytes come out on every run.
Run it again after changing a look or a material and commit the PNGs; names on the
command line (`make_portraits.py chef`) draw only those characters.
"""

import json
import sys
import math
import os
import struct
import zlib

WIDTH, HEIGHT = 300, 400
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "data", "sprites", "ui")


# ---- colours -------------------------------------------------------------------------

def material(name):
    """The RGB colour of data/materials/NAME.json."""
    with open(os.path.join(ROOT, "data", "materials", name + ".json")) as f:
        return tuple(json.load(f)["color"][:3])


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def shade(colour, factor):
    return tuple(min(1.0, c * factor) for c in colour)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


WHITE = (1.0, 1.0, 1.0)
INK = (0.13, 0.1, 0.12)
BLUSH = (0.95, 0.45, 0.45)


# ---- shapes: signed distance in pixels (negative inside) and a bounding box ----------

class Shape:
    def __init__(self, box):
        self.box = box  # x0, y0, x1, y1

    def __and__(self, other):
        return Combined(max, self, other, _overlap(self.box, other.box))

    def __sub__(self, other):
        return Combined(lambda a, b: max(a, -b), self, other, self.box)


def _overlap(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


class Combined(Shape):
    def __init__(self, op, a, b, box):
        super().__init__(box)
        self.op, self.a, self.b = op, a, b

    def distance(self, x, y):
        return self.op(self.a.distance(x, y), self.b.distance(x, y))


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry, angle=0.0):
        reach = max(rx, ry) + 1
        super().__init__((cx - reach, cy - reach, cx + reach, cy + reach))
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.cos, self.sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def distance(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        u, v = dx * self.cos + dy * self.sin, -dx * self.sin + dy * self.cos
        k0 = math.hypot(u / self.rx, v / self.ry)
        k1 = math.hypot(u / (self.rx * self.rx), v / (self.ry * self.ry))
        return k0 * (k0 - 1.0) / k1 if k1 > 0 else -min(self.rx, self.ry)


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, radius):
        super().__init__((x0 - 1, y0 - 1, x1 + 1, y1 + 1))
        self.cx, self.cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.hx, self.hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
        self.radius = radius

    def distance(self, x, y):
        qx, qy = abs(x - self.cx) - self.hx, abs(y - self.cy) - self.hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.radius


class Below(Shape):
    """Everything under the line y = level (screen y grows downward)."""

    def __init__(self, level):
        super().__init__((-1e9, level - 1, 1e9, 1e9))
        self.level = level

    def distance(self, x, y):
        return self.level - y


class Above(Shape):
    """Everything over the line y = level."""

    def __init__(self, level):
        super().__init__((-1e9, -1e9, 1e9, level + 1))
        self.level = level

    def distance(self, x, y):
        return y - self.level


class Ring(Shape):
    """A band of the given width along a circle."""

    def __init__(self, cx, cy, radius, width):
        reach = radius + width + 1
        super().__init__((cx - reach, cy - reach, cx + reach, cy + reach))
        self.cx, self.cy, self.radius, self.half = cx, cy, radius, width / 2

    def distance(self, x, y):
        return abs(math.hypot(x - self.cx, y - self.cy) - self.radius) - self.half


# ---- the picture ---------------------------------------------------------------------

class Canvas:
    def __init__(self):
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(WIDTH * HEIGHT)]

    def paint(self, shape, colour, opacity=1.0, clip=None):
        """Lays the colour over the picture where the shape (inside the clip) covers it."""
        x0, y0, x1, y1 = shape.box
        for y in range(max(0, int(y0)), min(HEIGHT, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(WIDTH, int(math.ceil(x1)) + 1)):
                px, py = x + 0.5, y + 0.5
                d = shape.distance(px, py)
                if clip:
                    d = max(d, clip.distance(px, py))
                cover = min(1.0, max(0.0, 0.5 - d)) * opacity
                if cover > 0.0:
                    self._over(y * WIDTH + x, colour, cover)

    def gradient(self, shape, top, bottom):
        """Fills the shape with a colour running from top to bottom."""
        for y in range(HEIGHT):
            band = Below(y) & Above(y + 1) & shape
            self.paint(band, mix(top, bottom, y / (HEIGHT - 1)))

    def _over(self, i, colour, alpha):
        p = self.pixels[i]
        keep = p[3] * (1.0 - alpha)
        total = alpha + keep
        for c in range(3):
            p[c] = (colour[c] * alpha + p[c] * keep) / total
        p[3] = total

    def png(self):
        rows = bytearray()
        for y in range(HEIGHT):
            rows.append(0)  # no filter
            for p in self.pixels[y * WIDTH:(y + 1) * WIDTH]:
                rows.extend(int(round(min(1.0, max(0.0, v)) * 255)) for v in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)  # 8-bit RGBA
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


# ---- one character -------------------------------------------------------------------

CX = WIDTH / 2
CARD = RoundRect(0, 0, WIDTH, HEIGHT, 30)
HEAD = Ellipse(CX, 168, 66, 78)


def draw_card(canvas, colour):
    canvas.gradient(CARD, shade(colour, 1.25), shade(colour, 0.8))
    canvas.paint(Ellipse(CX, 190, 150, 150), WHITE, 0.18, clip=CARD)


def draw_frame(canvas):
    canvas.paint(RoundRect(6, 6, WIDTH - 6, HEIGHT - 6, 25) - RoundRect(12, 12, WIDTH - 12, HEIGHT - 12, 19),
                 WHITE, 0.6)


def draw_body(canvas, look):
    skin, top = look["skin"], look["top"]
    shoulders = RoundRect(14, 280, 286, 480, 80) if look.get("broad") else RoundRect(38, 292, 262, 480, 70)
    if look.get("sleeveless"):
        canvas.paint(shoulders, skin, clip=CARD)
        canvas.paint(RoundRect(78, 286, 222, 480, 34), top, clip=CARD)
    else:
        canvas.paint(shoulders, top, clip=CARD)
    neck = RoundRect(124, 220, 176, 312, 22)
    canvas.paint(neck, shade(skin, 0.9))
    canvas.paint(Ellipse(CX, 228, 30, 16), shade(skin, 0.72), 0.6, clip=neck)
    canvas.paint(Ellipse(CX, 300, 40, 22) & Below(286), shade(skin, 0.9))  # the neckline
    canvas.paint(Ring(CX, 288, 40, 8) & Below(290), shade(top, 0.78), clip=RoundRect(70, 280, 230, 480, 30))
    for extra in look.get("outfit", []):
        extra(canvas, look)


def draw_face(canvas, look):
    skin, hair = look["skin"], look["hair"]
    for side in (-1, 1):
        canvas.paint(Ellipse(CX + side * 66, 176, 13, 18), shade(skin, 0.9))
    canvas.paint(HEAD, skin)
    canvas.paint(Ellipse(CX, 206, 58, 40), shade(skin, 0.93), 0.5, clip=HEAD)
    for side in (-1, 1):
        eye_x = CX + side * 26
        canvas.paint(Ellipse(eye_x, 176, 8, 10), INK)
        canvas.paint(Ellipse(eye_x + 2.5, 172, 2.6, 3.2), WHITE)
        canvas.paint(RoundRect(eye_x - 13, 151, eye_x + 13, 158, 3.5), shade(hair, 0.8))
        if look.get("blush"):
            canvas.paint(Ellipse(CX + side * 42, 200, 12, 7), BLUSH, 0.35)
    canvas.paint(Ellipse(CX, 192, 6, 5), shade(skin, 0.8), 0.7)
    canvas.paint(Ring(CX, 196, 20, 5) & Below(206), mix(INK, BLUSH, 0.4))


def draw(look):
    canvas = Canvas()
    draw_card(canvas, look["card"])
    look["hair_back"](canvas, look)
    draw_body(canvas, look)
    draw_face(canvas, look)
    look["hair_front"](canvas, look)
    draw_frame(canvas)
    return canvas


# ---- hair styles and outfit details ---------------------------------------------------

def no_hair_back(canvas, look):
    pass


def long_hair_back(canvas, look):
    canvas.paint(RoundRect(74, 110, 226, 300, 64), shade(look["hair"], 0.85))


def ponytail_back(canvas, look):
    canvas.paint(Ellipse(232, 214, 26, 62, -18), shade(look["hair"], 0.85))
    canvas.paint(Ellipse(214, 150, 14, 12), shade(look["hair"], 0.7))


def short_hair(canvas, look):
    cap = Ellipse(CX, 136, 70, 58) & Above(158)
    canvas.paint(cap - Ellipse(CX + 14, 172, 64, 34, 8), look["hair"])
    canvas.paint(Ellipse(CX - 18, 94, 44, 20, -12), look["hair"])  # the quiff
    canvas.paint(Ellipse(CX - 26, 100, 22, 8, -16), WHITE, 0.18)


def fringe(canvas, look):
    hair = look["hair"]
    cap = Ellipse(CX, 136, 74, 62) & Above(150)
    canvas.paint(cap - Ellipse(CX + 30, 160, 50, 26, 18), hair)
    for side in (-1, 1):
        canvas.paint(Ellipse(CX + side * 66, 190, 14, 46), hair)
    canvas.paint(Ellipse(CX - 24, 114, 24, 9, -16), WHITE, 0.2)


def mohawk(canvas, look):
    canvas.paint(Ellipse(CX, 112, 70, 26) & HEAD, shade(look["skin"], 0.82), 0.45)  # the shaved scalp
    canvas.paint(Ellipse(CX, 92, 15, 46) & Above(126), look["hair"])
    canvas.paint(Ellipse(CX - 4, 72, 4, 16), WHITE, 0.3)


def helmet(canvas, look):
    """The racer's helmet: a shell over the head down to the brows, a white stripe, the visor's peak."""
    shell = Ellipse(CX, 138, 86, 84) & Above(158)
    colour = material("helmet")
    canvas.paint(shell, colour)
    canvas.paint(RoundRect(CX - 9, 50, CX + 9, 160, 6) & shell, WHITE, 0.9)
    canvas.paint(Ellipse(CX - 36, 92, 22, 12, -20) & shell, WHITE, 0.25)
    canvas.paint(RoundRect(CX - 72, 150, CX + 72, 166, 8), material("racing_pants"))


def toque(canvas, look):
    """The chef's hat over his short hair: a band and a tall puff."""
    short_hair(canvas, look)
    coat = material("chef_coat")
    canvas.paint(Ellipse(CX, 56, 74, 42), shade(coat, 0.97))
    canvas.paint(RoundRect(CX - 60, 70, CX + 60, 124, 10), coat)
    canvas.paint(RoundRect(CX - 60, 104, CX + 60, 124, 8), shade(coat, 0.86))


def hood(canvas, look):
    """The hood of the skater's hoodie, lying behind her neck."""
    canvas.paint(Ring(CX, 300, 62, 16) & Below(296), shade(look["top"], 0.82), clip=CARD)


def stripes(canvas, look):
    for side in (-1, 1):
        canvas.paint(RoundRect(CX + side * 44 - 7, 308, CX + side * 44 + 7, 480, 4), WHITE, clip=CARD)
    canvas.paint(RoundRect(CX - 2, 304, CX + 2, 480, 2), shade(look["top"], 0.6), clip=CARD)


def straps(canvas, look):
    for side in (-1, 1):
        canvas.paint(RoundRect(CX + side * 52 - 12, 282, CX + side * 52 + 12, 330, 8), look["top"])


def collar(canvas, look):
    canvas.paint(Ring(CX, 292, 44, 8) & Below(292), WHITE, 0.85)


LOOKS = {
    "hero": {"card": hex_colour("#FFBE0B"), "skin": material("skin"), "hair": material("hair"),
             "top": material("shirt"), "hair_back": no_hair_back, "hair_front": short_hair, "outfit": [collar]},
    "heroine": {"card": hex_colour("#2EC4B6"), "skin": material("skin"), "hair": material("hair"),
                "top": material("blouse"), "hair_back": long_hair_back, "hair_front": fringe, "blush": True},
    "brawler": {"card": hex_colour("#3A86FF"), "skin": material("skin_tan"), "hair": material("hair_blond"),
                "top": material("tank_top"), "hair_back": no_hair_back, "hair_front": mohawk,
                "sleeveless": True, "broad": True, "outfit": [straps]},
    "racer": {"card": hex_colour("#7B2CBF"), "skin": material("skin"), "hair": material("hair_red"),
              "top": material("racing_suit"), "hair_back": ponytail_back, "hair_front": helmet,
              "blush": True, "outfit": [stripes]},
    "skater": {"card": hex_colour("#F77F00"), "skin": material("skin"), "hair": material("hair_blond"),
               "top": material("hoodie"), "hair_back": long_hair_back, "hair_front": fringe, "blush": True,
               "outfit": [hood]},
    "chef": {"card": hex_colour("#06D6A0"), "skin": material("skin_tan"), "hair": material("hair_red"),
             "top": material("chef_coat"), "hair_back": no_hair_back, "hair_front": toque, "outfit": [collar]},
    # The opponents of the fight levels (data/prefabs/opponents), on a dark red card.
    "thug": {"card": hex_colour("#9D0208"), "skin": material("skin_tan"), "hair": material("hair"),
             "top": material("opp_red"), "hair_back": no_hair_back, "hair_front": short_hair, "outfit": [collar]},
    "brute": {"card": hex_colour("#6A040F"), "skin": material("skin"), "hair": material("hair_red"),
              "top": material("tank_top"), "hair_back": no_hair_back, "hair_front": mohawk,
              "sleeveless": True, "outfit": [straps]},
    "granny": {"card": hex_colour("#9D0208"), "skin": material("skin"), "hair": material("opp_white"),
               "top": material("opp_purple"), "hair_back": long_hair_back, "hair_front": fringe, "blush": True},
    "suit_lady": {"card": hex_colour("#6A040F"), "skin": material("skin_tan"), "hair": material("hair_blond"),
                  "top": material("opp_grey"), "hair_back": ponytail_back, "hair_front": fringe, "blush": True,
                  "outfit": [collar]},
}


def main():
    for name, look in LOOKS.items():
        if len(sys.argv) > 1 and name not in sys.argv[1:]:
            continue
        path = os.path.join(OUT, "portrait_" + name + ".png")
        with open(path, "wb") as f:
            f.write(draw(look).png())
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
