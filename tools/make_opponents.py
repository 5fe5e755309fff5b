#!/usr/bin/env python3
"""Writes the opponent fighters' templates (data/prefabs/opponents/*.json) and their
animation controller and clips (data/animations/controllers/opponent.json,
data/animations/clips/opp_*.json).

An opponent has the playable characters' skeleton (read from
data/prefabs/characters/hero.json, props left out) as its ragdoll, a root capsule and
body, the opponent controller, a `FighterControl`, a weapon under its right hand (a
trigger armed by the clips' `WeaponOnOff` events), a screen-top health bar when it has
a `HealthController`, and a child named after its look (its shadow), from which the
game reads its gender. Run it after changing a look or a move and commit the files.
"""
import copy
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
PROPS = {"powerGloveLeft", "powerGloveRight", "clawLeft", "clawRight", "knuckleLeft", "knuckleRight",
         "springLeft", "springRight", "bowPoint", "ballPoint", "arrowPoint", "quiverPoint", "itemHolder",
         "eyePoint", "skin1"}
# Which part of a look dresses each bone's mesh.
PART = {"pelvis": "legs", "spine": "top", "chest": "top", "lUpper": "top", "rUpper": "top", "head": "skin",
        "lFore": "skin", "rFore": "skin", "lHand": "skin", "rHand": "skin", "lThigh": "legs", "rThigh": "legs",
        "lCalf": "legs", "rCalf": "legs", "lFoot": "shoes", "rFoot": "shoes"}

LOOKS = {
    "thug": dict(name="Thug", look="Thug", top="opp_red", legs="trousers", skin="skin_tan", shoes="shoe",
                 hair="hair", gloves="glove_black", health=None, weapon="fist", damage=100, portrait="thug"),
    "brute": dict(name="Brute", look="Brute", top="tank_top", legs="opp_grey", skin="skin", shoes="sneaker",
                  hair="hair_red", gloves="opp_red", weapon="fist", damage=100, portrait="brute",
                  health=dict(Health=100, moves=[1, 2, 3, 4], speeds=[1.0, 1.0, 1.1, 1.2], forces=[60, 60, 60, 60])),
    "granny": dict(name="Granny", look="Granny", top="opp_purple", legs="opp_grey", skin="skin", shoes="shoe",
                   hair="opp_white", gloves=None, health=None, weapon="bat", damage=-1, portrait="granny"),
    "suit_lady": dict(name="Suit Lady", look="Suit lady", top="opp_grey", legs="opp_grey", skin="skin_tan",
                      shoes="shoe", hair="hair_blond", gloves=None, weapon="fist", damage=100, portrait="suit_lady",
                      continueOnDeath=True,
                      health=dict(Health=50, moves=[1, 2], speeds=[1.0, 1.0], forces=[60, 60])),
}


def asset(path):
    return {"asset": path}


def skeleton(look):
    hero = json.loads((DATA / "prefabs/characters/hero.json").read_text())
    pelvis = copy.deepcopy(next(c for c in hero["children"] if c.get("id") == "pelvis"))

    def dress(node):
        node["children"] = [c for c in node.get("children", []) if c.get("id") not in PROPS]
        if "layer" in node:
            node["layer"] = 0
        for child in node["children"]:
            bone = node.get("id")
            for comp in child.get("components", []):
                if comp["type"] != "MeshRenderer":
                    continue
                cid = child.get("id", "")
                if cid == "skin0":
                    comp["material"] = asset("materials/" + look["hair"])
                elif cid.startswith("glove"):
                    if look["gloves"]:
                        comp["material"] = asset("materials/" + look["gloves"])
                    else:
                        child["active"] = False
                elif child.get("name") == "Mesh" and bone in PART:
                    comp["material"] = asset("materials/" + look[PART[bone]])
            dress(child)
    dress(pelvis)
    return pelvis


def find(node, ident):
    if node.get("id") == ident:
        return node
    for child in node.get("children", []):
        found = find(child, ident)
        if found:
            return found
    return None


def weapon(look):
    fighter_weapon = {"type": "FighterWeapon", "damage": look["damage"], "failReason": "Knocked out by " + look["name"]}
    node = {"id": "weapon", "name": "Weapon", "transform": {"position": [0, -0.05, 0]},
            "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.2, "enabled": False},
                           fighter_weapon]}
    if look["weapon"] == "bat":
        fighter_weapon["force"] = -2
        fighter_weapon["getUpPoint"] = [{"ref": "getUp"}]
        node["transform"] = {"position": [0, -0.3, 0]}
        node["components"][0]["radius"] = 0.25
        node["children"] = [{"name": "Bat", "transform": {"position": [0, 0.15, 0], "scale": [0.07, 0.35, 0.07]},
                             "components": [{"type": "MeshRenderer", "mesh": "cylinder",
                                             "material": asset("materials/bat_wood")}]}]
    return node


