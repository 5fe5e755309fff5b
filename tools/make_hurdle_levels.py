#!/usr/bin/env python3
"""Writes the hurdle, shooter and power levels (data/prefabs/levels/Hurdle*.json,
Shooter*.json, Power*.json) with the hurdles' animation clips and controllers.

Each is a run of the chapter (ground, track and scenery taken from Level5) with one
action and the finish line:
- HurdleLog: punch the bag before the swinging log reaches the character (it fails the level);
- HurdleSecondChance: the same log, but a strike carries the character back to a standing
  point and the action can be tried again;
- HurdleGlassWall: punch the glass wall; the character breaks through it, a camera of its own
  watches, and the wall wins the level;
- ShooterDodge: a pitcher throws a stone at the character, who must jump up to the ball first;
- ShooterDeflect: the pitcher's shot flies along a lane (red and slow while the character
  stands in it) into the net the character holds up with both hands;
- PowerStone: a claws power lies on the track; then the character pushes a stone with both hands.
Run it after changing a level and commit the files.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data/prefabs/levels"
ANIM = ROOT / "data/animations"
ACTION_AT = 8.0   # where the action of each level starts
FINISH_AT = 22.0


def ground():
    chapter = json.loads((OUT / "Level5.json").read_text())
    return [c for c in chapter["children"] if c.get("name") in ("Ground", "Track", "Scenery")]


def box(size, trigger=True):
    return {"type": "BoxCollider", "size": size, "isTrigger": trigger}


def kinematic():
    return {"type": "Rigidbody", "isKinematic": True, "useGravity": False}


def start_trigger(tid, action, limbs, markers):
    return {"id": tid, "name": "ActionStart", "active": False, "transform": {"position": [0, 1, ACTION_AT]},
            "components": [box([3, 2, 0.5]),
                           {"type": "ActionIKTrigger", "animStartIndex": action, "actionIks": limbs,
                            "endTarget": [{"ref": m} for m in markers], "ikWeight": 1, "cameraPosition": 1,
                            "timeToSwitchCameraPosition": 0.5, "fovTarget": 56}]}


def goal(gid, name, at, scale, action, limbs, markers, required=None, extra=None, mesh=None):
    trigger = {"type": "ActionIKTrigger", "actionIks": limbs, "animEndIndex": action,
               "triggersRequiredToPerformAction": required or len(limbs), "timeToSetNextTask": 1,
               "timeToSwitchCameraPosition": 0.5, "cameraPosition": 0, "midTrigger": True}
    trigger.update(extra or {})
    node = {"id": gid, "name": name, "active": False, "transform": {"position": at, "scale": scale},
            "components": [box([1, 1, 1]), trigger],
            "children": [{"id": m, "name": n, "transform": {"position": p}} for m, n, p in markers]}
    if mesh:
        node["components"].insert(1, mesh)
    return node


def bag_prop(at):
    """The punching bag beside the goal, swinging when the punch lands (as the chapter's bags)."""
    return {"id": "bagProp", "name": "Bag", "transform": {"position": at, "scale": [0.3, 0.3, 0.3]},
            "components": [{"type": "MeshRenderer", "model": {"asset": "models/bag"}},
                           {"type": "HitReaction", "burst": {"ref": "bagPropBurst/ParticleSystem"},
                            "sound": {"asset": "sounds/punch"}, "swing": 28, "slowMotionTime": 0.1}],
            "children": [{"id": "bagPropBurst", "prefab": "effects/HitBurst"}]}


def bag_task(extra_ends=(), prop=True):
    """A right-hand punch of the bag at the action point."""
    at = ACTION_AT
    bag_at = [0.38, 1.52, at + 0.23]
    hit = {"UponTaskComplete": [{"target": {"ref": "bagProp/HitReaction"}, "method": "Hit"}]} if prop else {}
    nodes = [start_trigger("punchStart", 1, ["rightHand"], ["bagMark"]),
             goal("bagGoal", "BagGoal", bag_at, [0.3, 0.3, 0.3], 1, ["rightHand"],
                  [("bagMark", "BagMark", [0, 0, 0])], extra=hit)]
    if prop:
        nodes.append(bag_prop(bag_at))
    task = {"taskName": "punch the bag", "tutorialIndex": 0, "missionPrompt": "Punch the bag!",
            "actionEnterTriggers": [{"ref": "punchStart"}],
            "actionEndTriggers": [{"ref": "bagGoal"}] + [{"ref": e} for e in extra_ends]}
    return nodes, task


def finish():
    return {"id": "finish", "name": "FinishLine", "transform": {"position": [0, 1.5, FINISH_AT], "scale": [3, 3, 0.3]},
            "components": [box([1, 1, 1]), {"type": "MeshRenderer", "model": {"asset": "models/arch"}},
                           {"type": "ActionIKTrigger", "isFinishLine": True, "animFinishIndex": 10}]}


def level(name, reward, nodes, tasks, with_finish=True):
    manager = {"type": "LevelManager", "playerPosition": {"ref": "start"}, "levelReward": reward,
               "levelTasks": tasks, "levelBar": True}
    children = ground() + [{"id": "start", "name": "StartPoint", "transform": {"position": [0, 0, 0]}}] + nodes
    if with_finish:
        children.append(finish())
        manager["FinishLine"] = {"ref": "finish"}
    return {"id": "level", "name": name, "components": [manager], "children": children}


# ---- hurdles ----

def swinging_log(chance):
    """The log slides across the track at the action point: it reaches the character a little
    over two seconds after the action starts and goes on sliding to and fro."""
    hurdle = {"type": "AttackingHurdle", "attackSpeed": 1, "force": 6, "failReason": "The log hit you"}
    if chance:
        hurdle.update({"GiveMeAnotherChance": -1, "standingPoint": {"ref": "standingPoint"}})
    log = {"id": "log", "name": "Log", "transform": {"position": [-4.5, 1.1, 0]},
           "components": [box([0.5, 1.8, 1.6]), kinematic(), hurdle,
                          {"type": "MeshRenderer", "mesh": "cube", "material": {"asset": "materials/wood"}}],
           "children": [{"name": "Bark", "transform": {"scale": [0.55, 1.85, 0.3]},
                         "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"asset": "materials/plank"}}]}]}
    rig = {"id": "logRig", "name": "SwingingLog", "transform": {"position": [0, 0, ACTION_AT + 0.2]},
           "components": [{"type": "Animator", "controller": {"asset": "animations/controllers/hurdle_swing"}}],
           "children": [log]}
    return rig


def hurdle_log(name, chance):
    nodes, task = bag_task(["log"])
    nodes.append(swinging_log(chance))
    if chance:
        nodes.append({"id": "standingPoint", "name": "StandingPoint", "transform": {"position": [0, 0, ACTION_AT - 3]}})
        task["missionPrompt"] = "Punch the bag before the log comes!"
    else:
        task["missionPrompt"] = "Punch the bag! Mind the log!"
    return level(name, 350, nodes, [task])


def glass_wall():
    """Punch the glass pane (a goal under the wall), run through the wall: it breaks, its
    own camera watches from the side, and the wall wins the level."""
    nodes, task = bag_task(prop=False)
    nodes[1]["name"] = "GlassGoal"
    nodes[1]["components"].insert(1, {"type": "MeshRenderer", "mesh": "cube", "material": {"asset": "materials/glass"}})
    pieces = []
    for i in range(6):
        x, y = -0.5 + (i % 2), 0.45 + 0.9 * (i // 2)
        pieces.append({"id": "glass%d" % i, "name": "GlassPiece",
                       "transform": {"position": [x, y - 1.35, 0], "scale": [0.98, 0.88, 0.08]},
                       "components": [{"type": "MeshRenderer", "mesh": "cube", "material": {"asset": "materials/glass"}},
                                      {"type": "Rigidbody", "isKinematic": True, "mass": 0.4}]})
    goal_node = nodes.pop(1)
    goal_node["transform"]["position"] = [0.38, 0.17, -0.9]
    wall = {"id": "glassWall", "name": "GlassWall", "transform": {"position": [0, 1.35, ACTION_AT + 1.2]},
            "components": [box([2.4, 2.7, 0.3]), kinematic(),
                           {"type": "Animator", "controller": {"asset": "animations/controllers/glass_wall"}, "enabled": False},
                           {"type": "ExtraHurdle", "enableAnim": {"ref": "glassWall/Animator"},
                            "sceneCamera": {"ref": "sceneCamera"}, "sound": {"asset": "sounds/whoosh"},
                            "cameraPosition": 0, "Paricles": {"ref": "glassConfetti"},
                            "GlassPieces": [{"ref": "glass%d/Rigidbody" % i} for i in range(6)]}],
            "children": pieces + [goal_node,
                                  {"id": "glassConfetti", "prefab": "effects/HitBurst", "active": False}]}
    camera = {"id": "sceneCamera", "name": "SceneCamera", "tag": "MainCamera", "active": False,
              "transform": {"position": [4.5, 2.2, ACTION_AT + 1.0], "rotation": [12, -95, 0]},
              "components": [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.1, "farClipPlane": 300}]}
    pickup = power_pickup("knucklesPickup", "Knuckles", ACTION_AT - 4)
    task["actionEndTriggers"] = [{"ref": "bagGoal"}]
    task["missionPrompt"] = "Punch through the glass!"
    return level("HurdleGlassWall", 400, nodes + [wall, camera, pickup], [task], with_finish=False)


# ---- projectiles ----

def pitcher(tid, bullet_ref, name):
    # Beside the track, clear of the character running on past it to the finish.
    return {"prefab": "opponents/thug", "id": tid, "transform": {"position": [2.6, 0, ACTION_AT + 6], "rotation": [0, 203, 0]},
            "components": [dict({"type": "FighterControl", "attackSpeed": 0, "FighterName": name},
                                **({"Weapon": {"ref": bullet_ref}} if bullet_ref else {})),
                           {"type": "ShooterControl"}]}


def shot(sid, target, speed, fail, at):
    return {"id": sid, "name": "Shot", "active": False, "transform": {"position": at, "scale": [0.3, 0.3, 0.3]},
            "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": True}, kinematic(),
                           {"type": "MeshRenderer", "mesh": "sphere", "material": {"asset": "materials/brick"}},
                           {"type": "Bullet", "target": {"ref": target}, "speed": speed, "failReason": fail,
                            "fighterControl": {"ref": "pitcher/FighterControl"}}]}


def shooter_dodge():
    """Jump up to the ball before the thrown stone arrives (a jump of the chapter, Level6's)."""
    nodes = [start_trigger("jumpStart", 3, ["spine"], ["ballMark"]),
             goal("ballGoal", "BallGoal", [0, 1.8, ACTION_AT + 1.2], [0.6, 0.6, 0.6], 3, ["spine"],
                  [("ballMark", "BallMark", [0, 0, 0])], extra={"moveX": True},
                  mesh={"type": "MeshRenderer", "model": {"asset": "models/ball"}}),
             pitcher("pitcher", None, "Pitcher"),
             shot("stoneShot", "shotEnd", 2.2, "The stone hit you", [2.3, 1.2, ACTION_AT + 5.6]),
             {"id": "shotEnd", "name": "ShotEnd", "transform": {"position": [-1.84, 0.84, ACTION_AT - 4.5]}}]
    task = {"taskName": "jump before the stone comes", "tutorialIndex": 0, "missionPrompt": "Jump before the stone hits you!",
            "actionEnterTriggers": [{"ref": "jumpStart"}],
            "actionEndTriggers": [{"ref": "ballGoal"}, {"ref": "stoneShot"}, {"ref": "pitcher"}]}
    return level("ShooterDodge", 350, nodes, [task])


def shooter_deflect():
    """The shot flies along the lane into the net the hands hold up in front of the
    character (both hands and the shot complete the block). The lane is red and the shot
    slow while the character stands in it."""
    at = ACTION_AT
    nodes = [start_trigger("blockStart", 4, ["leftHand", "rightHand"], ["netMarkLeft", "netMarkRight"]),
             goal("shotGoal", "ShotGoal", [0, 1.3, at + 1.2], [1.2, 0.6, 0.6], 4, ["leftHand", "rightHand"],
                  [("netMarkLeft", "LeftHandMark", [-0.25, 0.3, 0]), ("netMarkRight", "RightHandMark", [0.25, -0.3, 0])],
                  required=3, mesh={"type": "MeshRenderer", "mesh": "cube", "material": {"asset": "materials/net"}}),
             {"id": "lane", "name": "ShotLane", "active": False, "transform": {"position": [0.9, 0.02, at + 3.0], "scale": [0.36, 1, 0.7]},
              "components": [box([10, 2.5, 10]), {"type": "MeshRenderer", "mesh": "plane", "material": {"asset": "materials/lane_green"}},
                             {"type": "BulletPath", "green": {"asset": "materials/lane_green"}, "red": {"asset": "materials/lane_red"}}]},
             pitcher("pitcher", "netShot", "Pitcher"),
             shot("netShot", "netEnd", 5, "The shot hit you", [2.3, 1.3, at + 5.6]),
             {"id": "netEnd", "name": "ShotEnd", "transform": {"position": [0.52, 0.95, at + 1.35]}}]
    task = {"taskName": "block the shot into the net", "tutorialIndex": 0, "missionPrompt": "Hold up the net and catch the shot!",
            "actionEnterTriggers": [{"ref": "blockStart"}],
            "actionEndTriggers": [{"ref": "shotGoal"}, {"ref": "netShot"}, {"ref": "pitcher"}, {"ref": "lane"}]}
    return level("ShooterDeflect", 400, nodes, [task])


# ---- powers ----

def power_pickup(pid, power, z):
    return {"id": pid, "name": power + "Pickup", "transform": {"position": [0, 1, z]},
            "components": [box([2, 2, 0.6]), kinematic(), {"type": "PowerPickup", "powerType": power}],
            "children": [{"name": "Glow", "transform": {"scale": [0.5, 0.5, 0.5]},
                          "components": [{"type": "MeshRenderer", "mesh": "sphere", "material": {"asset": "materials/power_glow"}},
                                         {"type": "SpinAndBob"}]}]}


def power_stone():
    """Claws on the track, then both hands push the stone (it rolls while they touch it)."""
    at = ACTION_AT
    nodes = [power_pickup("clawsPickup", "Claws", at - 4),
             start_trigger("pushStart", 4, ["leftHand", "rightHand"], ["stoneMarkLeft", "stoneMarkRight"]),
             goal("stoneGoal", "StoneGoal", [0, 1.3, at + 1.2], [1.2, 0.6, 0.6], 4, ["leftHand", "rightHand"],
                  [("stoneMarkLeft", "LeftHandMark", [-0.25, 0.3, 0.4]), ("stoneMarkRight", "RightHandMark", [0.25, -0.3, 0.4])]),
             {"id": "stone", "name": "Stone", "transform": {"position": [0, 0.75, at + 2.3], "scale": [1.5, 1.5, 1.5]},
              "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": True}, kinematic(),
                             {"type": "MeshRenderer", "mesh": "sphere", "material": {"asset": "materials/stone"}},
                             {"type": "Bullet", "ImStone": True, "killThePlayer": False}]}]
    task = {"taskName": "push the stone", "tutorialIndex": 0, "missionPrompt": "Push the stone with both hands!",
            "actionEnterTriggers": [{"ref": "pushStart"}],
            "actionEndTriggers": [{"ref": "stoneGoal"}]}
    return level("PowerStone", 400, nodes, [task])


