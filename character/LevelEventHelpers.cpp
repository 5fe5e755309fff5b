/*
 * Small level components that each do one job on an event, a timer or a frame update; only
 * DestroyMe looks at the level's state.
 */
#include "character/LevelEventHelpers.h"

#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"
#include "platform/scene/Objects.h"

namespace game {

void PlayMySound::PlaySound() {
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) vibrations->TriggerVibrate();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayOneShotClip(mySound);
}

void AnimTrigger::Trigger() { trigger.Invoke(); }

void CameraLookAt::Awake() { m_camera = platform::Ref<platform::Camera>(platform::Camera::main()); }

void CameraLookAt::LateUpdate() {
    // Looks again for a main camera as long as none is held, since Awake may have found none.
    if (!m_camera) m_camera = platform::Ref<platform::Camera>(platform::Camera::main());
    if (m_camera && target) m_camera->transform().LookAt(*target);
}

void DeactivateByTime::OnEnable() { Invoke("DeactivateThis", DeactivateTime); }

// Without this, a timer left from an earlier showing could hide the object too soon after it is
// shown again.
void DeactivateByTime::OnDisable() { CancelInvoke("DeactivateThis"); }

void DeactivateByTime::DeactivateThis() { gameObject().SetActive(false); }

void DestroyMe::Start() { platform::Destroy(&gameObject(), Time); }

void DestroyMe::Update() {
    LimbControl* control = LevelController();
    // Scheduled once: the level's end is seen on every frame after it.
    if (endScheduled_ || !control || !control->GameEnd || !destroyImediate) return;
    // Without the flag, every later frame would request another removal.
    endScheduled_ = true;
    platform::Destroy(&gameObject(), 1.5f);
}

}  // namespace game
