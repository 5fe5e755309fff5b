/*
 * Runs a controller's state machine on an object's bones. Setters and getters resolve a parameter
 * name to an index into the playback, which holds the live values and playheads. Evaluate does the
 * frame's work: bind if needed, advance the playback, blend the layers into the pose, move the
 * root, then call the events collected on the way. Bindings and root curves are indexed by state
 * like the controller, so a new controller or a changed hierarchy needs a new Bind before
 * sampling.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationEvents.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace platform {
namespace {

std::vector<Animator*>& EnabledList() {
    static std::vector<Animator*> list;
    return list;
}

bool IsFloat(AnimatorParameterType t) { return t == AnimatorParameterType::Float; }
bool IsInt(AnimatorParameterType t) { return t == AnimatorParameterType::Int; }
bool IsBool(AnimatorParameterType t) { return t == AnimatorParameterType::Bool; }
bool IsTrigger(AnimatorParameterType t) { return t == AnimatorParameterType::Trigger; }
bool IsFlag(AnimatorParameterType t) { return IsBool(t) || IsTrigger(t); }

// Own-object position curve value at an unbounded playhead: each full pass of a
// looping clip adds the pass's whole displacement.
Vector3 RootPosition(const AnimationClip& clip, const ClipCurve& curve, double time, bool loop) {
    int hint = 0;
    // Without looping the playhead is held inside the clip. An empty clip also goes this way,
    // which keeps the division below from dividing by zero.
    if (!loop || clip.length <= 0.0f)
        return curve.SampleVector(float(std::clamp(time, 0.0, double(clip.length))), hint);
    // For a 2 s clip at 5 s: two full passes, local time 1 s, so the result is the value at 1 s
    // plus twice the pass displacement. Floor also serves backward play: -0.5 s is pass -1 at 1.5
    // s.
    double passes = std::floor(time / clip.length);
    Vector3 pass = curve.SampleVector(clip.length, hint) - curve.SampleVector(0.0f, hint);
    return curve.SampleVector(float(time - passes * clip.length), hint) + pass * float(passes);
}

}  // namespace

const std::vector<Animator*>& Animator::Enabled() { return EnabledList(); }

void Animator::OnEnable() { EnabledList().push_back(this); }

void Animator::OnDisable() { std::erase(EnabledList(), this); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // Passes the member, as the parameter has been moved from. A null controller leaves the
    // playback without layers, and the layer queries then return defaults.
    playback_.SetController(controller_);
    bound_ = false;
}

// Returns the parameter's index, or -1 after logging when the name is unknown or `fits` rejects
// its type. The index is valid for the playback too, since its values are laid out in the
// controller's order.
int Animator::Find(const std::string& name, bool (*fits)(AnimatorParameterType), const char* use) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0 && fits(controller_->parameters[index].type)) return index;
    Log::Dev(fmt::format("Animator on \"{}\": {} \"{}\": {}", gameObject().name, use, name,
                         index < 0 ? "no such parameter" : "the parameter is of another type"));
    return -1;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Find(name, IsInt, "SetInteger"); i >= 0) playback_.parameters().SetInt(i, value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Find(name, IsFloat, "SetFloat"); i >= 0) playback_.parameters().SetFloat(i, value);
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Find(name, IsBool, "SetBool"); i >= 0) playback_.parameters().SetBool(i, value);
}
void Animator::SetTrigger(const std::string& name) {
    if (int i = Find(name, IsTrigger, "SetTrigger"); i >= 0) playback_.parameters().SetBool(i, true);
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = Find(name, IsTrigger, "ResetTrigger"); i >= 0) playback_.parameters().SetBool(i, false);
}
int Animator::GetInteger(const std::string& name) const {
    int i = Find(name, IsInt, "GetInteger");
    return i >= 0 ? playback_.parameters().GetInt(i) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    int i = Find(name, IsFloat, "GetFloat");
    return i >= 0 ? playback_.parameters().GetFloat(i) : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    int i = Find(name, IsFlag, "GetBool");
    return i >= 0 && playback_.parameters().GetBool(i);
}

void Animator::Play(const std::string& stateName) { Play(stateName, -1, 0.0f); }

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_ || !playback_.Play(stateName, layer, normalizedTime))
        Log::Dev(fmt::format("Animator on \"{}\": Play: no state \"{}\"", gameObject().name, stateName));
}

bool Animator::ValidLayer(int layer, const char* use) const {
    if (layer >= 0 && layer < layerCount()) return true;
    Log::Dev(fmt::format("Animator on \"{}\": {}: no layer {}", gameObject().name, use, layer));
    return false;
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer, "GetLayerWeight") ? playback_.GetLayerWeight(layer) : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
    if (ValidLayer(layer, "SetLayerWeight")) playback_.SetLayerWeight(layer, weight);
}
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer, "GetCurrentAnimatorStateInfo") ? playback_.CurrentStateInfo(layer) : AnimatorStateInfo{};
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer, "GetNextAnimatorStateInfo") ? playback_.NextStateInfo(layer) : AnimatorStateInfo{};
}
bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer, "IsInTransition") && playback_.IsInTransition(layer);
}

// Expects a controller with at least one layer. States without a clip keep an empty binding and a
// root curve of -1.
void Animator::Bind() {
    pose_.Clear();
    bindings_.assign(controller_->layers.size(), {});
    rootCurves_.assign(controller_->layers[0].states.size(), -1);
    for (size_t l = 0; l < controller_->layers.size(); ++l) {
        const AnimatorLayer& layer = controller_->layers[l];
        bindings_[l].resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const AnimationClip* clip = layer.states[s].clip.get();
            if (!clip) continue;
            bindings_[l][s].Bind(*clip, transform(), pose_, false);
            // Only the base layer can move the root. An empty path means the animator's own
            // object; should several position curves match, the last one is kept.
            for (size_t c = 0; l == 0 && c < clip->curves.size(); ++c)
                if (clip->curves[c].path.empty() && clip->curves[c].property == ClipProperty::LocalPosition)
                    rootCurves_[s] = int(c);
        }
    }
    bound_ = true;
}

void Animator::Evaluate(float seconds) {
    if (!controller_) return;
    if (!bound_) Bind();
    auto keep = controller_;  // an event may swap the controller: its clips must outlive this frame
    // Copied before Advance moves the playhead, since MoveRoot needs both ends of the step.
    StatePlay before = playback_.layer(0).current;
    fired_.clear();
    playback_.Advance(seconds * speed, fired_);
    ApplyPose();
    if (applyRootMotion) MoveRoot(before);
    // Comes last: a receiver may call Play or change the controller, while the pose and root steps
    // rely on the playback matching the current bindings.
    FireEvents();
}

void Animator::ApplyPose() {
    pose_.Capture();
    for (int l = 0; l < layerCount(); ++l) {
        // The base layer always counts fully, whatever weight it has been given.
        float weight = l == 0 ? 1.0f : std::clamp(playback_.GetLayerWeight(l), 0.0f, 1.0f);
        if (weight <= 0.0f) continue;
        const LayerPlay& play = playback_.layer(l);
        // Layer over what lies below, and within the layer the blend toward the next state:
        // below * (1 - w) + current * w * (1 - b) + next * w * b, as two successive blends.
        float next = weight * play.blend();
        // With w 0.5 and b 0.5, next is 0.25 and current 0.25 / 0.75 = 1/3; after both blends what
        // lies below keeps 0.5 and the two states have 0.25 each. At next = 1 nothing of current
        // would remain, and the test avoids dividing by zero.
        float current = next < 1.0f ? weight * (1.0f - play.blend()) / (1.0f - next) : 0.0f;
        SampleState(l, play.current, current);
        if (play.inTransition) SampleState(l, play.next, next);
    }
    pose_.Apply();
}

void Animator::SampleState(int layer, const StatePlay& play, float weight) {
    if (play.state < 0 || weight <= 0.0f) return;
    const AnimatorState& state = controller_->layers[layer].states[play.state];
    if (!state.clip) return;
    float time = play.head.LocalTime(state.length(), state.loop);
    bindings_[layer][play.state].Sample(*state.clip, time, weight, pose_);
}

void Animator::MoveRoot(const StatePlay& before) {
    const StatePlay& now = playback_.layer(0).current;
    // A changed state means the two playheads belong to different states, so their difference is
    // no movement and the root stays put for this frame. During a blend only the current state
    // moves the root.
    if (now.state != before.state || now.state < 0 || rootCurves_[now.state] < 0) return;
    const AnimatorState& state = controller_->layers[0].states[now.state];
    const ClipCurve& curve = state.clip->curves[rootCurves_[now.state]];
    // Unbounded times keep the step whole across a loop seam: on a 1 s clip moving evenly from 0
    // to 2, going from 0.9 s to 1.1 s gives 2.2 - 1.8 = 0.4.
    Vector3 delta = RootPosition(*state.clip, curve, now.head.time, state.loop) -
                    RootPosition(*state.clip, curve, before.head.time, state.loop);
    transform().Translate(delta, Space::Self);
}

void Animator::FireEvents() {
    Ref<Animator> self(this);
    for (const FiredEvent& e : fired_) {
        if (!self || !isActiveAndEnabled()) return;  // a receiver switched the animator off
        AnimationEvents::Dispatch(gameObject(), e.clip->events[e.index]);
    }
}

}  // namespace platform
