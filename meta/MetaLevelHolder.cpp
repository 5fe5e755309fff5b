/*
 * Runs the opening of a golf or fire brigade level. Golf acts on enable, by moving the trigger
 * away; fire brigade begins in Start, waits for StartLevel, then for the UI's start event.
 * Singletons are looked up at each use, and a call is skipped when its target is absent.
 */
#include "meta/MetaLevelHolder.h"

#include "core/IKControll.h"
#include "meta/BallCameraController.h"
#include "meta/UIManager.h"
#include "meta/WaterCannon.h"
#include "platform/tween/Tweens.h"
#include "shell/Shown.h"

namespace game {

void MetaLevelHolder::GolfHolder::Hide() {
    if (!ikTrigger) return;
    // Saved before the move, as ResetToActual has no other copy. The new place is measured from
    // the origin, not from the trigger.
    ikTriggerActualPos = ikTrigger->position();
    ikTrigger->SetPosition(platform::Vector3::forward * kOutOfReach);
}

void MetaLevelHolder::GolfHolder::ResetToActual() {
    if (ikTrigger) ikTrigger->SetPosition(ikTriggerActualPos);
}

void MetaLevelHolder::FireBrigadeHolder::InitialSetup() {
    if (BallCameraController* camera = BallCameraController::Instance()) camera->PlayFireBrigadeCutScene();
    if (UIManager* ui = UIManager::Instance()) Show(ui->fireBrigadeUI.panel, true);
}

void MetaLevelHolder::FireBrigadeHolder::StartLevel() {
    shouldGo = true;
    if (BallCameraController* camera = BallCameraController::Instance()) camera->FireBrigade_SetInitialCamera();
    if (IKControll* game = IKControll::instance.get()) Show(game->StartGamePanal, true);
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    Show(ui->fireBrigadeUI.tutHand, true);
    // Dropping the old token first keeps a single handler if StartLevel runs again.
    ui->OnGameStart.Remove(startToken_);
    startToken_ = ui->OnGameStart.Add([this] { Instance_OnGameStart(); });
}

void MetaLevelHolder::FireBrigadeHolder::LateStep() {
    IKControll* game = IKControll::instance.get();
    if (!game) return;
    Show(game->MainMenuButtons, false);
    Show(game->PauseButton, false);
    // Repeated each frame until StartLevel; after that the panel it showed must not be hidden
    // again.
    if (!shouldGo) Show(game->StartGamePanal, false);
}

void MetaLevelHolder::FireBrigadeHolder::Instance_OnGameStart() {
    if (WaterCannon* cannon = WaterCannon::Instance()) cannon->canShoot = true;
    if (UIManager* ui = UIManager::Instance()) {
        // Copied into the callback, so the UI manager need not exist three seconds later.
        platform::Ref<platform::GameObject> hand = ui->fireBrigadeUI.tutHand;
        platform::Tweens::DelayedCall(kTutorialHandTime, [hand] { Show(hand, false); }, true);
    }
    if (BallCameraController* camera = BallCameraController::Instance()) camera->FireBrigade_StartRotating();
}

void MetaLevelHolder::FireBrigadeHolder::Dispose() {
    if (UIManager* ui = UIManager::Instance()) ui->OnGameStart.Remove(startToken_);
}

void MetaLevelHolder::OnEnable() {
    _instance = this;
    if (currMeta == MetaHolderName::Golf) golfHolder.Hide();
}

void MetaLevelHolder::Start() {
    if (currMeta == MetaHolderName::FireBrigade) fireBrigadeHolder.InitialSetup();
}

void MetaLevelHolder::LateUpdate() {
    if (currMeta == MetaHolderName::FireBrigade) fireBrigadeHolder.LateStep();
}

void MetaLevelHolder::OnDestroy() {
    // The handler holds this struct's address, so it must go before the component does.
    fireBrigadeHolder.Dispose();
    ComponentSingleton<MetaLevelHolder>::OnDestroy();
}

void MetaLevelHolder::ResetToActual() { golfHolder.ResetToActual(); }

void MetaLevelHolder::StartLevel() { fireBrigadeHolder.StartLevel(); }

}  // namespace game
