"""The model the render tests read: tests/fixtures/render/stand.glb.

A yellow box "Stand" (vertex colours, a red base-colour material) with a
child "Top" half a unit to the right and one up, whose material carries a
2 x 2 texture (red, green / blue, white from the top-left). The tests check
these values arrive, so change both together.
"""
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(__file__))
import lowpoly as lp  # noqa: E402


def linear(c):
    """Blender stores material colours as linear light."""
    return tuple(x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in c)


def checker_material():
    image = bpy.data.images.new("checker", 2, 2)
    # Blender's rows run bottom-up: blue, white below red, green.
    image.pixels = [0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1]
    image.pack()
    mat = lp.paint_material("Checker")
    texture = mat.node_tree.nodes.new("ShaderNodeTexImage")
    texture.image = image
    mat.node_tree.links.new(texture.outputs["Color"], mat.node_tree.nodes["Principled BSDF"].inputs["Base Color"])
    return mat


lp.reset()
stand = lp.node("Stand", [lp.box((1, 1, 1), (0, 0, 0), (1.0, 0.8, 0.0))], lp.paint_material("Red", linear((0.8, 0.1, 0.1))))
top = lp.box((0.5, 0.5, 0.5), (0.5, 1, 0), (1, 1, 1))
lp.node("Top", [top], checker_material(), parent=stand, at=(0.5, 1, 0))
path = os.path.join(lp.REPO, "tests/fixtures/render/stand.glb")
bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_normals=True, export_colors=True, export_yup=True)
print("wrote", path, os.path.getsize(path), "bytes")
