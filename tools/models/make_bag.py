"""data/models/bag.glb: a red punching bag hanging on a chain from a ceiling plate.

Sized for a punch goal: the bag fills the unit box around the origin (the
goal's collider), the chain climbs 2.4 units above it. Two nodes, "Chain"
with the "Bag" as its child, so the bag can swing about the chain's foot.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

RED, DARK, GOLD, STEEL = (0.86, 0.13, 0.13), (0.45, 0.06, 0.08), (1.0, 0.78, 0.2), (0.62, 0.66, 0.72)

lp.reset()
links = [lp.ring(0.09, 0.025, (0, 0.62 + 0.16 * i, 0), STEEL, axis="z" if i % 2 else "x", sides=6) for i in range(14)]
links.append(lp.box((0.5, 0.06, 0.5), (0, 2.9, 0), STEEL))
chain = lp.node("Chain", links, at=(0, 0.55, 0))
bag = [
    lp.cylinder(0.42, 0.9, (0, 0, 0), RED, sides=10),
    lp.cylinder(0.44, 0.12, (0, 0.1, 0), GOLD, sides=10),
    lp.cylinder(0.42, 0.14, (0, 0.52, 0), DARK, sides=10, radius2=0.2),
    lp.cylinder(0.42, 0.1, (0, -0.5, 0), DARK, sides=10, radius2=0.34),
]
lp.node("Bag", bag, parent=chain, at=(0, 0, 0))
lp.export("data/models/bag.glb")
