/*
 * Picks a companion's look once the character in play is known, and drives its animator first with
 * the start index and speed, then with the end pair. OnEnable, Start and Update each try
 * SetCharacter, and characterDone stops the tries after the first one that finds a character.
 * ActionCompleted loads the end values before it calls DoAction, because DoAction sends whatever
 * the two fields hold.
 */
#include "character/GFCharacter.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"

namespace game {

namespace {

void Show(const std::vector<platform::Ref<platform::GameObject>>& looks, const platform::GameObject* chosen) {
    for (const auto& look : looks)
        if (look) look->SetActive(look.get() == chosen);
}

}  // namespace

void GFCharacter::OnEnable() {
    characterDone = false;
    if (LevelController()) SetCharacter();
}

void GFCharacter::Start() {
    if (LevelController()) SetCharacter();
    actionIndex = startActionIndex;
    actionSpeed = startAtionSpeed;
    animator = platform::Ref<platform::Animator>(GetComponent<platform::Animator>());
    DoAction();
}

void GFCharacter::Update() {
    if (LevelController()) SetCharacter();
}

void GFCharacter::SetCharacter() {
    if (characterDone) return;
    LimbControl* control = LevelController();
    const CharacterAnimationTrigger* character = control ? control->playerAnimController.get() : nullptr;
    if (!character) return;
    // Set before a look is drawn, so a companion whose list is empty is not tried again until
    // OnEnable clears the flag.
    characterDone = true;
    const bool female = character->genderType == CharacterGenderType::Female;
    const auto& looks = female ? maleCharacters : femaleCharacters;
    if (!look_ && !looks.empty()) look_ = looks[size_t(platform::Random::Range(0, int(looks.size())))];
    if (!look_) return;  // no look of that gender: the companion stays as it is
    // Both lists are passed the same chosen look, so the looks of the other list are switched off
    // as well.
    Show(maleCharacters, look_.get());
    Show(femaleCharacters, look_.get());
}

void GFCharacter::DoAction() {
    if (!animator) return;
    animator->SetFloat("AttackSpeed", actionSpeed);
    animator->SetInteger("Attack", actionIndex);
}

void GFCharacter::PlaySound() {
    if (auto* source = GetComponent<platform::AudioSource>(); source && actionSound) source->PlayOneShot(actionSound);
    if (EndParticles) EndParticles->SetActive(true);
}

void GFCharacter::ActionCompleted() {
    if (actionProp) actionProp->SetActive(true);
    actionSpeed = endActionSpeed;
    actionIndex = endActionIndex;
    DoAction();
    PlaySound();
}

}  // namespace game
