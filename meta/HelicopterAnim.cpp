/*
 * Drives two timed chains of delayed calls. OnEnable starts two timers at once, which gives the
 * body at 4 s, the flight at 5 s and the camera's turn at 6 s. OpenWaterCannon begins the second
 * chain, which ends in StartLevel 4 s later. Callbacks that touch the helicopter test a Ref to it
 * first, as it may be gone when they fire.
 */
#include "meta/HelicopterAnim.h"

#include "meta/BallCameraController.h"
#include "meta/MetaLevelHolder.h"
#include "meta/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "shell/DoFade.h"

namespace game {

using platform::Vector3;

void HelicopterAnim::ShowBody(bool on) {
    if (auto* body = GetComponent<platform::Renderer>()) body->SetEnabled(on);
}

void HelicopterAnim::OnEnable() {
    _instance = this;
    ShowBody(false);
    if (waterCannon) {
        // Read before the fold, as OpenWaterCannon grows the cannon back to this size.
        waterCannonScale = waterCannon->localScale();
        waterCannon->SetLocalScale(Vector3());
    }
    platform::Ref<HelicopterAnim> self = this;
    platform::Tweens::DelayedCall(kShowAfter, [self] {
        if (self) self->ShowBody(true);
    }, true);
    platform::Tweens::DelayedCall(kFlyAfter, [self] {
        if (self) self->OnBecameVisibleHelicopter();
    }, true);
}

void HelicopterAnim::Start() {
    if (!tailRotator) return;
    // The speed field is passed as the tween's duration, so a larger value turns the rotor slower.
    platform::Tweens::LocalRotate(*tailRotator, Vector3(360.0f, 0.0f, 0.0f), tailRotatorRotationSpeed)
        .SetEase(platform::Ease::OutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void HelicopterAnim::Update() {
    if (!blades) return;
    const Vector3 e = blades->localEulerAngles();
    // The target stays 30 degrees ahead of the current angle, so the blades never arrive and keep
    // turning; m_bladeSmoothRef must keep its value between frames, as it carries the velocity.
    blades->SetLocalEulerAngles(Vector3::SmoothDamp(e, e + Vector3(0.0f, kBladeStep, 0.0f), m_bladeSmoothRef,
                                                    bladeRotationSpeed, std::numeric_limits<float>::infinity(),
                                                    platform::Time::deltaTime));
}

void HelicopterAnim::PlayAnim() {
    if (anim) anim->SetTrigger("Go");
}

void HelicopterAnim::OnBecameVisibleHelicopter() {
    PlayAnim();
    platform::Ref<platform::Transform> focus = transform().parent();
    platform::Tweens::DelayedCall(kFocusAfter, [focus] {
        if (BallCameraController* camera = BallCameraController::Instance()) camera->FireBrigade_FocusOnHelicopter(focus);
    }, true);
}

void HelicopterAnim::OpenWaterCannon() {
    if (waterCannon) platform::Tweens::Scale(*waterCannon, waterCannonScale, kUnfold).SetEase(platform::Ease::OutBack);
    platform::Ref<HelicopterAnim> self = this;
    platform::Tweens::DelayedCall(kFadeAfter, [self] {
        UIManager* ui = UIManager::Instance();
        if (ui && ui->fireBrigadeUI.fadePanel) ui->fireBrigadeUI.fadePanel->gameObject().SetActive(true);
        platform::Tweens::DelayedCall(kHideAfter, [self] {
            if (!self) return;
            // Hidden while the fade panel is still up, a second after it was switched on; Close
            // follows only then.
            for (const auto& mesh : self->meshes)
                if (mesh) mesh->SetEnabled(false);
            MetaLevelHolder* holder = MetaLevelHolder::Instance();
            if (holder) platform::Log::Dev("fire brigade: " + holder->gameObject().name + " starts");
            UIManager* hub = UIManager::Instance();
            if (hub && hub->fireBrigadeUI.fadePanel) hub->fireBrigadeUI.fadePanel->Close();
            if (holder) holder->StartLevel();
        }, true);
    }, true);
}

}  // namespace game
