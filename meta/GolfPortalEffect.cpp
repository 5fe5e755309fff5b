/*
 * Runs the portal tweens one by one from coroutines that wait between them. The opening pass
 * resets the scales, then walks effectConfigs in order; closing takes a list of indexes and shares
 * only the configs with it. effectConfigs must keep its size while either runs, since both hold
 * references into it across their waits.
 */
#include "meta/GolfPortalEffect.h"

#include "platform/tween/Tweens.h"

namespace game {

void GolfPortalEffect::PortalConfig::DoEffect() const {
    if (obj) platform::Tweens::Scale(*obj, targetScale, duration).SetDelay(delay).SetEase(ease);
}

void GolfPortalEffect::PortalConfig::DoRewind() const {
    if (obj) platform::Tweens::Scale(*obj, initialScale, duration).SetDelay(delay).SetEase(platform::Ease::InBack);
}

void GolfPortalEffect::PortalConfig::DoInitialScaling() const {
    if (obj) obj->SetLocalScale(initialScale);
}

void GolfPortalEffect::OnEnable() { _instance = this; }

void GolfPortalEffect::DoInitialScaling() {
    for (const PortalConfig& config : effectConfigs) config.DoInitialScaling();
}

void GolfPortalEffect::PlayPortalEffect() { StartCoroutine(StartPortalEffect()); }

platform::Sequence GolfPortalEffect::StartPortalEffect() {
    // Closed before the first wait, or the portals would show at their old size through the delay.
    DoInitialScaling();
    passIndex_ = 0;
    co_await platform::WaitForSeconds(delay);
    for (;;) {
        if (passIndex_ == 0) shouldHaveToStart = true;
        DoInitialScaling();
        for (const PortalConfig& config : effectConfigs) {
            config.DoEffect();
            // Wraps to 0 after the last config (1, 2, 0 for three), so each pass raises
            // shouldHaveToStart again.
            passIndex_ = (passIndex_ + 1) % int(effectConfigs.size());
            co_await platform::WaitForSeconds(config.delay + config.duration);
        }
        co_await platform::WaitForSeconds(endDelay);
        if (!useLoop) break;
        co_await platform::WaitForSeconds(delay);
    }
    onComplete.Invoke();
}

void GolfPortalEffect::TurnOff(std::vector<int> indexes) { StartCoroutine(Close(std::move(indexes))); }

platform::Sequence GolfPortalEffect::Close(std::vector<int> indexes) {
    for (const int index : indexes) {
        // A bad index is skipped without a wait.
        if (index < 0 || size_t(index) >= effectConfigs.size()) continue;
        const PortalConfig& config = effectConfigs[size_t(index)];
        config.DoRewind();
        co_await platform::WaitForSeconds(config.duration);
    }
}

float GolfPortalEffect::EnventualDelay() const {
    // With the defaults and three configs: 0.5 + 3 × 0.5 = 2 seconds.
    float sum = endDelay + delay;
    for (const PortalConfig& config : effectConfigs) sum += config.delay + config.duration;
    return sum;
}

}  // namespace game
