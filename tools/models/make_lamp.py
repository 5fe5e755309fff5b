"""data/models/lamp.glb: a street lamp 4.2 high, origin at its foot, the arm reaching towards -X (the road when it stands on the right)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

POLE, DARK, LIGHT = (0.22, 0.26, 0.34), (0.14, 0.16, 0.2), (1.0, 0.95, 0.7)

lp.reset()
pieces = [
    lp.cylinder(0.16, 0.3, (0, 0.15, 0), DARK, sides=8),
    lp.cylinder(0.07, 4.0, (0, 2.2, 0), POLE, sides=6),
    lp.box((1.1, 0.08, 0.08), (-0.5, 4.1, 0), POLE),
    lp.box((0.5, 0.14, 0.3), (-1.0, 4.05, 0), DARK),
    lp.box((0.42, 0.05, 0.24), (-1.0, 3.96, 0), LIGHT),
]
lp.node("Lamp", pieces)
lp.export("data/models/lamp.glb")
