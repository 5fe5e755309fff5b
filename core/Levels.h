#pragma once
// One entry of a level catalogue: the level's object template (or, without one,
// the scene it is played in), its title for meta levels, and its sky.
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace game {

struct Levels {
    std::string LevelName;
    // Empty: the level is a scene of its own (SceneName).
    platform::Ref<platform::GameObject> Prefeb;
    std::string SceneName;
    float volume = 1.0f;
    std::shared_ptr<platform::AudioClip> bgMusic;
    std::shared_ptr<platform::Material> sky;
};

}  // namespace game
