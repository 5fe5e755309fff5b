"""data/models/ball.glb: a faceted football, white with black patches, diameter 1 (the unit goal box)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

import bpy  # noqa: E402

WHITE, BLACK = (0.97, 0.97, 0.97), (0.12, 0.12, 0.14)

lp.reset()
ball = lp.ball(0.5, (0, 0, 0), WHITE, detail=2)
# Every third face of the twelve five-fold corners turns black, like a ball's patches.
mesh = ball.data
colors = mesh.vertex_colors["Col"].data
corners = [v.co.normalized() for v in mesh.vertices[:12]]
for poly in mesh.polygons:
    centre = poly.center.normalized()
    if max(centre.dot(c) for c in corners) > 0.95:
        for li in poly.loop_indices:
            colors[li].color = (*BLACK, 1.0)
lp.node("Ball", [ball])
lp.export("data/models/ball.glb")
