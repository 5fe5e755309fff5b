"""data/models/arch.glb: the finish-line arch, in the units of the finish trigger box.

The finish object is scaled (3, 3, 0.3) around its centre 1.5 up, so the
unit box here becomes the arch: posts at the sides, a chequered banner on
top and a chequered strip on the ground (y = -0.5).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

BLUE, WHITE, BLACK, YELLOW = (0.16, 0.42, 0.95), (0.98, 0.98, 0.98), (0.1, 0.1, 0.12), (1.0, 0.8, 0.1)

lp.reset()
pieces = [lp.box((0.1, 1.0, 1.0), (side * 0.5, 0, 0), BLUE) for side in (-1, 1)]
pieces += [lp.box((0.14, 0.04, 1.4), (side * 0.5, -0.48, 0), YELLOW) for side in (-1, 1)]
pieces.append(lp.box((1.1, 0.2, 0.8), (0, 0.42, 0), BLUE))
for row in range(2):
    for col in range(10):
        color = WHITE if (row + col) % 2 else BLACK
        pieces.append(lp.box((0.09, 0.07, 0.9), (-0.405 + col * 0.09, 0.385 + row * 0.07, 0), color))
for row in range(2):
    for col in range(12):
        color = WHITE if (row + col) % 2 else BLACK
        pieces.append(lp.box((0.075, 0.004, 1.5), (-0.4125 + col * 0.075, -0.497, -0.75 + row * 1.5), color))
lp.node("Arch", pieces)
lp.export("data/models/arch.glb")
