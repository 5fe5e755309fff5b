"""data/models/bench.glb: a park bench 1.8 long facing -X (the track when it stands on the right), origin on the ground."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

WOOD, IRON = (0.9, 0.55, 0.25), (0.2, 0.22, 0.26)

lp.reset()
pieces = [lp.box((0.1, 0.45, 0.1), (x, 0.225, z), IRON) for x in (-0.2, 0.2) for z in (-0.8, 0.8)]
pieces += [lp.box((0.12, 0.05, 1.8), (-0.2 + i * 0.14, 0.47, 0), WOOD) for i in range(4)]
pieces += [lp.box((0.05, 0.12, 1.8), (0.26, 0.65 + i * 0.16, 0), WOOD) for i in range(2)]
lp.node("Bench", pieces)
lp.export("data/models/bench.glb")
