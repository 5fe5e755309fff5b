#pragma once
// Applies a scene's "settings" (sky material, ambient light, sun) to the
// renderer's scene-wide look when the scene becomes active.
#include <nlohmann/json.hpp>

namespace game {

// Keys: "sky" ({"asset": "materials/..."}), "ambientLight" (colour), "sunDirection" ([x, y, z]),
// "sunColor" (colour). Throws DataError on a bad value.
void ApplySceneLook(const nlohmann::json& settings);
// Subscribes ApplySceneLook to every scene load (once per process).
void FollowSceneLooks();

}  // namespace game
