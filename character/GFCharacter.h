#pragma once
// A companion standing in the level (to be rescued, or to cheer the character on):
// it plays its start animation ("Attack" / "AttackSpeed" of its own controller), wears
// a look of the other gender than the character in play, drawn once, and when an
// action whose end trigger it is completes it plays its end animation, its sound and
// its particles (the action trigger then wins the level).
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace game {

class GFCharacter : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Animator> animator;
    int actionIndex = 0;
    float actionSpeed = 1.0f;
    int startActionIndex = 0;
    float startAtionSpeed = 1.0f;
    std::shared_ptr<platform::AudioClip> actionSound;
    platform::Ref<platform::GameObject> actionProp;
    int endActionIndex = 0;
    float endActionSpeed = 1.0f;
    platform::Ref<platform::GameObject> EndParticles;
    std::vector<platform::Ref<platform::GameObject>> maleCharacters;
    std::vector<platform::Ref<platform::GameObject>> femaleCharacters;
    bool characterDone = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Wears the look of the other gender, once the character in play is known.
    void SetCharacter();
    void DoAction();
    void PlaySound();
    // The action it ends completed: the prop, the end animation, the sound.
    void ActionCompleted();

private:
    // The look drawn the first time; showing the companion again keeps it.
    platform::Ref<platform::GameObject> look_;
};

}  // namespace game
