/*
 * Puts animation into the engine's frame and its data system. One call adds a hook that steps the
 * enabled animators and then the legacy clip players; the other registers the asset loaders and
 * the component types with the fields and methods reachable by name. The controller loader fetches
 * the clips its states name through the asset system, so loading a controller can run the clip
 * loader inside it.
 */
#include "platform/animation/AnimationModule.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationJson.h"
#include "platform/animation/Animator.h"
#include "platform/animation/CameraShake.h"
#include "platform/animation/FollowTarget.h"
#include "platform/animation/SpinAndBob.h"
#include "platform/core/Time.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {
namespace {

// Runs `step` on every component enabled at the start of the pass that is still
// enabled when its turn comes (steps may switch others on or off).
template <class T, class Step>
void ForEachEnabled(const std::vector<T*>& enabled, std::vector<T*>& scratch, Step step) {
    // Walks a copy because a step can enable or disable components, which adds to or erases from
    // the live list and would break a loop over it. Assigning into the caller's vector reuses its
    // memory from frame to frame.
    scratch.assign(enabled.begin(), enabled.end());
    for (T* c : scratch)
        if (!c->destroyed() && c->isActiveAndEnabled()) step(*c);
}

void Animate() {
    // Static so that their capacity survives between frames; a nested call of this function would
    // overwrite the copy being walked.
    static std::vector<Animator*> animators;
    static std::vector<Animation*> players;
    float dt = Time::deltaTime;
    ForEachEnabled(Animator::Enabled(), animators, [dt](Animator& a) { a.Evaluate(dt); });
    // This list is read only after the animators have run, so it already reflects players that
    // their events switched on or off.
    ForEachEnabled(Animation::Enabled(), players, [dt](Animation& a) { a.Evaluate(dt); });
}

const nlohmann::json& Document(const nlohmann::json& doc, const std::string& path, const char* what) {
    // A null document stands for an asset that was not found: loading animations/clips/run then
    // reports animations/clips/run.json with "no such clip".
    if (doc.is_null()) throw DataError(path + ".json", "", "", std::string("no such ") + what);
    return doc;
}

void RegisterLoaders() {
    Assets::RegisterLoader<AnimationClip>([](const nlohmann::json& doc, const std::string& path) {
        return std::make_shared<AnimationClip>(AnimationJson::ReadClip(Document(doc, path, "clip"), path + ".json"));
    });
    Assets::RegisterLoader<AnimatorController>([](const nlohmann::json& doc, const std::string& path) {
        auto clips = [](const std::string& clipPath) -> std::shared_ptr<const AnimationClip> {
            return Assets::Load<AnimationClip>(clipPath);
        };
        return std::make_shared<AnimatorController>(
            AnimationJson::ReadController(Document(doc, path, "controller"), path + ".json", clips));
    });
}

}  // namespace

void InstallAnimation(Engine& engine) { engine.AddPhaseHook(Phase::Animate, 100, Animate); }

void RegisterAnimationTypes(TypeRegistry& registry) {
    RegisterLoaders();
    using ControllerPtr = std::shared_ptr<AnimatorController>;
    // Both property names go through SetController, so assigning either one restarts the state
    // machine. The cast picks the Play overload that takes just a name.
    registry.Type<Animator>("Animator")
        .Property<ControllerPtr>("runtimeAnimatorController", &Animator::controller, &Animator::SetController)
        .Property<ControllerPtr>("controller", &Animator::controller, &Animator::SetController)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Method<std::string>("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Method<std::string>("SetTrigger", &Animator::SetTrigger)
        .Method<std::string>("ResetTrigger", &Animator::ResetTrigger);
    // Play is registered twice, once without arguments and once with a clip name; the casts tell
    // the overloads apart.
    registry.Type<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("speed", &Animation::speed)
        .Method("Play", static_cast<bool (Animation::*)()>(&Animation::Play))
        .Method<std::string>("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
        .Method("Stop", &Animation::Stop);
    registry.Type<CameraShake>("CameraShake")
        .Field("duration", &CameraShake::duration)
        .Field("strength", &CameraShake::strength)
        .Field("frequency", &CameraShake::frequency)
        .Method("Shake", &CameraShake::Shake);
    registry.Type<SpinAndBob>("SpinAndBob")
        .Field("spinSpeed", &SpinAndBob::spinSpeed)
        .Field("bobHeight", &SpinAndBob::bobHeight)
        .Field("bobSpeed", &SpinAndBob::bobSpeed);
    registry.Type<FollowTarget>("FollowTarget")
        .Field("target", &FollowTarget::target)
        .Field("offset", &FollowTarget::offset)
        .Field("followRotation", &FollowTarget::followRotation)
        .Field("smoothTime", &FollowTarget::smoothTime);
}

}  // namespace platform
