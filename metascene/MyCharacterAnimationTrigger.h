#pragma once
// The stand-alone meta scene's animation bridge on the character. The character
// template carries the main game's bridge; a clip event calls every component of the
// animator's object that has the operation, so two bridges would each hand the limbs
// over and start the ball on one event. This one takes the main bridge's place when it
// wakes (its props and sounds, and the rig's reference), so each event has one receiver.
// Its clip events differ from the main ones: `FreezeAction` has no task-complete
// override (the ball games start their ball's aiming on it), `DoAction` hands the
// action's limbs to the scene's controller only.
#include "character/CharacterAnimationTrigger.h"

namespace game {

class MyCharacterAnimationTrigger : public CharacterAnimationTrigger {
public:
    void Awake() override;

    void FreezeAction(int speed);
    void DoAction(int status);

private:
    void TakeOver(CharacterAnimationTrigger& main);
};

}  // namespace game
