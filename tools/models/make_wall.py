"""data/models/wall.glb: a brick wall piece filling the unit goal box (1 wide, 1 high, 0.5 deep)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

BRICK, BRICK2, MORTAR, CAP = (0.8, 0.33, 0.22), (0.7, 0.27, 0.18), (0.9, 0.86, 0.78), (0.75, 0.75, 0.78)

lp.reset()
pieces = [lp.box((0.96, 0.9, 0.44), (0, -0.05, 0), MORTAR), lp.box((1.04, 0.1, 0.54), (0, 0.45, 0), CAP)]
for row in range(5):
    y = -0.42 + row * 0.18
    shift = 0.125 if row % 2 else 0.0
    for col in range(-2, 3):
        x = col * 0.25 + shift
        width = 0.23 if abs(x) < 0.4 else 0.23 - (abs(x) - 0.4) * 2
        if width <= 0.04:
            continue
        x = max(min(x, 0.5 - width / 2 - 0.01), -0.5 + width / 2 + 0.01)
        pieces.append(lp.box((width, 0.15, 0.5), (x, y, 0), BRICK if (row + col) % 2 else BRICK2))
lp.node("Wall", pieces)
lp.export("data/models/wall.glb")
