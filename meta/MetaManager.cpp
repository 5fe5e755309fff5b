/*
 * Runs one round of the chosen ball game by wiring events to the scene. Setup finds the
 * character's animator, attaches the start button and writes the game's animation set. The freeze
 * event then brings up the golf meter, and the ball's hit event ends the round. Setup runs on
 * every enable and every change of game type, so it has to be repeatable.
 */
#include "meta/MetaManager.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "meta/BallPhysics.h"
#include "meta/MetaItems.h"
#include "meta/MetaLevel.h"
#include "meta/ShowList.h"
#include "platform/tween/Tweens.h"

namespace game {

// The result is not the enum's own number: 1 is never returned, and a value outside the three
// cases gets football's 0.
int MetaManager::AnimationSet(MetaGameType type) {
    switch (type) {
        case MetaGameType::Football: return 0;
        case MetaGameType::Golf: return 2;
        case MetaGameType::Bowling: return 3;
    }
    return 0;
}

void MetaManager::OnEnable() {
    PerformInitialSetup();
    if (BallPhysics* ball = BallPhysics::Instance()) {
        ball->OnBallHit.Remove(ballToken_);  // once, however often the manager is shown again
        ballToken_ = ball->OnBallHit.Add(this, &MetaManager::OnBallHitGoal);
    }
    freezeToken_ = CharacterAnimationTrigger::OnFreezeAction.Add([this] {
        if (BallPhysics::Instance()) TurnOnSpeedoMeterPanel();
    }, this);
}

// The ball subscription stays until OnDestroy, so a hit still counts while the manager is
// disabled.
void MetaManager::OnDisable() { CharacterAnimationTrigger::OnFreezeAction.Remove(freezeToken_); }

void MetaManager::OnDestroy() {
    ComponentSingleton<MetaManager>::OnDestroy();
    if (BallPhysics* ball = BallPhysics::Instance()) ball->OnBallHit.Remove(ballToken_);
}

void MetaManager::SetMetaGameType(MetaGameType type) {
    metaGameType = type;
    PerformInitialSetup();
}

void MetaManager::PerformInitialSetup() {
    if (!playerAnimator)
        if (platform::GameObject* player = platform::GameObject::FindWithTag("Player"))
            playerAnimator = player->GetComponent<platform::Animator>();
    if (tabToStartBtn) {
        // Without clearing, a second setup would set StartGame twice per tap. Listeners added
        // elsewhere are cleared too.
        tabToStartBtn->onClick.RemoveAllListeners();
        platform::Ref<MetaManager> self = this;
        // The game type is read at the tap, not when the listener is added.
        tabToStartBtn->onClick.AddListener([self] {
            if (!self) return;
            if (self->playerAnimator) self->playerAnimator->SetTrigger("StartGame");
            if (self->metaGameType == MetaGameType::Bowling)
                if (MetaItems* items = MetaItems::Instance()) Show(items->bowlingBall, true);
        });
    }
    if (playerAnimator) playerAnimator->SetInteger(Anim_Param, AnimationSet(metaGameType));
}

void MetaManager::TurnOnSpeedoMeterPanel() {
    if (metaGameType == MetaGameType::Golf) Show(speedoMeterPanel, true);
}

void MetaManager::OnBallHitGoal(bool hit) {
    if (!hit) {
        if (platform::Animator* main = PlayerAnimator()) main->SetInteger("Win", -1);
        return;
    }
    if (MetaLevel* level = MetaLevel::Instance()) ShowAll(level->particles, true);
    if (playerAnimator) playerAnimator->SetInteger("Win", 1);
    StartCoroutine(ShowWinPanelLater());
}

platform::Sequence MetaManager::ShowWinPanelLater() {
    co_await platform::WaitForSeconds(kWinPanelDelay);
    Show(gameWinPanel, true);
}

void MetaManager::DoCameraShake() {
    if (camTransform)
        platform::Tweens::ShakePosition(*camTransform, cameraShakeduration, cameraShakeStrength, vibrato, 90.0f, true);
}

}  // namespace game
