#!/usr/bin/env python3
"""Writes the fight levels (data/prefabs/levels/Fight1-4.json).

A fight level is a ring: the character walks in from the start point until it enters
the first exchange's start trigger, where its action begins and the opponent (the
tasks' end trigger, a template of data/prefabs/opponents) strikes. Each later exchange
of an opponent with health is a task of its own whose start trigger has no volume: the
fighter starts it (`StartActionExternally`) after a surviving hit. Fight punches and
kicks ("Action" 5 and 6) hold the character's fight stance between exchanges; the
ordinary punch and kick (1 and 2) send it running on, to later tasks or the finish.
Run it after changing a level and commit the files.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data/prefabs/levels"
RING_START = 2.5   # where the first exchange starts
OPPONENT_AT = 3.2  # the opponent's root
HIT = {"rightHand": "Pelvis/Spine/Chest/HitPoint", "rightLeg": "Pelvis/KickPoint"}
ACTION = {("rightHand", True): 5, ("rightLeg", True): 6, ("rightHand", False): 1, ("rightLeg", False): 2}


def ground():
    """The ground and track of the chapter's levels (taken from Level5) with the arena's sections
    in place of its scenery, and the ring."""
    chapter = json.loads((OUT / "Level5.json").read_text())
    kept = [c for c in chapter["children"] if c.get("name") in ("Ground", "Track", "Scenery")]
    for scenery in (c for c in kept if c.get("name") == "Scenery"):
        for section in scenery.get("children", []):
            if section.get("prefab", "").startswith("levels/scenery/"):
                section["prefab"] = "levels/scenery/Gym"
    return kept + [{"name": "Ring", "transform": {"position": [0, 0.01, OPPONENT_AT - 0.6], "scale": [0.5, 1, 0.5]},
             "components": [{"type": "MeshRenderer", "mesh": "plane", "material": {"asset": "materials/track"}}]}]


def exchange(index, limb, stance, volume):
    trigger = {"type": "ActionIKTrigger", "animStartIndex": ACTION[(limb, stance)], "actionIks": [limb],
               "endTarget": [{"ref": "opponent", "child": HIT[limb]}], "ikWeight": 1, "cameraPosition": 1,
               "timeToSwitchCameraPosition": 0.5, "fovTarget": 50}
    node = {"id": "exchange%d" % index, "name": "Exchange%d" % index, "active": False,
            "transform": {"position": [0, 1, RING_START]}, "components": [trigger]}
    if volume:
        node["components"].insert(0, {"type": "BoxCollider", "size": [3, 2, 0.5], "isTrigger": True})
    return node


def task(name, enter, end):
    return {"taskName": name, "tutorialIndex": 0, "missionPrompt": "",
            "actionEnterTriggers": [{"ref": enter}], "actionEndTriggers": [{"ref": end}]}


def bag_punch(at):
    """An ordinary task after the fight: punch the bag on the way to the finish."""
    start = {"id": "bagStart", "name": "BagStart", "active": False, "transform": {"position": [0, 1, at]},
             "components": [{"type": "BoxCollider", "size": [3, 2, 0.5], "isTrigger": True},
                            {"type": "ActionIKTrigger", "animStartIndex": 1, "actionIks": ["rightHand"],
                             "endTarget": [{"ref": "bagMarker"}], "ikWeight": 1, "cameraPosition": 1,
                             "timeToSwitchCameraPosition": 0.5, "fovTarget": 50}]}
    goal = {"id": "bagGoal", "name": "BagGoal", "active": False,
            "transform": {"position": [0.38, 1.52, at + 0.23], "scale": [0.3, 0.3, 0.3]},
            "components": [{"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": True},
                           {"type": "MeshRenderer", "model": {"asset": "models/bag"}},
                           {"type": "ActionIKTrigger", "actionIks": ["rightHand"], "animEndIndex": 1,
                            "triggersRequiredToPerformAction": 1, "timeToSetNextTask": 1,
                            "timeToSwitchCameraPosition": 0.5, "cameraPosition": 0, "midTrigger": True}],
            "children": [{"id": "bagMarker", "name": "Marker"}]}
    return [start, goal]


def finish(at):
    return {"id": "finish", "name": "FinishLine", "transform": {"position": [0, 1.5, at], "scale": [3, 3, 0.3]},
            "components": [{"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": True},
                           {"type": "MeshRenderer", "model": {"asset": "models/arch"}},
                           {"type": "ActionIKTrigger", "isFinishLine": True, "Paricles": {"ref": "finishConfetti"},
                            "animFinishIndex": 10}],
            "children": [{"id": "finishConfetti", "prefab": "effects/Confetti", "active": False,
                          "transform": {"position": [0, -0.45, 8.3], "scale": [0.3333, 0.3333, 3.3333]}}]}


def level(name, reward, opponent, exchanges, after=None, finish_at=None):
    """`exchanges`: (limb, stance) per exchange; `after`: a task past the fight."""
    first_limb = exchanges[0][0]
    children = ground() + [{"id": "start", "name": "StartPoint", "transform": {"position": [0, 0, 0]}},
                             {"prefab": "opponents/" + opponent, "id": "opponent",
                              "transform": {"position": [0, 0, OPPONENT_AT], "rotation": [0, 180, 0]},
                              "components": [{"type": "FighterControl", "actionIks": [first_limb]}]}]
    tasks = []
    for i, (limb, stance) in enumerate(exchanges):
        children.append(exchange(i, limb, stance, i == 0))
        tasks.append(task("exchange %d" % (i + 1), "exchange%d" % i, "opponent"))
    if after:
        children += bag_punch(after)
        tasks.append(task("punch the bag", "bagStart", "bagGoal"))
    manager = {"type": "LevelManager", "playerPosition": {"ref": "start"}, "levelReward": reward, "vsLevel": True,
               "levelTasks": tasks}
    if finish_at:
        children.append(finish(finish_at))
        manager["FinishLine"] = {"ref": "finish"}
    return {"id": "level", "name": name, "components": [manager], "children": children}


LEVELS = {
    # A one-hit opponent: the punch knocks him out and the character runs on to the finish.
    "Fight1": level("Fight1", 300, "thug", [("rightHand", False)], finish_at=12),
    # 100 health over four exchanges of punches and kicks; the fourth hit wins the level.
    "Fight2": level("Fight2", 400, "brute", [("rightHand", True), ("rightLeg", True), ("rightHand", True),
                                             ("rightLeg", True)]),
    # The bat sends a slow character to the get-up point and the exchange starts again.
    "Fight3": level("Fight3", 400, "granny", [("rightHand", False)], finish_at=12),
    # She falls on the second hit and the level goes on: a bag to punch, then the finish.
    "Fight4": level("Fight4", 450, "suit_lady", [("rightHand", True), ("rightLeg", False)], after=9, finish_at=16),
}


def main():
    for name, value in LEVELS.items():
        (OUT / (name + ".json")).write_text(json.dumps(value, indent=1) + "\n")


if __name__ == "__main__":
    main()
