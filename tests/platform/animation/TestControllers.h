/*
 * Builds two clips and a controller from JSON literals for animation tests to share.
 * CharacterController parses the controller text and hands the reader the lookup from TestClips,
 * which turns the clip paths named by the states into parsed clips. The paths in the controller
 * text must therefore match the keys of that lookup's map. Each call parses again, so callers
 * share no state.
 */
#pragma once
// Small clips and a controller shaped like a character's: a looping idle and run,
// an action clip scrubbed by "ActionSpeed", a hit reaction from any state.
#include "platform/animation/AnimationJson.h"

#include <map>
#include <memory>
#include <string>

namespace platform::testing {

inline nlohmann::json ActionClipJson() {
    // The first and last events and the last key sit exactly on the clip's ends, 0 and 2.0, so a
    // change of length means moving them too.
    return nlohmann::json::parse(R"({
      "length": 2.0,
      "curves": [{"path": "Hips/Hand", "property": "localPosition",
                  "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [2, 0, 0]}]}],
      "events": [{"time": 0, "function": "Begin"}, {"time": 0.5, "function": "Grab", "arg": 1},
                 {"time": 1.0, "function": "Freeze", "arg": 0}, {"time": 2.0, "function": "End"}]
    })");
}

inline nlohmann::json CycleClipJson() {
    // The steps lie half a loop apart, across the wrap as well: 0.75 to 1.25.
    return nlohmann::json::parse(R"({
      "length": 1.0, "loop": true,
      "events": [{"time": 0.25, "function": "StepL"}, {"time": 0.75, "function": "StepR"}]
    })");
}

inline nlohmann::json CharacterControllerJson() {
    // States, clips and parameters are tied by name, so a rename has to be made in each place.
    // Run, Meta and Hit list no transitions, so just the anyState entries lead out of them.
    return nlohmann::json::parse(R"({
      "parameters": [
        {"name": "Action", "type": "Int"},
        {"name": "ActionSpeed", "type": "Float", "default": 1},
        {"name": "StartRunning", "type": "Trigger"},
        {"name": "IsMetaGame", "type": "Bool"}
      ],
      "layers": [{
        "name": "Base", "entry": "Idle",
        "states": [
          {"name": "Idle", "clip": "clips/cycle",
           "transitions": [{"to": "Run", "conditions": [{"parameter": "StartRunning"}]},
                           {"to": "Meta", "conditions": [{"parameter": "IsMetaGame", "mode": "If"}]}]},
          {"name": "Run", "clip": "clips/cycle", "speedParameter": "ActionSpeed"},
          {"name": "Meta"},
          {"name": "Action1", "clip": "clips/action", "speedParameter": "ActionSpeed",
           "transitions": [{"to": "Run", "exitTime": 1.0, "duration": 0.25}]},
          {"name": "Hit", "clip": "clips/action"}
        ],
        "anyState": [
          {"to": "Action1", "duration": 0.1, "conditions": [{"parameter": "Action", "mode": "Equals", "threshold": 1}]},
          {"to": "Hit", "conditions": [{"parameter": "Action", "mode": "Equals", "threshold": -2}]}
        ]
      }]
    })");
}

// Clips by path, read once from the JSON above.
inline AnimationJson::ClipSource TestClips() {
    // Held by a shared_ptr because the returned function outlives this call; its copies share one
    // map.
    auto clips = std::make_shared<std::map<std::string, std::shared_ptr<const AnimationClip>>>();
    (*clips)["clips/action"] = std::make_shared<AnimationClip>(AnimationJson::ReadClip(ActionClipJson(), "clips/action"));
    (*clips)["clips/cycle"] = std::make_shared<AnimationClip>(AnimationJson::ReadClip(CycleClipJson(), "clips/cycle"));
    return [clips](const std::string& path) -> std::shared_ptr<const AnimationClip> {
        // find, unlike operator[], leaves the map unchanged for an unknown path, which yields
        // null.
        auto it = clips->find(path);
        return it == clips->end() ? nullptr : it->second;
    };
}

inline std::shared_ptr<const AnimatorController> CharacterController() {
    return std::make_shared<AnimatorController>(
        AnimationJson::ReadController(CharacterControllerJson(), "controllers/character", TestClips()));
}

}  // namespace platform::testing
