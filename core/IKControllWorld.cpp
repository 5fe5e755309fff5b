// The level controller's open-world operations: entering and leaving the world, the
// close button, playing an open area's meta level, and the video unlocks and payouts
// of the world's points (reward codes 14, 19 and 20). What a point does while the
// character stands on it is the point's own (the open world's folder).
#include "character/Cameralook.h"
#include "core/IKControll.h"
#include "core/UIObjectContainer.h"
#include "core/WorldPoint.h"
#include "economy/Wallet.h"
#include "platform/core/Log.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kWorldPurchaseView = 45;

void AskVideo(RewardCode code, const std::string& placement) {
    Data_Corvane::WatchVideoIndex = int(code);
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(placement);
}

}  // namespace

void IKControll::ShowWorld() {
    Show(WorldCloseButton, false);
    showWorld = true;
    SetSendMeToWorld(0);
    SwitchCharacterAndRestart();
}

void IKControll::HideWorld() {
    Show(WorldMetaPanal, false);
    Show(WorldCloseButton, false);
    showWorld = false;
    SwitchCharacterAndRestart();
}

void IKControll::ShowWorldCloseButton() {
    if (WorldMetaPanal && WorldMetaPanal->activeSelf()) Show(WorldCloseButton, true);
}

void IKControll::PlayOpenWorldMeta() {
    if (!metaGamePoint) return;  // the play button shows only on an open area
    IPlayedStory = false;
    showWorld = false;
    keys::MetaLevel.Set(metaGamePoint->metaIndex);
    SwitchCharacterAndRestart();
}

void IKControll::LookAtWorld() {
    if (cameraLook) cameraLook->SetCameraLook(kWorldPurchaseView);
}

void IKControll::UnlockWorldMeta(WorldPoint& meta) {
    metaGamePoint = &meta;
    AskVideo(RewardCode::UnlockWorldMeta, "worldMeta_" + meta.levelName);
    platform::Log::Dev("world_meta" + meta.levelName);
}

void IKControll::WorldMetaUnlocked() {
    if (!metaGamePoint) return;
    keys::World(metaGamePoint->metaIndex).Set(-1);
    LookAtWorld();
    Show(metaGamePoint->Confetti, true);
    metaGamePoint->SetStats();
}

void IKControll::UnlockWorldCharacter(WorldPoint& meta) {
    metaGamePoint = &meta;
    AskVideo(RewardCode::UnlockWorldCharacter, "worldChar_" + meta.gameObject().name);
}

void IKControll::WorldCharacterUnlocked() {
    if (!metaGamePoint) return;
    keys::WorldCharacter(metaGamePoint->characterIndex).Set(-1);
    WorldCharacterBought(*metaGamePoint);
}

// A character paid in full (by coins or by video) is unlocked and played at once: the
// world loads again around it.
void IKControll::WorldCharacterBought(WorldPoint& point) {
    const int character = point.characterIndex;
    keys::PlayerUnlock(character).Set(1);
    keys::Player.Set(character);
    point.SetStats();
    SwitchPlayerWorldMeta();
}

// A brief cover over the reload; a character switch is no level end, so it pays nothing.
void IKControll::SwitchPlayerWorldMeta() {
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->ActiveLoadingPanel(false);
    PauseRestart();
}

void IKControll::GetWorldReward(WorldPoint& meta) {
    metaGamePoint = &meta;
    AskVideo(RewardCode::WorldReward, "world_reward_" + std::to_string(meta.reward));
}

// The coin flight starts over; its end pays (WorldRewardGranted). The coins are the point's
// as the video paid out: the point may be gone by the time the flight lands (the world left).
void IKControll::WorldRewardGrant() {
    if (metaGamePoint) pendingWorldReward = std::max(metaGamePoint->reward, 0);
    Show(cashAnimMeta, false);
    Show(cashAnimMeta, true);
}

void IKControll::WorldRewardGranted() {
    Show(cashAnimMeta, false);
    const int coins = pendingWorldReward;
    pendingWorldReward = 0;
    Wallet::Add(coins);
    if (metaGamePoint) metaGamePoint->SetStats();
}

}  // namespace game
