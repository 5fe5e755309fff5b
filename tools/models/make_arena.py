"""data/models/stand.glb, floodlight.glb, adboard.glb, weights.glb, weight_bench.glb: the arena.

The arena's pieces stand on the ground at their origin, fronts facing -X (towards the
track when they stand on its right), long sides along Z:
- stand: a 10 m section of four tiers of seats rising away from the track, a cheering
  crowd on them and a back wall with a rail; its front edge is at x = 0.
- floodlight: a 12 m mast with a tilted bank of lamps facing the track.
- adboard: a 9.6 m board of coloured panels lining the track, half a metre high so the side views
  see over it.
- weights: a rack of dumbbells in pairs; weight_bench: a bench with a loaded barbell on its posts.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402

CONCRETE, SEAT, WALL, RAIL = (0.62, 0.64, 0.68), (0.16, 0.36, 0.75), (0.2, 0.24, 0.34), (0.85, 0.86, 0.9)
SHIRTS = [(0.9, 0.22, 0.2), (0.98, 0.8, 0.2), (0.2, 0.6, 0.9), (0.95, 0.95, 0.95), (0.3, 0.75, 0.35),
          (0.95, 0.5, 0.15), (0.6, 0.3, 0.8)]
SKINS = [(0.96, 0.8, 0.66), (0.8, 0.6, 0.45), (0.55, 0.38, 0.26)]
STEEL, DARK, LAMP = (0.55, 0.58, 0.64), (0.12, 0.13, 0.16), (1.0, 0.97, 0.82)
PANELS = [(0.9, 0.2, 0.25), (1.0, 1.0, 1.0), (0.15, 0.45, 0.85), (1.0, 0.8, 0.15)]
RUBBER, PAD = (0.1, 0.1, 0.12), (0.78, 0.16, 0.18)

TIERS, TIER_DEPTH, TIER_RISE, LENGTH = 4, 1.2, 0.7, 10.0


def stand():
    lp.reset()
    rng = random.Random(29)
    pieces = []
    for tier in range(TIERS):
        x = tier * TIER_DEPTH + TIER_DEPTH / 2
        top = (tier + 1) * TIER_RISE
        pieces.append(lp.box((TIER_DEPTH, top, LENGTH), (x, top / 2, 0), CONCRETE))
        pieces.append(lp.box((0.45, 0.25, LENGTH), (x + 0.15, top + 0.12, 0), SEAT))
        z = -LENGTH / 2 + 0.6
        while z < LENGTH / 2 - 0.4:
            if rng.random() < 0.8:
                height = rng.uniform(0.55, 0.7)
                pieces.append(lp.box((0.34, height, 0.42), (x - 0.05, top + 0.25 + height / 2, z), rng.choice(SHIRTS)))
                pieces.append(lp.box((0.24, 0.26, 0.24), (x - 0.07, top + 0.4 + height, z), rng.choice(SKINS)))
            z += rng.uniform(0.75, 1.0)
    back = TIERS * TIER_DEPTH
    wall = TIERS * TIER_RISE + 1.6
    pieces.append(lp.box((0.3, wall, LENGTH), (back + 0.15, wall / 2, 0), WALL))
    pieces.append(lp.box((0.08, 0.08, LENGTH), (0.05, TIER_RISE + 0.9, 0), RAIL))
    for z in (-LENGTH / 2 + 0.1, 0.0, LENGTH / 2 - 0.1):
        pieces.append(lp.box((0.08, 0.9, 0.08), (0.05, TIER_RISE + 0.45, z), RAIL))
    lp.node("Stand", pieces)
    lp.export("data/models/stand.glb")


def floodlight():
    lp.reset()
    pieces = [lp.cylinder(0.35, 0.4, (0, 0.2, 0), DARK, sides=8), lp.cylinder(0.16, 12.0, (0, 6.2, 0), STEEL, sides=6),
              lp.box((0.3, 1.9, 3.2), (-0.25, 12.4, 0), DARK)]
    for row in range(3):
        for column in range(4):
            pieces.append(lp.box((0.1, 0.45, 0.6), (-0.43, 11.8 + row * 0.6, -1.1 + column * 0.73), LAMP))
    lp.node("Floodlight", pieces)
    lp.export("data/models/floodlight.glb")


def adboard():
    lp.reset()
    pieces = [lp.box((0.2, 0.5, 9.6), (0.1, 0.25, 0), DARK)]
    for i in range(6):
        pieces.append(lp.box((0.06, 0.38, 1.5), (-0.02, 0.26, -4.0 + i * 1.6), PANELS[i % len(PANELS)]))
    lp.node("Adboard", pieces)
    lp.export("data/models/adboard.glb")


def dumbbell(x, y, z, size, color):
    return [lp.cylinder(0.025, 0.3, (x, y, z), STEEL, axis="z", sides=6),
            lp.cylinder(size, 0.08, (x, y, z - 0.13), color, axis="z", sides=8),
            lp.cylinder(size, 0.08, (x, y, z + 0.13), color, axis="z", sides=8)]


def weights():
    lp.reset()
    pieces = [lp.box((0.5, 0.06, 2.2), (0, 0.5, 0), STEEL), lp.box((0.5, 0.06, 2.2), (0.1, 0.9, 0), STEEL)]
    for z in (-1.05, 1.05):
        pieces.append(lp.box((0.08, 1.0, 0.08), (0.2, 0.5, z), DARK))
        pieces.append(lp.box((0.08, 0.95, 0.08), (-0.2, 0.48, z), DARK))
    for i in range(5):
        z = -0.8 + i * 0.4
        pieces += dumbbell(0, 0.6, z, 0.07 + 0.012 * i, RUBBER)
        pieces += dumbbell(0.1, 1.0, z, 0.06 + 0.01 * i, PAD if i % 2 else RUBBER)
    lp.node("Weights", pieces)
    lp.export("data/models/weights.glb")


def weight_bench():
    lp.reset()
    pieces = [lp.box((0.35, 0.1, 1.3), (0, 0.45, 0), PAD), lp.box((0.08, 0.42, 0.08), (0, 0.21, -0.5), DARK),
              lp.box((0.08, 0.42, 0.08), (0, 0.21, 0.5), DARK), lp.box((0.7, 0.06, 0.08), (0, 0.03, -0.5), DARK),
              lp.box((0.7, 0.06, 0.08), (0, 0.03, 0.5), DARK)]
    for x in (-0.35, 0.35):
        pieces.append(lp.box((0.06, 1.1, 0.06), (x, 0.55, -0.55), STEEL))
    pieces.append(lp.cylinder(0.025, 1.8, (0, 1.08, -0.55), STEEL, axis="x", sides=6))
    for x in (-0.75, 0.75):
        pieces.append(lp.cylinder(0.22, 0.08, (x, 1.08, -0.55), RUBBER, axis="x", sides=10))
        pieces.append(lp.cylinder(0.16, 0.06, (x * 0.9, 1.08, -0.55), PAD, axis="x", sides=10))
    lp.node("WeightBench", pieces)
    lp.export("data/models/weight_bench.glb")


stand()
floodlight()
adboard()
weights()
weight_bench()
