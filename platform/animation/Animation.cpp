/*
 * Plays one clip at a time on an object. Starting a clip binds its curves to the pose; each
 * Evaluate then advances the playhead, samples the clip into the pose, applies it and dispatches
 * the events the move crossed. The playing clip and the playhead carry playback from frame to
 * frame, and enabled components keep themselves in one shared list.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationEvents.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace platform {
namespace {

std::vector<Animation*>& EnabledList() {
    static std::vector<Animation*> list;
    return list;
}

}  // namespace

const std::vector<Animation*>& Animation::Enabled() { return EnabledList(); }

void Animation::OnEnable() {
    EnabledList().push_back(this);
    if (!playing_ && playAutomatically) Play();
}

void Animation::OnDisable() { std::erase(EnabledList(), this); }

bool Animation::Play() { return Start(clip); }

bool Animation::Play(const std::string& clipName) {
    if (clip && clip->name == clipName) return Start(clip);
    for (const auto& c : clips)
        if (c && c->name == clipName) return Start(c);
    Log::Dev(fmt::format("Animation on \"{}\": no clip \"{}\"", gameObject().name, clipName));
    return false;
}

bool Animation::Start(const std::shared_ptr<AnimationClip>& c) {
    if (!c) return false;
    // Replaying the clip that is already playing keeps its bindings and only rewinds the playhead.
    if (c != playing_) {
        pose_.Clear();
        binding_.Bind(*c, transform(), pose_, true);
    }
    playing_ = c;
    head_ = {};
    return true;
}

void Animation::Stop() { playing_ = nullptr; }

bool Animation::IsPlaying(const std::string& clipName) const { return isPlaying() && playing_->name == clipName; }

void Animation::Evaluate(float seconds) {
    if (!playing_) return;
    std::shared_ptr<AnimationClip> c = playing_;  // an event may start another clip
    Playhead from = head_;
    head_ = from.Advanced(double(seconds) * speed, c->length, c->loop);
    pose_.Capture();
    binding_.Sample(*c, head_.LocalTime(c->length, c->loop), 1.0f, pose_);
    pose_.Apply();
    // Played backwards, a clip ends on returning to 0 from a later time.
    bool ended = !c->loop && (head_.time >= c->length || (head_.beforeStart && from.time > 0.0));
    // Cleared before the events go out, so a clip started by a handler is not stopped here.
    if (ended && playing_ == c) playing_ = nullptr;
    Ref<Animation> self(this);
    // A handler may destroy or disable this component, so both are tested before each event.
    c->ForEachCrossedEvent(from, head_, c->loop, [&](int i) {
        if (self && isActiveAndEnabled()) AnimationEvents::Dispatch(gameObject(), c->events[i]);
    });
}

}  // namespace platform
