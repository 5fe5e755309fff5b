/*
 * Connects the game's code to the platform in four separate calls. Component types go into the
 * shared registry, reward actions into their own table, and the module hooks into the one engine
 * that is passed in. Types and rewards are set up for the whole process, while the modules are
 * installed engine by engine. The listing of codes without an action shows the state at the moment
 * of the call, so it is meaningful only after the rewards are registered.
 */
#include "app/EngineSetup.h"

#include "app/AppTypes.h"
#include "basketball/BasketballRegistration.h"
#include "combat/CombatRegistration.h"
#include "hurdles/HurdlesRegistration.h"
#include "hurdles/PowerRewards.h"
#include "meta/MetaRegistration.h"
#include "metascene/MetaSceneRegistration.h"
#include "minigames/MiniGameRegistration.h"
#include "world/WorldRegistration.h"
#include "app/SceneLook.h"
#include "character/CharacterTypes.h"
#include "core/LevelPlayRewards.h"
#include "core/LevelPlayTypes.h"
#include "economy/EconomyRegistration.h"
#include "app/MenuLevelHost.h"
#include "services/RewardActions.h"
#include "services/ServiceTypes.h"
#include "shell/ShellTypes.h"

#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/camera/CameraModule.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceTypes.h"
#include "platform/ik/IKModule.h"
#include "platform/input/InputModule.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"

#include <string>

namespace game {
namespace {

// Particles collide with whatever the physics ray between two of their positions hits.
platform::GameObject* ParticleHit(const platform::Vector3& from, const platform::Vector3& to) {
    // From (0, 0, 0) to (0, 3, 4) the length is 5, the ray's direction (0, 0.6, 0.8) and its reach
    // 5, so nothing beyond the particle's second position counts as hit.
    platform::Vector3 delta = to - from;
    float length = delta.magnitude();
    platform::RaycastHit hit;
    // The length test comes first: a particle that has not moved would otherwise divide by zero.
    if (length <= 0.0f || !platform::Physics::Raycast(from, delta / length, hit, length)) return nullptr;
    return hit.collider ? &hit.collider->gameObject() : nullptr;
}

}  // namespace

// Platform types go in before the game's own. The call also installs the menu host, so whoever
// registers the types has the menu screens' questions answered as well.
void RegisterAllTypes() {
    auto& registry = platform::Registry();
    platform::RegisterSceneTypes(registry);
    platform::RegisterAudioTypes(registry);
    platform::RegisterDeviceTypes(registry);
    platform::RegisterPhysicsTypes(registry);
    platform::RegisterAnimationTypes(registry);
    platform::RegisterIKTypes(registry);
    platform::RegisterTweenTypes(registry);
    platform::RegisterInputTypes(registry);
    platform::RegisterCameraTypes(registry);
    platform::RegisterUITypes(registry);
    platform::RegisterRenderTypes(registry);
    RegisterShellTypes(registry);
    RegisterServiceTypes(registry);
    RegisterEconomy(registry);
    RegisterCharacterTypes(registry);
    RegisterLevelPlayTypes(registry);
    RegisterCombat(registry);
    RegisterHurdles(registry);
    RegisterMiniGames(registry);
    RegisterMeta(registry);
    RegisterWorld(registry);
    RegisterBasketball(registry);
    RegisterMetaScene(registry);
    RegisterAppTypes(registry);
    UseLevelMenuHost();
}

void RegisterAllRewards() {
    // The initialiser of a function-local static runs on the first call only, and other threads
    // wait for it to finish. Should it throw, the next call runs it again.
    static const bool registered = [] {
        RegisterLevelPlayRewards();
        RegisterEconomyRewards();
        RegisterPowerRewards();
        return true;
    }();
    (void)registered;
}

void ListCodesWithoutAction() {
    std::string list;
    // The separator goes in front of each code but the first, so the line has no trailing comma.
    for (RewardCode code : RewardActions::Missing()) list += (list.empty() ? "" : ", ") + RewardCodeText(code);
    if (!list.empty()) platform::Log::Dev("reward codes without an action: " + list);
}

void InstallModules(platform::Engine& engine) {
    platform::InstallPhysics(engine);  // first: it starts a fresh physics world
    platform::SceneManager::Install(engine);
    platform::InstallAudio(engine);
    platform::InstallServices(engine);
    platform::InstallAnimation(engine);
    platform::InstallIK(engine);
    platform::InstallTweens(engine);
    platform::InstallInput(engine);
    platform::InstallUI(engine);
    platform::InstallRender(engine);
    // The particle system gets its collision test as a plain function, and ParticleHit answers it
    // from the physics world.
    platform::ParticleSystem::SetCollisionQuery(ParticleHit);
    FollowSceneLooks();
}

}  // namespace game
