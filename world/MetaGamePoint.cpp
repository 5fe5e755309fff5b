/*
 * Turns the character's stay in a point's trigger into a purchase. The trigger callbacks count the
 * character's colliders, start PurchaseWorld while the point is locked and stop it when the last
 * collider leaves. Each coin step is stored at once, so an interrupted purchase resumes from
 * there. SetStats derives the lock and the visuals from the stored amount, so it has to run again
 * after that amount changes.
 */
#include "world/MetaGamePoint.h"

#include "core/IKControll.h"
#include "economy/MenuHost.h"
#include "economy/Wallet.h"
#include "platform/core/Time.h"
#include "platform/device/ProgressStore.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"

#include <algorithm>
#include <string>

namespace game {

StoreKey<int> MetaGamePoint::Key() const {
    return IsCharacter() ? keys::WorldCharacter(characterIndex) : keys::World(metaIndex);
}

int MetaGamePoint::Paid() const { return Key().Get(); }

bool MetaGamePoint::Available() const {
    if (!IsArea()) return true;
    // Without a menu host an area counts as unavailable: SetStats shows it as coming soon and
    // OnTriggerStay starts no purchase.
    const MenuHost* host = MenuHost::Get();
    return host && host->HasMetaLevel(metaIndex);
}

void MetaGamePoint::ShowPrice(int paid) {
    const bool videoOnly = totalPrice == -1;
    if (priceText) {
        priceText->gameObject().SetActive(!videoOnly);
        priceText->text = std::to_string(paid) + "/" + std::to_string(totalPrice);
    }
    Show(AdText, videoOnly);
    // A video-only price would give a negative share and a price of 0 would divide by zero, so
    // both show an empty bar; 150 paid of 500 fills it to 0.3.
    if (priceFill) priceFill->SetFillAmount(videoOnly || totalPrice == 0 ? 0.0f : float(paid) / float(totalPrice));
}

void MetaGamePoint::ShowComingSoon() {
    if (priceText) {
        priceText->gameObject().SetActive(true);
        priceText->text = kComingSoon;
    }
    Show(AdText, false);
    if (priceFill) priceFill->SetFillAmount(0.0f);
    Show(purchaseCanvas, true);
    Show(Model, false);
}

void MetaGamePoint::SetStats() {
    if (IsRewardSpot()) {
        locked = true;
        ShowPrice(0);
        Show(purchaseCanvas, true);
        Show(Model, true);
        return;
    }
    if (!Available()) {
        locked = true;
        ShowComingSoon();
        return;
    }
    // A character unlocked anywhere else counts as bought here.
    if (IsCharacter() && keys::PlayerUnlock(characterIndex).Get() == 1) Key().Set(totalPrice);
    // Opened by video (-1) counts as open whatever the price says now.
    const int paid = Paid();
    // With a price of 500, a stored 150 stays locked while 500 and -1 are open. A video-only point
    // with nothing stored is locked too, since 0 differs from -1.
    locked = paid != totalPrice && paid != -1;
    ShowPrice(paid);
    Show(purchaseCanvas, locked);
    if (IsCharacter())
        gameObject().SetActive(locked);
    else
        Show(Model, !locked);
}

void MetaGamePoint::OnEnable() {
    adCalled = false;
    playerColliders_ = 0;
    SetStats();
}

// The character's root collider carries the tag; its other colliders hang under that root.
bool MetaGamePoint::IsPlayer(platform::Collider& other) {
    return other.gameObject().CompareTag("Player") || other.transform().root().gameObject().CompareTag("Player");
}

void MetaGamePoint::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayer(other) || ++playerColliders_ > 1) return;
    if (!locked) Arrive();
}

void MetaGamePoint::OnTriggerStay(platform::Collider& other) {
    if (!IsPlayer(other) || playerColliders_ == 0) return;
    if (locked) {
        // running_ keeps repeated stay calls from starting a second purchase. A purchase that
        // meets no wait, such as a character point with too few coins for a step, can end inside
        // StartCoroutine, so running_ is tested again and the finished handle dropped.
        if (!running_ && Available()) purchasing = StartCoroutine(PurchaseWorld());
        if (!running_) purchasing = {};
        return;
    }
    // Covers a point that opens under the character's feet: it was locked on entry, so
    // OnTriggerEnter did not call Arrive.
    Arrive();
}

