#pragma once
// The state machine of one animator: per layer the current state and where it
// stands, the transition in progress, and the parameter values. Advancing it
// moves every playhead, reports the clip events crossed and takes transitions.
// Pure logic: the Animator component turns the result into bone poses and calls.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorParameters.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// One clip event crossed during an Advance.
struct FiredEvent {
    const AnimationClip* clip = nullptr;
    int index = 0;
    int layer = 0;
};

struct StatePlay {
    int state = -1;
    Playhead head;
};

struct LayerPlay {
    StatePlay current;
    StatePlay next;  // the destination while a transition blends
    bool inTransition = false;
    float blendElapsed = 0.0f;
    float blendDuration = 0.0f;
    float weight = 1.0f;

    // How far the transition has blended, 0..1 (0 when none runs).
    float blend() const;
};

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0.0f;  // passes through the state; looping states count on past 1
    float length = 0.0f;          // seconds of one pass
    float speed = 0.0f;           // the state's speed with its multiplier parameter
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class AnimatorPlayback {
public:
    // Starts every layer in its entry state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    AnimatorParameters& parameters() { return parameters_; }
    const AnimatorParameters& parameters() const { return parameters_; }

    int layerCount() const { return int(layers_.size()); }
    const LayerPlay& layer(int i) const { return layers_[i]; }
    float GetLayerWeight(int i) const { return layers_[i].weight; }
    void SetLayerWeight(int i, float weight) { layers_[i].weight = weight; }

    // Jumps to a state at once (layer -1: the first layer that has it). False when no such state.
    bool Play(std::string_view stateName, int layer, float normalizedTime);

    // Advances by `seconds` of animator time (frame time times the animator's speed;
    // negative plays backwards). Events crossed are appended to `fired`.
    void Advance(float seconds, std::vector<FiredEvent>& fired);

    AnimatorStateInfo CurrentStateInfo(int layer) const;
    AnimatorStateInfo NextStateInfo(int layer) const;
    bool IsInTransition(int layer) const { return layers_[layer].inTransition; }
    float StateSpeed(const AnimatorState& state) const;

private:
    const AnimatorState& StateOf(int layer, const StatePlay& play) const;
    void AdvanceState(int layer, StatePlay& play, float seconds, std::vector<FiredEvent>& fired);
    const AnimatorTransition* FindTransition(int layer, const Playhead& before) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& state, const Playhead& before,
                         const Playhead& after) const;
    void StartTransition(LayerPlay& layer, const AnimatorLayer& data, const AnimatorTransition& t);
    AnimatorStateInfo InfoOf(int layer, const StatePlay& play) const;

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorParameters parameters_;
    std::vector<LayerPlay> layers_;
};

}  // namespace platform