# ---- animation ----

def clip(length, loop, curves, events=()):
    return {"length": length, "loop": loop, "curves": curves, "events": list(events)}


def animations():
    clips = {
        # To and fro across the track, reaching the character's place about 2.3 s after it wakes.
        "log_swing": clip(10.5, True, [{"path": "Log", "property": "localPosition", "keys": [
            {"time": 0, "value": [-4.5, 1.1, 0]}, {"time": 5.25, "value": [4.5, 1.1, 0]},
            {"time": 10.5, "value": [-4.5, 1.1, 0]}]}]),
        # The wall's own scene: its camera, its sound, the main camera back and the win.
        "glass_wall_break": clip(2.0, False, [], [
            {"time": 0.05, "function": "SwitchCamera", "arg": 0}, {"time": 0.3, "function": "PlaySound"},
            {"time": 1.6, "function": "SwitchCamera", "arg": 1}, {"time": 1.7, "function": "GameComplete"}]),
    }
    controllers = {
        "hurdle_swing": {"parameters": [{"name": "AttackSpeed", "type": "Float", "default": 0}],
                         "layers": [{"name": "Base", "entry": "Swing", "states": [
                             {"name": "Swing", "clip": "animations/clips/log_swing", "speedParameter": "AttackSpeed"}]}]},
        "glass_wall": {"parameters": [{"name": "Attack", "type": "Int"}],
                       "layers": [{"name": "Base", "entry": "Break", "states": [
                           {"name": "Break", "clip": "animations/clips/glass_wall_break"}]}]},
    }
    for name, value in clips.items():
        (ANIM / "clips" / (name + ".json")).write_text(json.dumps(value, indent=1) + "\n")
    for name, value in controllers.items():
        (ANIM / "controllers" / (name + ".json")).write_text(json.dumps(value, indent=1) + "\n")


LEVELS = {
    "HurdleLog": lambda: hurdle_log("HurdleLog", False),
    "HurdleSecondChance": lambda: hurdle_log("HurdleSecondChance", True),
    "HurdleGlassWall": glass_wall,
    "ShooterDodge": shooter_dodge,
    "ShooterDeflect": shooter_deflect,
    "PowerStone": power_stone,
}


def main():
    for name, make in LEVELS.items():
        (OUT / (name + ".json")).write_text(json.dumps(make(), indent=1) + "\n")
    animations()
    materials = ROOT / "data/materials"
    for name, colour in (("lane_green", [0.2, 0.8, 0.3, 0.55]), ("lane_red", [0.9, 0.15, 0.1, 0.6]),
                         ("stone", [0.55, 0.53, 0.5, 1.0])):
        transparent = ', "transparent": true' if colour[3] < 1 else ""
        (materials / (name + ".json")).write_text('{ "color": %s%s }\n' % (json.dumps(colour), transparent))


if __name__ == "__main__":
    main()
