"""data/models/ball.glb: a faceted football, white with black patches, diameter 1 (the unit goal box)."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402


WHITE, BLACK = (0.97, 0.97, 0.97), (0.12, 0.12, 0.14)

lp.reset()
ball = lp.ball(0.5, (0, 0, 0), WHITE, detail=3)
# The faces around the icosahedron's twelve corners (the first twelve points,
# kept by the subdivision) turn black: a ball's pentagon patches.
mesh = ball.data
mesh.color_attributes.remove(mesh.color_attributes["Col"])
colors = mesh.color_attributes.new("Col", "BYTE_COLOR", "CORNER").data
for corner in colors:
    corner.color_srgb = (*WHITE, 1.0)
for poly in mesh.polygons:
    if min(poly.vertices) < 12:
        for li in poly.loop_indices:
            colors[li].color_srgb = (*BLACK, 1.0)
lp.node("Ball", [ball])
lp.export("data/models/ball.glb")
