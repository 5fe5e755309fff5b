"""Building blocks for the game's low-poly models, run inside Blender.

Every piece is a Blender primitive painted one flat colour through a vertex
colour layer; the pieces of one node are joined into one mesh, so a model
draws in as few batches as it has nodes. Positions, sizes and axes are given
in the game's frame (+X right, +Y up, +Z forward) and turned into Blender's
(Z up) here; the glTF exporter then writes the file's own axes, which the
game's reader maps back. Colours are the display values the game shows.
"""
import math
import os

import bpy
from mathutils import Matrix, Vector

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def game(x, y, z):
    """A game position as a Blender one."""
    return Vector((-x, -z, y))


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def _finish(obj, color):
    # One colour per point: every piece is a single colour, and the exporter
    # reads corner colours of joined pieces out of order.
    layer = obj.data.color_attributes.new("Col", "BYTE_COLOR", "POINT")
    for point in layer.data:
        point.color_srgb = (*color[:3], 1.0)
    for poly in obj.data.polygons:
        poly.use_smooth = False
    return obj


def _turn(obj, axis):
    """Points a piece's long (up) axis along a game axis."""
    if axis == "x":
        obj.rotation_euler = (0.0, math.pi / 2, 0.0)
    elif axis == "z":
        obj.rotation_euler = (math.pi / 2, 0.0, 0.0)


def box(size, at, color, yaw=0.0):
    """A box of game size (width, height, depth) centred at `at`, turned `yaw` degrees about up."""
    bpy.ops.mesh.primitive_cube_add(size=1.0, location=game(*at))
    obj = bpy.context.active_object
    obj.scale = (size[0], size[2], size[1])
    obj.rotation_euler = (0.0, 0.0, -math.radians(yaw))
    return _finish(obj, color)


def cylinder(radius, length, at, color, axis="y", sides=8, radius2=None):
    """A cylinder (or a cone with `radius2` at its far end) along a game axis."""
    if radius2 is None:
        bpy.ops.mesh.primitive_cylinder_add(vertices=sides, radius=radius, depth=length, location=game(*at))
    else:
        bpy.ops.mesh.primitive_cone_add(vertices=sides, radius1=radius, radius2=radius2, depth=length,
                                        location=game(*at))
    obj = bpy.context.active_object
    _turn(obj, axis)
    return _finish(obj, color)


def ball(radius, at, color, detail=1, stretch=(1.0, 1.0, 1.0)):
    """A faceted sphere; `stretch` scales it along the game axes."""
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=detail, radius=radius, location=game(*at))
    obj = bpy.context.active_object
    obj.scale = (stretch[0], stretch[2], stretch[1])
    return _finish(obj, color)


def ring(radius, thickness, at, color, axis="y", sides=8):
    """A torus (a chain link) around a game axis."""
    bpy.ops.mesh.primitive_torus_add(major_radius=radius, minor_radius=thickness, major_segments=sides,
                                     minor_segments=4, location=game(*at))
    obj = bpy.context.active_object
    _turn(obj, axis)
    return _finish(obj, color)


def paint_material(name="Paint", color=(1.0, 1.0, 1.0)):
    """A plain material; the vertex colours carry the look, so it is white by default."""
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*color, 1.0)
    bsdf.inputs["Metallic"].default_value = 0.0
    return mat


def node(name, pieces, material=None, parent=None, at=(0.0, 0.0, 0.0)):
    """Joins the pieces into one object named `name`, with its origin at game `at`."""
    bpy.ops.object.select_all(action="DESELECT")
    for piece in pieces:
        piece.select_set(True)
    bpy.context.view_layer.objects.active = pieces[0]
    if len(pieces) > 1:
        bpy.ops.object.join()
    obj = bpy.context.active_object
    obj.name = name
    obj.data.name = name
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    origin = game(*at)
    obj.data.transform(Matrix.Translation(obj.location - origin))
    obj.location = origin
    obj.data.materials.clear()
    obj.data.materials.append(material or paint_material())
    if parent is not None:
        obj.parent = parent
        obj.location = origin - parent.matrix_world.translation
    return obj


def export(relative_path):
    """Writes every object to REPO/relative_path as a binary glTF."""
    path = os.path.join(REPO, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_texcoords=False, export_normals=True,
                              export_colors=True, export_apply=True, export_yup=True)
    print("wrote", relative_path, os.path.getsize(path), "bytes")
