"""data/models/tree.glb (a round leafy tree, 3.6 high) and data/models/pine.glb (a pine, 4.2 high), origins at their feet."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

TRUNK, LEAF, LEAF2, PINE = (0.5, 0.32, 0.18), (0.36, 0.75, 0.25), (0.28, 0.64, 0.2), (0.16, 0.55, 0.3)

lp.reset()
pieces = [lp.cylinder(0.16, 1.6, (0, 0.8, 0), TRUNK, sides=6, radius2=0.1)]
pieces.append(lp.ball(1.0, (0, 2.4, 0), LEAF, detail=1))
pieces.append(lp.ball(0.7, (0.45, 2.0, 0.2), LEAF2, detail=1))
pieces.append(lp.ball(0.6, (-0.4, 2.9, -0.2), LEAF2, detail=1))
lp.node("Tree", pieces)
lp.export("data/models/tree.glb")

lp.reset()
pieces = [lp.cylinder(0.14, 1.0, (0, 0.5, 0), TRUNK, sides=6)]
for i, (radius, y) in enumerate(((1.1, 1.6), (0.85, 2.5), (0.6, 3.3))):
    pieces.append(lp.cylinder(radius, 1.3, (0, y, 0), PINE if i % 2 == 0 else LEAF2, sides=7, radius2=0.05))
lp.node("Pine", pieces)
lp.export("data/models/pine.glb")
