"""data/models/building_a.glb, building_b.glb, shop.glb: simple town houses.

Each stands on a 5 x 6 footprint with its origin on the ground at the
centre and its front (door, most windows) facing -X, towards the track when
it stands on the right; the end facing -Z (towards the camera) has windows
too. A flat roof with a ledge, a door, and rows of windows per floor.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

GLASS, FRAME, DOOR, ROOF = (0.55, 0.78, 0.95), (0.96, 0.96, 0.94), (0.45, 0.28, 0.18), (0.4, 0.42, 0.48)


def window(at, facing):
    """A framed window on the -X front or the -Z end."""
    if facing == "x":
        return [lp.box((0.1, 1.1, 0.9), at, FRAME), lp.box((0.14, 0.9, 0.7), (at[0] - 0.03, at[1], at[2]), GLASS)]
    return [lp.box((0.9, 1.1, 0.1), at, FRAME), lp.box((0.7, 0.9, 0.14), (at[0], at[1], at[2] - 0.03), GLASS)]


def house(name, wall, trim, floors, awning=None):
    lp.reset()
    height = floors * 3.0
    pieces = [lp.box((5, height, 6), (0, height / 2, 0), wall), lp.box((5.3, 0.3, 6.3), (0, height + 0.15, 0), trim),
              lp.box((3.6, 0.8, 4.4), (0.3, height + 0.55, 0.3), ROOF), lp.box((5.1, 0.4, 6.1), (0, 0.2, 0), trim)]
    pieces.append(lp.box((0.1, 2.1, 1.2), (-2.52, 1.05, 0), DOOR))
    for floor in range(floors):
        y = 1.7 + floor * 3.0
        for z in (-2.0, 2.0) if floor == 0 else (-2.0, 0.0, 2.0):
            pieces += window((-2.52, y, z), "x")
        for x in (-1.3, 1.3):
            pieces += window((x, y, -3.02), "z")
    if awning:
        pieces.append(lp.box((1.2, 0.15, 5.6), (-3.0, 2.6, 0), awning))
    lp.node(name, pieces)
    lp.export("data/models/" + name + ".glb")


house("building_a", (0.98, 0.72, 0.55), (0.85, 0.5, 0.38), 3)
house("building_b", (0.55, 0.82, 0.8), (0.3, 0.6, 0.62), 4)
house("shop", (1.0, 0.92, 0.6), (0.9, 0.4, 0.35), 2, awning=(0.95, 0.3, 0.3))
