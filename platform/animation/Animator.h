#pragma once
// The animation controller component: plays its controller asset's state
// machine on the bones below its object, driven by named parameters, and calls
// clip events on the components of its object. A disabled animator holds its
// pose and fires nothing.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorPlayback.h"
#include "platform/animation/ClipBinding.h"
#include "platform/animation/Pose.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Animator : public Behaviour {
public:
    float speed = 1.0f;  // scales every state; negative plays backwards, 0 freezes
    // Off: curves of the animator's own object are ignored. On: its position
    // curve moves the object by each frame's change, along the object's facing.
    bool applyRootMotion = false;

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Starts the entry states with default parameter values.
    void SetController(std::shared_ptr<AnimatorController> controller);

    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;  // also tells whether a trigger is set

    // Jumps to a state now (layer -1: the first layer that has it).
    void Play(const std::string& stateName);
    void Play(const std::string& stateName, int layer, float normalizedTime = 0.0f);

    int layerCount() const { return playback_.layerCount(); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Finds the bones again (after the hierarchy below changed).
    void Rebind() { bound_ = false; }
    // One frame: advance by `seconds` of game time, pose the bones, move the root, call events.
    void Evaluate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    // Animators that are enabled in the shown hierarchy, in enabling order.
    static const std::vector<Animator*>& Enabled();

private:
    int Find(const std::string& name, bool (*fits)(AnimatorParameterType), const char* use) const;
    bool ValidLayer(int layer, const char* use) const;
    void Bind();
    void ApplyPose();
    void SampleState(int layer, const StatePlay& play, float weight);
    void MoveRoot(const StatePlay& before);
    void FireEvents();

    std::shared_ptr<AnimatorController> controller_;
    AnimatorPlayback playback_;
    Pose pose_;
    std::vector<std::vector<ClipBinding>> bindings_;  // per layer, per state
    std::vector<int> rootCurves_;                     // base layer: per state, its own-object position curve
    std::vector<FiredEvent> fired_;
    bool bound_ = false;
};

}  // namespace platform
