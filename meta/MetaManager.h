#pragma once
// The stand-alone meta scene's game: which ball game is played (`metaGameType`, set
// from the scene's character controller), the tap-to-start button that sets the
// character off, the shot-meter panel shown at the run-up's freeze point in golf, and
// the end: a goal plays the character's win animation and shows the win panel three
// seconds later; a miss plays the level controller's character's miss animation.
#include "meta/MetaTypes.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Event.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Button.h"
#include "shell/ComponentSingleton.h"

#include <string>

namespace game {

class MetaManager : public ComponentSingleton<MetaManager> {
public:
    static constexpr float kWinPanelDelay = 3.0f;

    platform::Ref<platform::Button> tabToStartBtn;
    MetaGameType metaGameType = MetaGameType::Football;
    std::string Anim_Param = "CurrentMetaGame";
    platform::Ref<platform::GameObject> speedoMeterPanel, gameWinPanel;
    float score = 100.0f;
    platform::Ref<platform::Transform> camTransform;
    float cameraShakeduration = 1.0f;
    float cameraShakeStrength = 0.5f;
    int vibrato = 10;
    // The scene character's animation controller (the object tagged "Player" when unset).
    platform::Ref<platform::Animator> playerAnimator;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetMetaGameType(MetaGameType type);
    void PerformInitialSetup();
    void TurnOnSpeedoMeterPanel();
    void OnBallHitGoal(bool hit);
    void DoCameraShake();

    // The animation set of each game: Football 0, Golf 2, Bowling 3.
    static int AnimationSet(MetaGameType type);

private:
    platform::Sequence ShowWinPanelLater();

    platform::EventToken ballToken_, freezeToken_;
};

}  // namespace game
