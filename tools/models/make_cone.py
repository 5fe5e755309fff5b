"""data/models/cone.glb: a traffic cone 0.6 high on a square foot, origin on the ground."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

ORANGE, WHITE = (1.0, 0.45, 0.08), (0.98, 0.98, 0.98)

lp.reset()
pieces = [
    lp.box((0.42, 0.05, 0.42), (0, 0.025, 0), ORANGE),
    lp.cylinder(0.17, 0.55, (0, 0.325, 0), ORANGE, sides=8, radius2=0.03),
    lp.cylinder(0.122, 0.1, (0, 0.36, 0), WHITE, sides=8, radius2=0.1),
]
lp.node("Cone", pieces)
lp.export("data/models/cone.glb")
