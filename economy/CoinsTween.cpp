/*
 * Showing the object runs the whole flight: OnEnable spawns the coins, Fly sends each to the
 * target, Arrive counts the landings in idx, and the last landing starts Finish, which pays and
 * cleans up. The coin list and idx are shared by these steps, so they are reset together.
 */
#include "economy/CoinsTween.h"

#include "economy/Wallet.h"
#include "platform/math/Random.h"
#include "platform/scene/Objects.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Random;
using platform::Tweens;
using platform::Vector3;

void CoinsTween::OnEnable() {
    // Kept so that Punch can put the counter back to this scale.
    if (targetPos) m_targetScale = targetPos->localScale();
    SpawnCoins();
    // A flight that was cut short left its landings behind: count this one afresh.
    idx = 0;
    StartCoroutine(Fly());
}

void CoinsTween::DestroyCoins() {
    for (auto& coin : m_coins)
        if (coin) platform::Destroy(&coin->gameObject());
    m_coins.clear();
}

void CoinsTween::SpawnCoins() {
    // Coins left from an interrupted flight go first, so the list holds only the coins of this
    // flight.
    DestroyCoins();
    if (!coinsPrefab || !spawnPos) return;
    for (int i = 0; i < coinsAmout; ++i) {
        const Vector3 offset(Random::Range(randomnessMin.x, randomnessMax.x),
                             Random::Range(randomnessMin.y, randomnessMax.y),
                             Random::Range(randomnessMin.z, randomnessMax.z));
        platform::GameObject* coin = platform::Instantiate(*coinsPrefab, spawnPos->position() + offset,
                                                           platform::Quaternion::identity, canvas.get());
        m_coins.push_back(&coin->transform());
    }
}

platform::Sequence CoinsTween::Fly() {
    co_await platform::WaitForSeconds(startDelay);
    if (!targetPos) co_return;
    // Read once after the start delay; a target that moves later is not followed.
    const Vector3 to = targetPos->position();
    platform::Ref<CoinsTween> self = this;
    for (auto& coin : m_coins) {
        if (!coin) continue;
        platform::Ref<platform::Transform> flying = coin;
        // With the default times a coin lands 2.0 to 2.5 seconds after the object is shown: 0.5
        // start delay, 0.5 to 1.0 random delay and 1.0 of flight.
        Tweens::Move(*coin, to, duration)
            .SetEase(tweenEase)
            .SetDelay(Random::Range(delayMin, delayMax))
            .OnComplete([self, flying] {
                if (self && flying) self->Arrive(*flying);
            });
    }
}

void CoinsTween::Arrive(platform::Transform& coin) {
    Tweens::Scale(coin, 0.0f, kShrinkTime).SetEase(platform::Ease::InBack);
    if (m_usePunch) Punch();
    // With 10 coins the tenth landing starts the payout, once; if no coin was spawned, nothing
    // lands and Finish does not start.
    if (++idx == int(m_coins.size())) StartCoroutine(Finish());
}

void CoinsTween::Punch() {
    if (!targetPos) return;
    // Blocks further punches until this one has ended, so coins landing within the same 0.1
    // seconds do not stack their scaling.
    m_usePunch = false;
    platform::Ref<CoinsTween> self = this;
    Tweens::Scale(*targetPos, punchScaleFactor, kPunchTime).SetEase(punchEase).OnComplete([self] {
        if (!self) return;
        if (self->targetPos) self->targetPos->SetLocalScale(self->m_targetScale);
        self->m_usePunch = true;
    });
}

platform::Sequence CoinsTween::Finish() {
    co_await platform::WaitForSeconds(kPayDelay);
    // Listeners run before AmountToAdd is read, so a listener that changes it changes the payment.
    OnComplete.Invoke();
    if (AmountToAdd != -1) Wallet::Add(AmountToAdd);
    DestroyCoins();
    idx = 0;
}

}  // namespace game
