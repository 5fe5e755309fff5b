/*
 * Turns what the meta scene shows into at most one pointer step per call. Next looks at the win
 * panel first, then the start button, then the limb to drag, so a button it can tap comes before a
 * drag in progress. Between calls only the settling count and the last goal are kept; the finger's
 * state comes from the caller.
 */
#include "app/MetaScenePlayer.h"

#include "app/ScreenButtons.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/LevelStage.h"
#include "meta/MetaManager.h"
#include "metascene/MyMetaIk.h"

namespace game {

using platform::Vector2;

namespace {

Vector2 ScreenPoint(const platform::RectTransform& marker) {
    const platform::Vector3 at = marker.position();
    return Vector2(at.x, at.y);
}

platform::GameObject* WinPanel() {
    const MetaManager* manager = MetaManager::Instance();
    return manager ? manager->gameWinPanel.get() : nullptr;
}

}  // namespace

bool MetaScenePlayer::Won() { return Shown(WinPanel()); }

int MetaScenePlayer::ActionLimb(const MyMetaIk& game) {
    const LevelStage* level = game.Stage();
    const CharacterAnimationTrigger* character = game.playerAnimController.get();
    if (!level || level->TaskComplete || !character || level->actionEndTriggers.empty()) return -1;
    if (!Shown(level->actionEndTriggers.front().get())) return -1;
    // The first limb with both markers set and its handle shown wins. The bounds and null checks
    // here let Next index and dereference both targets unchecked.
    for (IKType limb : character->actionIks) {
        const size_t i = size_t(limb);
        if (i < game.targetsStart.size() && i < game.targetsEnd.size() && game.targetsStart[i] && game.targetsEnd[i] &&
            Shown(&game.targetsStart[i]->gameObject()))
            return int(i);
    }
    return -1;
}

bool MetaScenePlayer::Settled(Vector2 goal) {
    // Movement of 2 pixels or more restarts the count, so the goal has to hold still for ten calls
    // in a row.
    settle_ = (goal - lastGoal_).magnitude() < kSettledMotion ? settle_ + 1 : 0;
    lastGoal_ = goal;
    return settle_ >= kSettleFrames;
}

std::optional<MetaScenePlayer::Step> MetaScenePlayer::Next(const MyMetaIk& game, bool fingerDown, Vector2 finger) {
    if (platform::GameObject* panel = WinPanel(); Shown(panel))
        if (platform::Button* next = NamedButton(*panel, "Next")) return Step{Step::Kind::Tap, {}, next};
    if (const MetaManager* manager = MetaManager::Instance())
        if (platform::Button* start = Pressable(manager->tabToStartBtn.get())) return Step{Step::Kind::Tap, {}, start};
    const int limb = ActionLimb(game);
    if (limb < 0) {
        settle_ = 0;
        if (fingerDown) return Step{Step::Kind::Lift, finger};
        return std::nullopt;
    }
    const Vector2 goal = ScreenPoint(*game.targetsEnd[size_t(limb)]);
    const Vector2 handle = ScreenPoint(*game.targetsStart[size_t(limb)]);
    if (!fingerDown) {
        if (!Settled(goal)) return std::nullopt;
        return Step{Step::Kind::Press, handle};
    }
    // The step is added to the finger's own position, so its offset from the handle doesn't
    // matter. With 100 pixels left the finger moves 24; with 10 left it moves 10 and doesn't
    // overshoot.
    const Vector2 error = goal - handle;
    const float length = error.magnitude();
    if (length < 1.0f) return std::nullopt;  // on the marker: hold while the goal counts the limb
    return Step{Step::Kind::Move, finger + error * (std::min(length, kDragStep) / length)};
}

}  // namespace game
