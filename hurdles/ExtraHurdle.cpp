/*
 * Runs an obstacle's scripted scene: its animations, a scene camera that takes turns with the main
 * one, the win sequence and the breaking glass. GameComplete ends the game and starts the effects
 * at once, but leaves the camera's return and the level's completion to a delayed
 * ShowMissionCompletePanal. SwitchCamera remembers the start panel's state between calls, so
 * switching away has to come before switching back.
 */
#include "hurdles/ExtraHurdle.h"

#include "character/Cameralook.h"
#include "core/IKControll.h"
#include "hurdles/HurdleSteps.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "shell/Shown.h"
#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"

namespace game {

namespace {

constexpr int kScriptFromAction = 1;

Cameralook* MainCamera() {
    IKControll* game = hurdle::Game();
    return game ? game->cameraLook.get() : nullptr;
}

}  // namespace

// The number is used as the speed itself: 0 freezes both animators and 1 plays them at normal
// speed.
void ExtraHurdle::StartAnim(int i) {
    if (enableAnim) enableAnim->speed = float(i);
    if (scriptAnim) scriptAnim->speed = float(i);
}

void ExtraHurdle::StartScript() {
    if (scriptAnim) scriptAnim->SetInteger("Attack", animIndex);
}

void ExtraHurdle::ActionStarted() {
    // Replaces whatever animIndex held, whereas a direct call to StartScript sends the value
    // already in the field.
    animIndex = kScriptFromAction;
    StartScript();
}

void ExtraHurdle::EnableOwnAnimation() {
    if (enableAnim) enableAnim->SetEnabled(true);
}

void ExtraHurdle::ScriptGameComplete() {
    if (scriptAnim) scriptAnim->SetInteger("Attack", animIndex);
}

void ExtraHurdle::PlaySound() {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayOneShotClip(sound);
}

void ExtraHurdle::SwitchCamera(int status) {
    const bool mainView = status == 1;
    IKControll* game = hurdle::Game();
    if (Cameralook* look = MainCamera()) {
        // Done on both switches, so the main view resumes at its target and not where it was left.
        if (look->target) look->transform().SetPositionAndRotation(look->target->position(), look->target->rotation());
        if (auto* camera = look->GetComponent<platform::Camera>()) camera->SetEnabled(mainView);
    }
    Show(sceneCamera, status == 0);
    if (!game) return;
    // Recorded only on the way out, because the panel is hidden just below and would read as
    // hidden on the return. A second switch away before the return would record it as hidden too.
    if (!mainView) startPanelWasShown_ = game->StartGamePanal && game->StartGamePanal->activeSelf();
    // Handing back after an intro brings the start panel back; after a scene during play it stays away.
    Show(game->StartGamePanal, mainView && startPanelWasShown_);
}

void ExtraHurdle::AlertPlayer() {
    IKControll* game = hurdle::Game();
    if (!game || !game->playerAnimator) return;
    game->playerAnimator->SetBool("IsMetaGame", true);
    game->playerAnimator->SetTrigger("StartMeta");
    game->playerAnimator->SetInteger("Action", -1);
}

void ExtraHurdle::GameComplete() {
    IKControll* game = hurdle::Game();
    if (game) game->GameEnd = true;
    Cameralook* look = MainCamera();
    if (look) look->fovTarget = 60.0f;
    hurdle::SetMusicPitch(1.0f);
    if (look) {
        look->lookAt = true;
        look->SetCameraLook(cameraPosition);
    }
    Show(Paricles, true);
    if (game) Show(game->PauseButton, false);
    Invoke("ShowMissionCompletePanal", kWinPanelDelay);
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) vibrations->TriggerSuccess();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayOneShotClip(sounds->clapSound);
    platform::Log::Transcript("the obstacle is through: the level is won");
}

void ExtraHurdle::ShowMissionCompletePanal() {
    // The level's camera comes back for the panels and the next level.
    if (Cameralook* look = MainCamera())
        if (auto* camera = look->GetComponent<platform::Camera>()) camera->SetEnabled(true);
    Show(sceneCamera, false);
    if (IKControll* game = hurdle::Game()) game->LevelComplete();
}

void ExtraHurdle::OnTriggerEnter(platform::Collider& other) {
    if (!hurdle::CarriesPlayerTag(other)) return;
    if (!GlassPieces.empty()) BreakGlass();
    // Switched off after the first touch, so a second collider with the tag does not break the
    // glass again.
    if (auto* own = GetComponent<platform::Collider>()) own->SetEnabled(false);
}

void ExtraHurdle::BreakGlass() {
    auto* voice = GetComponent<platform::AudioSource>();
    // The obstacle's own clip needs its own audio source; if either is missing, the shared glass
    // sound is played.
    if (sound && voice) {
        voice->PlayOneShot(sound);
    } else if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->PlayOneShotClip(sounds->glassBreakSound);
    }
    // A body that is no longer kinematic is moved by the physics, so the pieces come loose here.
    for (const auto& piece : GlassPieces)
        if (piece) piece->SetKinematic(false);
    platform::Log::Transcript("the glass breaks");
}

}  // namespace game
