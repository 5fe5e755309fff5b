/*
 * Replaces the character's other animation bridge and answers its clip events for the meta scene.
 * Awake copies the other bridge's setup, destroys it and puts this component on the rig; later
 * events act through MyMetaIk::instance and the limb lists that MyIKActionTrigger writes here.
 */
#include "metascene/MyCharacterAnimationTrigger.h"

#include "character/PlayerIKSetup.h"
#include "metascene/MyMetaIk.h"
#include "platform/scene/Objects.h"

namespace game {

void MyCharacterAnimationTrigger::Awake() {
    for (CharacterAnimationTrigger* other : GetComponents<CharacterAnimationTrigger>())
        if (other != this) TakeOver(*other);
    // MyMetaIk::LoadPlayer copies this reference from the rig, and MyIKActionTrigger casts it to
    // this type; a plain base bridge left here would make that cast null.
    if (auto* rig = GetComponent<PlayerIKSetup>()) rig->playerAnimController = this;
}

void MyCharacterAnimationTrigger::TakeOver(CharacterAnimationTrigger& main) {
    actionIks = main.actionIks;
    actionIkTargets = main.actionIkTargets;
    weight = main.weight;
    speed = main.speed;
    MinigameProp = main.MinigameProp;
    PowerParticles = main.PowerParticles;
    powers = main.powers;
    regularGloves = main.regularGloves;
    specialPowers = main.specialPowers;
    ballPoint = main.ballPoint;
    bowPoint = main.bowPoint;
    quiverPoint = main.quiverPoint;
    arrowPoint = main.arrowPoint;
    audioSource = main.audioSource;
    genderType = main.genderType;
    deathSound = main.deathSound;
    characterSkins = main.characterSkins;
    Claws = main.Claws;
    Knuckles = main.Knuckles;
    springThings = main.springThings;
    // Comes last, because every copy above still reads from it.
    platform::Destroy(&main);
}

void MyCharacterAnimationTrigger::FreezeAction(int speedValue) {
    applySpeed = speedValue == 1;
    if (MyMetaIk* control = MyMetaIk::instance.get(); control && control->playerAnimator)
        control->playerAnimator->SetFloat("ActionSpeed", float(speedValue));
    OnFreezeAction.Invoke();
}

void MyCharacterAnimationTrigger::DoAction(int status) {
    MyMetaIk* control = MyMetaIk::instance.get();
    if (!control) return;
    for (size_t i = 0; i < actionIks.size(); ++i) {
        // Limbs and goals pair up by index; with three limbs and two goals the third limb is
        // passed a null goal.
        platform::Ref<platform::Transform> goal = i < actionIkTargets.size() ? actionIkTargets[i] : nullptr;
        control->DoAction(actionIks[i], status == 1, goal, weight);
    }
}

}  // namespace game
