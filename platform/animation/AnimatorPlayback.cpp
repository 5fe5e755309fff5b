/*
 * Advances a controller's layers without touching bones. For each layer, Advance moves the current
 * playhead and, while blending, the next one, collects the events crossed, finishes a blend that
 * has run its time and then looks for a transition to start. Layers run in index order on shared
 * parameters, so a trigger used up by one layer is already unset for those after it.
 */
#include "platform/animation/AnimatorPlayback.h"

#include <cmath>

namespace platform {

float LayerPlay::blend() const {
    if (!inTransition) return 0.0f;
    // A zero duration counts as fully blended, without a division.
    return blendDuration > 0.0f ? std::min(blendElapsed / blendDuration, 1.0f) : 1.0f;
}

void AnimatorPlayback::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.clear();
    if (!controller_) return;
    parameters_.Reset(*controller_);
    for (const AnimatorLayer& data : controller_->layers) {
        LayerPlay play;
        // -1 marks a layer without states, which Advance skips.
        play.current.state = data.states.empty() ? -1 : data.entryState;
        play.weight = data.weight;
        layers_.push_back(play);
    }
}

bool AnimatorPlayback::Play(std::string_view stateName, int layer, float normalizedTime) {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const AnimatorLayer& data = controller_->layers[i];
        int state = data.FindState(stateName);
        if (state < 0) continue;
        LayerPlay& play = layers_[i];
        // A normalised time of 0.5 in a 2 s state starts at 1 s.
        double time = double(normalizedTime) * data.states[state].length();
        play.current = {state, {time, time <= 0.0}};
        play.inTransition = false;
        return true;
    }
    return false;
}

float AnimatorPlayback::StateSpeed(const AnimatorState& state) const {
    float multiplier = state.speedParameter >= 0 ? parameters_.GetFloat(state.speedParameter) : 1.0f;
    return state.speed * multiplier;
}

const AnimatorState& AnimatorPlayback::StateOf(int layer, const StatePlay& play) const {
    return controller_->layers[layer].states[play.state];
}

void AnimatorPlayback::Advance(float seconds, std::vector<FiredEvent>& fired) {
    for (int i = 0; i < layerCount(); ++i) {
        LayerPlay& play = layers_[i];
        if (play.current.state < 0) continue;
        const AnimatorLayer& data = controller_->layers[i];
        Playhead before = play.current.head;
        AdvanceState(i, play.current, seconds, fired);
        if (play.inTransition) {
            Playhead nextBefore = play.next.head;
            AdvanceState(i, play.next, seconds, fired);
            // Absolute, so a blend also completes when playing backwards; the speeds of the states
            // do not affect it.
            play.blendElapsed += std::fabs(seconds);
            if (play.blendElapsed >= play.blendDuration) {
                play.current = play.next;
                play.inTransition = false;
                // The exit time test below needs the earlier playhead of the state that is now
                // current.
                before = nextBefore;
            }
        }
        if (const AnimatorTransition* t = FindTransition(i, before)) {
            parameters_.ConsumeTriggers(t->conditions);
            StartTransition(play, data, *t);
        }
    }
}

void AnimatorPlayback::AdvanceState(int layer, StatePlay& play, float seconds, std::vector<FiredEvent>& fired) {
    const AnimatorState& state = StateOf(layer, play);
    double delta = double(seconds) * StateSpeed(state);
    if (delta == 0.0) return;  // a held state moves nothing and fires nothing
    Playhead from = play.head;
    play.head = from.Advanced(delta, state.length(), state.loop);
    if (!state.clip) return;
    if (layer > 0 && layers_[layer].weight <= 0.0f) return;  // a silent layer fires no events
    state.clip->ForEachCrossedEvent(from, play.head, state.loop, [&](int index) {
        fired.push_back({state.clip.get(), index, layer});
    });
}

const AnimatorTransition* AnimatorPlayback::FindTransition(int layer, const Playhead& before) const {
    const LayerPlay& play = layers_[layer];
    const AnimatorLayer& data = controller_->layers[layer];
    const AnimatorState& current = StateOf(layer, play.current);
    for (const AnimatorTransition& t : data.anyStateTransitions) {
        // A transition to the running state is skipped unless it allows itself; one to the state
        // being blended in is skipped regardless, or a condition that stays true would restart the
        // blend on every advance.
        bool toCurrent = t.destination == play.current.state && !t.canTransitionToSelf;
        bool toNext = play.inTransition && t.destination == play.next.state;
        if (toCurrent || toNext || !parameters_.HoldAll(t.conditions)) continue;
        if (t.hasExitTime && !ExitTimeReached(t, current, before, play.current.head)) continue;
        return &t;
    }
    if (play.inTransition) return nullptr;  // a blend runs to its end before the next one
    for (const AnimatorTransition& t : current.transitions) {
        if (!parameters_.HoldAll(t.conditions)) continue;
        if (t.hasExitTime && !ExitTimeReached(t, current, before, play.current.head)) continue;
        return &t;
    }
    return nullptr;
}

bool AnimatorPlayback::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& state, const Playhead& before,
                                       const Playhead& after) const {
    double length = state.length();
    double now = after.time / length;
    if (now < t.exitTime) return false;
    // On a looping state an exit time of 1 or more counts passes from the start: 2.5 is met
    // halfway through the third pass and stays met as time runs on.
    if (!state.loop || t.exitTime >= 1.0f) return true;
    // Looping with an exit time inside one pass: reached again in every later pass.
    double pass = std::floor(now);
    // The second test catches a step over the loop seam: with exit time 0.8, going from 1.7 to 2.1
    // leaves only 0.1 in the new pass, but 1.8 was crossed.
    return now - pass >= t.exitTime || pass > std::floor(before.time / length);
}

void AnimatorPlayback::StartTransition(LayerPlay& play, const AnimatorLayer& data, const AnimatorTransition& t) {
    if (play.inTransition) play.current = play.next;  // an interrupted blend continues from its target
    double start = double(t.offset) * data.states[t.destination].length();
    StatePlay next{t.destination, {start, start <= 0.0}};
    // Without a blend time the destination replaces the current state at once; otherwise both
    // advance until the duration has passed.
    if (t.duration <= 0.0f) {
        play.current = next;
        play.inTransition = false;
        return;
    }
    play.next = next;
    play.inTransition = true;
    play.blendElapsed = 0.0f;
    play.blendDuration = t.duration;
}

AnimatorStateInfo AnimatorPlayback::InfoOf(int layer, const StatePlay& play) const {
    // The empty result has no name, so its IsName is false for any name.
    if (play.state < 0) return {};
    const AnimatorState& state = StateOf(layer, play);
    float length = state.length();
    // The name is a view into the controller's data, so the info must not outlive the controller.
    return {state.name, float(play.head.time / length), length, StateSpeed(state), state.loop};
}

AnimatorStateInfo AnimatorPlayback::CurrentStateInfo(int layer) const { return InfoOf(layer, layers_[layer].current); }

AnimatorStateInfo AnimatorPlayback::NextStateInfo(int layer) const {
    const LayerPlay& play = layers_[layer];
    return play.inTransition ? InfoOf(layer, play.next) : AnimatorStateInfo{};
}

}  // namespace platform
