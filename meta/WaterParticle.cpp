/*
 * Counts the fires hit by the water's particles and wins the level once the count reaches
 * `totalCount`. Awake subscribes to the particle system on the same object and OnDestroy
 * unsubscribes; a tagged hit goes to PutOut, which records a new fire's marker, starts its smoke,
 * shrink and bar tweens, and then tests for the win. `removedObjs` is the state they share: it
 * prevents double counting, feeds Fill, and is emptied when the level completes.
 */
#include "meta/WaterParticle.h"

#include "core/IKControll.h"
#include "meta/AudioManager.h"
#include "meta/BallCameraController.h"
#include "meta/MetaFeedback.h"
#include "meta/MetaLevelHolder.h"
#include "meta/ShowList.h"
#include "meta/WaterCannon.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Objects.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void WaterParticle::Awake() {
    ComponentSingleton<WaterParticle>::Awake();
    removedObjs.clear();
    if (fillBar) fillBar->gameObject().SetActive(true);
    if (auto* water = GetComponent<platform::ParticleSystem>())
        hitToken_ = water->onParticleCollision.Add([this](platform::GameObject& other) { OnParticleCollision(other); }, this);
}

void WaterParticle::OnDestroy() {
    if (auto* water = GetComponent<platform::ParticleSystem>()) water->onParticleCollision.Remove(hitToken_);
    ComponentSingleton<WaterParticle>::OnDestroy();
}

// A total of zero reads as full, which also avoids dividing by zero; 1 of 4 fires gives 0.25.
float WaterParticle::Fill() const { return totalCount > 0 ? float(removedObjs.size()) / float(totalCount) : 1.0f; }

void WaterParticle::OnParticleCollision(platform::GameObject& other) {
    if (!other.CompareTag("Fire")) return;
    PutOut(other);
}

void WaterParticle::PutOut(platform::GameObject& fire) {
    Haptic(&VibrationsManager::TriggerVibrate);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(AudioManager::SoundName::ShortWin);
    FireParticle* marker = fire.GetComponent<FireParticle>();
    if (!marker) return;
    // Particles can go on hitting a fire while it shrinks, so a marker already recorded must not
    // count again.
    if (std::any_of(removedObjs.begin(), removedObjs.end(), [marker](const auto& f) { return f.get() == marker; })) return;
    removedObjs.emplace_back(marker);
    if (smokePf) {
        // The smoke stays with the level (the fire's own parent), shown even where the template is kept hidden.
        platform::GameObject* smoke = platform::Instantiate(smokePf->gameObject(), fire.transform().position(),
                                                            platform::Quaternion::identity, fire.transform().parent());
        smoke->SetActive(true);
        if (auto* effect = smoke->GetComponent<SmokeFadingEffect>()) effect->fireParticle = &fire.transform();
    }
    // The fire may be destroyed elsewhere during the 0.2 s shrink, so the callback holds a
    // reference it can test instead of a bare pointer.
    platform::Ref<platform::GameObject> burning = &fire;
    platform::Tweens::Scale(fire.transform(), platform::Vector3(), kShrink).SetEase(platform::Ease::InBack).OnComplete([burning] {
        if (burning) platform::Destroy(burning.get());
    });
    const float fill = Fill();
    platform::Log::Dev(fmt::format("fire brigade: {:.2f} of the fires out", fill));
    if (fillBar) {
        platform::Ref<platform::Image> bar = fillBar;
        // The tween starts from the bar's own fill, and both callbacks tolerate the bar
        // disappearing before it ends.
        platform::Tweens::Float([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                [bar](float v) { if (bar) bar->SetFillAmount(v); }, fill, kFill)
            .SetEase(platform::Ease::OutBounce);
    }
    // Tested after the marker is recorded, so the last fire counts. `won_` blocks a second win
    // from a further fire put out before the delayed call empties the list.
    if (!won_ && int(removedObjs.size()) >= totalCount) Win();
}

void WaterParticle::Win() {
    won_ = true;
    if (MetaLevelHolder* holder = MetaLevelHolder::Instance()) {
        ShowAll(holder->fireBrigadeHolder.onWinTurnOn, true);
        ShowAll(holder->fireBrigadeHolder.onWinToTurnOff, false);
    }
    Haptic(&VibrationsManager::TriggerSuccess);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(AudioManager::SoundName::GameEndMusic);
    SetMusicPitch(1.0f);
    platform::Ref<WaterParticle> self = this;
    // The level completes even if this object is gone by then; the steps after the `self` check
    // are skipped in that case.
    platform::Tweens::DelayedCall(kCompleteAfter, [self] {
        IKControll* game = IKControll::instance.get();
        if (game) Show(game->PauseButton, false);
        if (game) game->LevelComplete();
        if (!self) return;
        if (self->fillBar) self->fillBar->gameObject().SetActive(false);
        self->removedObjs.clear();
        if (BallCameraController* camera = BallCameraController::Instance()) camera->ResetCamera();
        if (WaterCannon* cannon = WaterCannon::Instance())
            if (platform::Transform* holder = cannon->transform().parent()) holder->gameObject().SetActive(false);
    }, true);
}

}  // namespace game
