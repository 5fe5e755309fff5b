"""data/models/crate.glb: a wooden crate, 1 unit across, resting on the ground (origin at its base)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

WOOD, DARK = (0.86, 0.6, 0.3), (0.62, 0.4, 0.18)

lp.reset()
pieces = [lp.box((0.96, 0.96, 0.96), (0, 0.5, 0), WOOD)]
for y in (0.04, 0.96):
    pieces += [lp.box((1.0, 0.08, 0.08), (0, y, z), DARK) for z in (-0.47, 0.47)]
    pieces += [lp.box((0.08, 0.08, 1.0), (x, y, 0), DARK) for x in (-0.47, 0.47)]
pieces += [lp.box((0.08, 0.96, 0.08), (x, 0.5, z), DARK) for x in (-0.47, 0.47) for z in (-0.47, 0.47)]
pieces += [lp.box((1.0, 0.08, 0.08), (0, 0.5, z), DARK, yaw=0) for z in (-0.48, 0.48)]
lp.node("Crate", pieces)
lp.export("data/models/crate.glb")
