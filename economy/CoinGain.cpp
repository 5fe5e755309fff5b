#include "economy/CoinGain.h"

#include "economy/Wallet.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Easing.h"

#include <string>

namespace game {

using platform::Ease;
using platform::Easing;

void CoinGain::OnEnable() {
    m_balance = Wallet::Balance();
    Land();
    Wallet::Changed.Add(this, &CoinGain::Follow);
}

void CoinGain::OnDisable() {
    Wallet::Changed.Remove(this, &CoinGain::Follow);
    Land();
}

void CoinGain::Follow(int balance) {
    const int gain = balance - m_balance;
    // A gain on top of one still counting adds to it; the count restarts from what shows.
    m_from = Flying() ? Shown(m_elapsed / flightTime) : m_balance;
    m_balance = balance;
    if (gain <= 0 || !label || !counter) return Land();
    m_elapsed = 0.0f;
    m_start = counter->transform().position() + startOffset;
    label->text = "+" + std::to_string(balance - m_from);
    label->gameObject().SetActive(true);
    Place(0.0f);
}

void CoinGain::Update() {
    if (!Flying()) return;
    m_elapsed += platform::Time::unscaledDeltaTime;
    if (!Flying()) return Land();
    Place(m_elapsed / flightTime);
}

// The counter's number a share `t` of the flight in (eased out like the label).
int CoinGain::Shown(float t) const {
    return m_from + int(float(m_balance - m_from) * Easing::Evaluate(Ease::OutCubic, t));
}

// The label on its way (fading in its last third) and the counter's number so far.
void CoinGain::Place(float t) {
    const float eased = Easing::Evaluate(Ease::OutCubic, t);
    label->transform().SetPosition(platform::Vector3::Lerp(m_start, counter->transform().position(), eased));
    label->color.a = t < 0.66f ? 1.0f : (1.0f - t) / 0.34f;
    counter->text = std::to_string(Shown(t));
}

void CoinGain::Land() {
    m_elapsed = flightTime;
    if (label) label->gameObject().SetActive(false);
    if (counter) counter->text = std::to_string(m_balance);
}

}  // namespace game
