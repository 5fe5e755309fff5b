/*
 * Turns a scene's settings block into the renderer's static look values and ties that step to
 * scene loading. The load handler finds the scene's data by handle and hands its settings to the
 * apply step, which resets the look and then overwrites what the settings name. Bad values travel
 * as DataError: the handler logs them, a direct caller must catch them.
 */
#include "app/SceneLook.h"

#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace game {
namespace {

platform::Color ReadColor(const nlohmann::json& v, const char* key) {
    if (v.is_string())
        if (auto c = platform::Color::FromHex(v.get<std::string>())) return *c;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha starts at 1, so [0.2, 0.4, 0.6] gives an opaque colour and a fourth number
        // replaces the 1.
        float f[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            // A non-number leaves the loop before the return, so it ends in the throw below, as an
            // unparsable hex string does.
            if (!v[i].is_number()) break;
            f[i] = v[i].get<float>();
            if (i + 1 == v.size()) return platform::Color(f[0], f[1], f[2], f[3]);
        }
    }
    throw platform::DataError("", "", std::string("settings.") + key, "expected a colour");
}

}  // namespace

void ApplySceneLook(const nlohmann::json& settings) {
    // Without the reset, a key this scene leaves out would keep the previous scene's value.
    platform::RenderSettings::Reset();
    for (auto& [key, v] : settings.items()) {
        if (key == "sky") {
            if (!v.is_object() || !v.contains("asset") || !v["asset"].is_string())
                throw platform::DataError("", "", "settings.sky", "expected {\"asset\": \"materials/...\"}");
            platform::RenderSettings::skybox = platform::Assets::Load<platform::Material>(v["asset"].get<std::string>());
        } else if (key == "ambientLight") {
            platform::RenderSettings::ambientLight = ReadColor(v, "ambientLight");
        } else if (key == "sunColor") {
            platform::RenderSettings::sunColor = ReadColor(v, "sunColor");
        } else if (key == "sunDirection") {
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
                throw platform::DataError("", "", "settings.sunDirection", "expected [x, y, z]");
            platform::RenderSettings::sunDirection =
                platform::Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>()).normalized();
        }
    }
}

void FollowSceneLooks() {
    static bool following = false;
    if (following) return;
    following = true;
    platform::SceneManager::sceneLoaded().Add([](platform::Scene scene) {
        const platform::SceneData* data = platform::Engine::Current().FindScene(scene.handle());
        // A scene without data returns before the reset, so the look stays as it was.
        if (!data) return;
        try {
            ApplySceneLook(data->settings);
        } catch (const platform::DataError& e) {
            platform::Log::Error("scene " + data->name + ": " + e.what());
        }
    });
}

}  // namespace game
