/*
 * Spends a guest or a coin when the character touches it: the guest's number goes to the running
 * wedding level, the coin's value to the wallet.
 */
#include "minigames/PlayerFinder.h"

#include "economy/Wallet.h"
#include "minigames/MiniGameLevel.h"
#include "minigames/WeddingHandling.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace game {

void PlayerFinder::OnTriggerEnter(platform::Collider& other) {
    if (&other.gameObject() != minigame::Player()) return;
    // -1 marks an object without an emotion; outside a wedding level the guest still switches off
    // its collider.
    if (emotionNumber != -1) {
        if (WeddingHandling* wedding = minigame::OnLevel<WeddingHandling>()) wedding->ShowEmotions(emotionNumber);
        if (auto* own = gameObject().GetComponent<platform::Collider>()) own->SetEnabled(false);
    }
    if (imMoney) {
        Wallet::Add(kCoinValue);
        if (auto* sound = gameObject().GetComponent<platform::AudioSource>()) sound->PlayOneShot(sound->clip);
        gameObject().SetActive(false);
    }
}

}  // namespace game
