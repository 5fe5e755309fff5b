"""data/models/bush.glb: a low round bush about 1.4 wide, origin on the ground."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

LEAF, LEAF2, FLOWER = (0.3, 0.7, 0.25), (0.38, 0.8, 0.3), (1.0, 0.55, 0.75)

lp.reset()
pieces = [lp.ball(0.5, (0, 0.35, 0), LEAF, detail=1), lp.ball(0.38, (0.42, 0.28, 0.1), LEAF2, detail=1),
          lp.ball(0.35, (-0.4, 0.26, -0.1), LEAF2, detail=1)]
pieces += [lp.ball(0.07, p, FLOWER, detail=0) for p in ((0.2, 0.8, -0.2), (-0.3, 0.55, 0.3), (0.55, 0.55, -0.1))]
lp.node("Bush", pieces)
lp.export("data/models/bush.glb")