def health_bar():
    return {"id": "healthBar", "name": "HealthBar", "rectTransform": {},
            "components": [{"type": "Canvas", "sortingOrder": 0},
                           {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
            "children": [{"name": "Frame", "rectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                             "sizeDelta": [560, 46], "anchoredPosition": [-60, -400]},
                          "components": [{"type": "Image", "color": [0, 0, 0, 0.6], "raycastTarget": False}],
                          "children": [{"id": "healthFill", "name": "Fill",
                                        "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                          "sizeDelta": [-10, -10]},
                                        "components": [{"type": "Image", "color": "#E63946", "raycastTarget": False,
                                                        "imageType": "Filled", "fillMethod": "Horizontal",
                                                        "fillAmount": 1}]}]}]}


def template(key, look):
    pelvis = skeleton(look)
    find(pelvis, "rHand")["children"].append(weapon(look))
    find(pelvis, "chest")["children"].append({"id": "hitPoint", "name": "HitPoint",
                                              "transform": {"position": [0, 0.05, 0.22]}})
    find(pelvis, "pelvis")["children"].append({"id": "kickPoint", "name": "KickPoint",
                                               "transform": {"position": [0, -0.1, 0.25]}})
    fighter = {"type": "FighterControl", "playerRoot": {"ref": "pelvis"}, "playerBone": {"ref": "pelvis/Rigidbody"},
               "Weapon": {"ref": "weapon"}, "deathClip": asset("sounds/ko_male1"),
               "deathClipMale": [asset("sounds/ko_male1"), asset("sounds/ko_male2")],
               "deathClipFemale": [asset("sounds/ko_female1"), asset("sounds/ko_female2")],
               "actionIks": ["rightHand"], "cameraPosition": 0, "timeToSwitchCameraPosition": 0.5,
               "FighterSprite": asset("sprites/ui/portrait_" + look["portrait"]), "FighterName": look["name"]}
    if look.get("continueOnDeath"):
        fighter["continueOnDeath"] = True
    components = [{"type": "Rigidbody", "mass": 80, "constraints": "FreezeRotation"},
                  {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
                  {"type": "Animator", "controller": asset(
                      "animations/controllers/opponent" + ("_bat" if look["weapon"] == "bat" else ""))},
                  {"type": "AudioSource", "playOnAwake": False}, fighter]
    children = [pelvis, {"name": look["look"], "transform": {"position": [0, 0.01, 0], "scale": [0.8, 0.01, 0.8]},
                         "components": [{"type": "MeshRenderer", "mesh": "cylinder",
                                         "material": asset("materials/shadow")}]}]
    if look["weapon"] == "bat":
        children.append({"id": "getUp", "name": "GetUpPoint", "transform": {"position": [0, 0, 2.0]}})
    if look["health"]:
        h = look["health"]
        components.append({"type": "HealthController", "Health": h["Health"], "standAgainTime": 1.0,
                           "movesIndexes": h["moves"], "movesSpeeds": h["speeds"], "forces": h["forces"],
                           "moveSounds": [asset("sounds/whoosh")] * len(h["moves"]),
                           "HealthBar": {"ref": "healthBar"}, "HealthFill": {"ref": "healthFill/Image"}})
        children.append(health_bar())
    return {"id": key, "name": look["name"], "components": components, "children": children}


# ---- clips ----
ARM = "Pelvis/Spine/Chest/RightUpperArm"
FORE = ARM + "/RightForearm"
LARM = "Pelvis/Spine/Chest/LeftUpperArm"
LFORE = LARM + "/LeftForearm"
THIGH = "Pelvis/RightThigh"
CALF = THIGH + "/RightCalf"


def curve(path, keys, prop="localRotation"):
    return {"path": path, "property": prop, "interpolation": "smooth",
            "keys": [{"time": t, "value": v} for t, v in keys]}


GUARD = [curve(ARM, [(0, [-40, 0, -10])]), curve(FORE, [(0, [-100, 0, 0])]),
         curve(LARM, [(0, [-40, 0, 10])]), curve(LFORE, [(0, [-100, 0, 0])])]


def strike(limb, strike_at, length=3.8):
    """A move that loops: a long wind-up, the blow at `strike_at`, a hold and the way back."""
    hit, hold = strike_at, strike_at + 0.3
    lunge = curve("Pelvis", [(0, [0, 1.0, 0]), (hit - 0.25, [0, 1.0, -0.1]), (hit, [0, 1.0, 0.35]),
                             (hold, [0, 1.0, 0.35]), (length, [0, 1.0, 0])], "localPosition")
    if limb == "kick":
        curves = [curve(THIGH, [(0, [0, 0, 0]), (hit - 0.25, [30, 0, 0]), (hit, [-95, 0, 0]), (hold, [-95, 0, 0]),
                                (length, [0, 0, 0])]),
                  curve(CALF, [(0, [0, 0, 0]), (hit - 0.25, [60, 0, 0]), (hit, [0, 0, 0]), (length, [0, 0, 0])])]
        curves += GUARD[2:]
    elif limb == "bat":
        curves = [curve(ARM, [(0, [-40, 0, -10]), (hit - 0.3, [-150, 0, -20]), (hit, [-80, 0, 0]),
                              (hold, [-60, 0, 0]), (length, [-40, 0, -10])]),
                  curve(FORE, [(0, [-60, 0, 0]), (hit - 0.3, [-40, 0, 0]), (hit, [0, 0, 0]), (length, [-60, 0, 0])])]
    else:
        curves = [curve(ARM, [(0, [-40, 0, -10]), (hit - 0.25, [20, 0, -10]), (hit, [-90, 0, 0]),
                              (hold, [-90, 0, 0]), (length, [-40, 0, -10])]),
                  curve(FORE, [(0, [-100, 0, 0]), (hit - 0.25, [-120, 0, 0]), (hit, [0, 0, 0]),
                               (hold, [0, 0, 0]), (length, [-100, 0, 0])])]
        curves += GUARD[2:]
    return {"length": length, "loop": True, "curves": [lunge] + curves,
            "events": [{"time": hit - 0.15, "function": "WeaponOnOff", "arg": 1},
                       {"time": hold + 0.1, "function": "WeaponOnOff", "arg": 0}]}


CLIPS = {
    "opp_guard": {"length": 1.0, "loop": True, "curves": GUARD + [
        curve("Pelvis", [(0, [0, 1.0, 0]), (0.5, [0, 0.97, 0]), (1.0, [0, 1.0, 0])], "localPosition")]},
    "opp_punch": strike("punch", 2.2, 3.0),
    "opp_kick": strike("kick", 2.2, 3.0),
    "opp_bat": strike("bat", 2.2, 3.0),
    "opp_hit": {"length": 0.6, "loop": False, "curves": [
        curve("Pelvis/Spine/Chest", [(0, [0, 0, 0]), (0.15, [-25, 0, 0]), (0.6, [0, 0, 0])]),
        curve("Pelvis/Spine/Chest/Head", [(0, [0, 0, 0]), (0.12, [-30, 0, 0]), (0.6, [0, 0, 0])])] + GUARD,
        "events": [{"time": 0, "function": "WeaponOnOff", "arg": 0}]},
}


def controller(first_move):
    """"Attack" picks the move (0 a one-hit opponent's, 1-4 the moves of an opponent with health)
    while "AttackSpeed" is above 0; "TakeDamage" equal to the exchange (the move's number - 1)
    plays the hit reaction and holds the guard until the next move."""
    moves = {0: first_move, 1: "opp_punch", 2: "opp_kick", 3: "opp_punch", 4: "opp_kick"}
    states = [{"name": "Guard", "clip": "animations/clips/opp_guard"},
              {"name": "TakeHit", "clip": "animations/clips/opp_hit",
               "transitions": [{"to": "Guard", "exitTime": 1.0, "duration": 0.2}]}]
    any_state = []
    for move, clip in moves.items():
        name = "Move%d" % move
        states.append({"name": name, "clip": "animations/clips/" + clip, "speedParameter": "AttackSpeed",
                       "transitions": [{"to": "TakeHit", "duration": 0.05, "conditions": [
                           {"parameter": "TakeDamage", "mode": "Equals", "threshold": max(move - 1, 0)}]}]})
        any_state.append({"to": name, "duration": 0.15, "conditions": [
            {"parameter": "Attack", "mode": "Equals", "threshold": move},
            {"parameter": "AttackSpeed", "mode": "Greater", "threshold": 0.01},
            {"parameter": "TakeDamage", "mode": "NotEqual", "threshold": max(move - 1, 0)}]})
    return {"parameters": [{"name": "Attack", "type": "Int"}, {"name": "AttackSpeed", "type": "Float", "default": 0},
                           {"name": "TakeDamage", "type": "Int", "default": -1}],
            "layers": [{"name": "Base", "entry": "Guard", "states": states, "anyState": any_state}]}


def write(path, value):
    path.write_text(json.dumps(value, indent=1) + "\n")


def main():
    for name, clip in CLIPS.items():
        write(DATA / "animations/clips" / (name + ".json"), clip)
    write(DATA / "animations/controllers/opponent.json", controller("opp_punch"))
    write(DATA / "animations/controllers/opponent_bat.json", controller("opp_bat"))
    (DATA / "prefabs/opponents").mkdir(exist_ok=True)
    for key, look in LOOKS.items():
        write(DATA / "prefabs/opponents" / (key + ".json"), template(key, look))


if __name__ == "__main__":
    main()
