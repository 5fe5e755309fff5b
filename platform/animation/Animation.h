#pragma once
// The legacy clip player: plays one named clip at a time on its own object and
// the bones below it (the clip's "" curves move the object itself) and calls the
// clip's events. Disabling it stops playback where it is; enabling it again goes
// on from there, or, with nothing to go on with, plays the default clip when
// `playAutomatically`.
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipBinding.h"
#include "platform/animation/Pose.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Animation : public Behaviour {
public:
    std::shared_ptr<AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;  // every clip it can play by name
    bool playAutomatically = true;
    float speed = 1.0f;

    // Plays the default clip from its start; false when there is none.
    bool Play();
    // Plays the clip of that name (the last part of its asset path) from its start.
    bool Play(const std::string& clipName);
    void Stop();
    bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
    bool IsPlaying(const std::string& clipName) const;

    // One frame: advance by `seconds`, pose, call events.
    void Evaluate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Animation*>& Enabled();

private:
    bool Start(const std::shared_ptr<AnimationClip>& c);

    std::shared_ptr<AnimationClip> playing_;
    Playhead head_;
    Pose pose_;
    ClipBinding binding_;
};

}  // namespace platform