void MetaGamePoint::OnTriggerExit(platform::Collider& other) {
    // Only the last collider to leave ends the stay; the test for zero keeps the count from going
    // negative after OnEnable has reset it.
    if (!IsPlayer(other) || playerColliders_ == 0 || --playerColliders_ > 0) return;
    Leave();
}

// On an open point: an area offers its meta level, a character point steps aside.
void MetaGamePoint::Arrive() {
    if (IsRewardSpot()) return;
    if (IsCharacter()) {
        gameObject().SetActive(false);
        return;
    }
    IKControll* game = IKControll::instance.get();
    if (!game) return;
    game->metaGamePoint = this;
    if (game->worldNameText) game->worldNameText->text = gameObject().name;
    Show(game->PlayButtonWorldMeta, true);
}

void MetaGamePoint::Leave() {
    if (locked) {
        if (!running_) return;
        adCalled = false;
        StopPurchase();
        if (totalPrice == -1 && priceFill) priceFill->SetFillAmount(0.0f);
        return;
    }
    if (IsCharacter()) {
        gameObject().SetActive(false);
        return;
    }
    IKControll* game = IKControll::instance.get();
    if (!game || IsRewardSpot()) return;
    Show(game->PlayButtonWorldMeta, false);
    game->LookAtWorld();
}

void MetaGamePoint::StopPurchase() {
    StopCoroutine(purchasing);
    purchasing = {};
    // A stopped coroutine never reaches the line in PurchaseWorld that clears this flag, and while
    // it is set OnTriggerStay starts no new purchase.
    running_ = false;
}

platform::Sequence MetaGamePoint::PurchaseWorld() {
    running_ = true;
    if (totalPrice == -1)
        co_await FillForVideo();
    else if (!IsRewardSpot())
        co_await PayCoins();
    running_ = false;
    // Read before SetStats, which may itself store the full price for a character unlocked
    // elsewhere. Video unlocks and reward spots are left out because no coins were paid here, and
    // a purchase stopped at 150 of 500 gives false.
    const bool opened = !IsRewardSpot() && totalPrice != -1 && Paid() == totalPrice;
    SetStats();
    // Last: a bought character reloads the world, this point with it.
    if (opened) Opened();
}

platform::Sequence MetaGamePoint::FillForVideo() {
    co_await platform::WaitForSeconds(kVideoWait);
    for (float t = 0.0f; t < kVideoFillTime; t += platform::Time::deltaTime) {
        if (priceFill) priceFill->SetFillAmount(t / kVideoFillTime);
        co_await platform::NextFrame{};
    }
    if (priceFill) priceFill->SetFillAmount(1.0f);
    // If the character stays on after the request, the bar may fill again, but adCalled holds back
    // a second one until OnEnable or a Leave that interrupts the wait clears it.
    if (!adCalled) AskVideo();
}

void MetaGamePoint::AskVideo() {
    adCalled = true;
    IKControll* game = IKControll::instance.get();
    if (!game) return;
    if (IsRewardSpot())
        game->GetWorldReward(*this);
    else if (IsArea())
        game->UnlockWorldMeta(*this);
    else
        game->UnlockWorldCharacter(*this);
}

// Ten coins a step until the price is paid; the last step takes only what is left, so a
// price that is no multiple of ten is paid exactly and never overpaid.
platform::Sequence MetaGamePoint::PayCoins() {
    if (IsArea()) co_await platform::WaitForSeconds(kAreaWait);
    // The amount is read from the store again before each step, so a -1 written by a video unlock
    // ends the loop. A price of 95 takes nine steps of 10 and one of 5; an area at 500 takes 50
    // steps, about 2.5 s after its first second of waiting.
    for (int paid = Paid(); paid >= 0 && paid < totalPrice; paid = Paid()) {
        const int step = std::min(kCoinStep, totalPrice - paid);
        {
            // The inner braces close the batch before the wait below, so it is not held open
            // across frames.
            platform::ProgressStore::Batch together;  // the coins leave the balance and reach the point at once
            if (!Wallet::TrySpend(step)) break;
            Key().Set(paid + step);
        }
        ShowPrice(paid + step);
        co_await platform::WaitForSeconds(kStepTime);
    }
}

void MetaGamePoint::Opened() {
    IKControll* game = IKControll::instance.get();
    if (!game) return;
    if (IsCharacter()) {
        game->WorldCharacterBought(*this);
        return;
    }
    game->LookAtWorld();
    Show(Confetti, true);
}

}  // namespace game
