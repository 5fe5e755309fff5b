#include "app/EngineSetup.h"

#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/camera/CameraModule.h"
#include "platform/device/DeviceTypes.h"
#include "platform/ik/IKModule.h"
#include "platform/input/InputModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"

namespace game {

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
}

}  // namespace game
