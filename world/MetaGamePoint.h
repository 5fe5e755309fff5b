#pragma once
// A point of the open world the character buys by standing on it: an area that opens a
// meta level, a character that is unlocked, or a reward spot that pays coins for a
// video. Coins flow from the wallet ten at a time every 0.05 s until the price is
// paid (walking off stops the flow and keeps what was paid; a balance below the next
// step stops it too); a point without a coin price fills its bar for two seconds and
// then asks for a video. The coins paid so far live in the store under the point's key
// ("world" + metaIndex, "world_c_" + characterIndex), so a bought point stays open
// across runs (-1 there: opened by video, open whatever its price). An area whose meta level is not in the catalogue yet is shown as
// coming soon and sells nothing until it is. An open area offers the play button; a
// bought character point disappears.
#include "core/WorldPoint.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/StoreKey.h"

namespace game {

class MetaGamePoint : public WorldPoint {
public:
    static constexpr int kCoinStep = 10;
    static constexpr float kStepTime = 0.05f;
    static constexpr float kVideoWait = 0.5f;
    static constexpr float kVideoFillTime = 2.0f;
    static constexpr float kAreaWait = 1.0f;
    static constexpr const char* kComingSoon = "COMING SOON";

    bool locked = true;
    platform::Ref<platform::GameObject> purchaseCanvas;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::GameObject> AdText;
    platform::Ref<platform::Image> priceFill;
    platform::Ref<platform::GameObject> Model;
    platform::Coroutine purchasing;
    bool adCalled = false;

    void SetStats() override;
    platform::Sequence PurchaseWorld();
    // An area whose meta level the catalogue has (every other point is always available).
    bool Available() const;
    // The coins paid so far (-1 after a video unlock).
    int Paid() const;
    bool Purchasing() const { return running_; }

    void OnEnable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    StoreKey<int> Key() const;
    static bool IsPlayer(platform::Collider& other);
    void ShowPrice(int paid);
    void ShowComingSoon();
    void Arrive();
    void Leave();
    void StopPurchase();
    platform::Sequence FillForVideo();
    platform::Sequence PayCoins();
    void AskVideo();
    void Opened();

    int playerColliders_ = 0;  // the character's colliders inside the trigger
    bool running_ = false;
};

}  // namespace game
