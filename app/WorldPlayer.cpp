#include "app/WorldPlayer.h"

#include "app/ScreenButtons.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "economy/Wallet.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/math/Math.h"
#include "platform/scene/Objects.h"
#include "world/MetaGamePoint.h"

#include <algorithm>
#include <limits>

namespace game {

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kArrived = 0.35f;        // metres from the point's centre that count as on it
constexpr float kSlowFrom = 2.0f;        // metres from the point where the walk slows down
constexpr float kRunDrag = 0.16f;        // drag length of a run, in screen heights
constexpr float kSlowDrag = 0.02f;       // ... of the slowest walk
constexpr float kCentreHeight = 0.22f;   // the joystick's centre, clear of the buttons
constexpr int kBuyPatience = 90;         // frames on a point whose purchase stopped
constexpr int kRewardPatience = 900;     // frames on a reward spot before giving up on its video
constexpr int kWalkPatience = 1200;      // frames of walking toward a point before giving up on it

Vector2 JoystickCentre() {
    return Vector2(platform::Screen::width * 0.5f, platform::Screen::height * kCentreHeight);
}

float Flat(const Vector3& a, const Vector3& b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }

bool InWorld(const IKControll& game) {
    return game.showWorld && game.levelManager && game.levelManager->isWorldMode && game.player;
}

}  // namespace

std::optional<WorldPlayer::Step> WorldPlayer::Next(const IKControll& game, const MiniGamePlayer::Finger& finger) {
    if (!InWorld(game)) {
        visiting_ = false;
        return std::nullopt;
    }
    if (!visiting_) {
        visiting_ = true;
        goal_ = AnyBought() ? Goal::Reward : Goal::Buy;
        if (goal_ == Goal::Reward && (!video_ || rewardTaken_)) goal_ = Goal::Leave;
        holding_ = false;
    }
    if (Shown(game.WorldMetaTutorial)) {
        if (finger.down) return Stop(finger);
        if (platform::Button* walk = NamedButton(*game.WorldMetaTutorial, "WalkButton"))
            return Step{Step::Kind::Tap, {}, walk};
        return Step{Step::Kind::Hold, {}};
    }
    if (holding_ && !point_) Done();  // a bought character reloaded the world, its point with it
    while (!holding_ && goal_ != Goal::Leave) {
        point_ = Target(game, goal_);
        holding_ = bool(point_);
        if (!holding_) Done();
        standing_ = 0;
        walking_ = 0;
        sawFlight_ = false;
    }
    if (holding_) return Visit(game, *point_, finger);
    if (finger.down) return Stop(finger);
    if (platform::Button* close = ButtonOf(game.WorldCloseButton.get())) {
        leaving_ = true;
        return Step{Step::Kind::Tap, {}, close};
    }
    return Step{Step::Kind::Hold, {}};  // the close button shows a second after the start
}

bool WorldPlayer::Left(const IKControll& game) {
    if (!leaving_ || InWorld(game)) return false;
    leaving_ = false;
    return true;
}

// A point of this store was paid in full (a character unlocked elsewhere counts too).
bool WorldPlayer::AnyBought() {
    for (const MetaGamePoint* point : platform::FindObjectsOfType<MetaGamePoint>(true))
        if (point->totalPrice > 0 && point->Paid() == point->totalPrice) return true;
    return false;
}

// The cheapest point it can afford to buy; the nearest reward spot when it takes videos.
MetaGamePoint* WorldPlayer::Target(const IKControll& game, Goal goal) const {
    const Vector3 at = game.player->transform().position();
    MetaGamePoint* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (MetaGamePoint* point : platform::FindObjectsOfType<MetaGamePoint>()) {
        if (!point->locked || !point->Available()) continue;
        float score = std::numeric_limits<float>::max();
        if (goal == Goal::Reward && point->IsRewardSpot() && point->totalPrice == -1)
            score = Flat(at, point->transform().position());
        const int due = point->totalPrice - std::max(point->Paid(), 0);
        if (goal == Goal::Buy && !point->IsRewardSpot() && point->totalPrice > 0 && due <= Wallet::Balance())
            score = float(point->totalPrice);
        if (score < bestScore) {
            best = point;
            bestScore = score;
        }
    }
    return best;
}

WorldPlayer::Step WorldPlayer::Visit(const IKControll& game, const MetaGamePoint& point,
                                     const MiniGamePlayer::Finger& finger) {
    const Vector3 at = game.player->transform().position();
    if (standing_ == 0 && Flat(at, point.transform().position()) > kArrived) {
        if (++walking_ > kWalkPatience) Done();  // something stands in the way: on to the next goal
        return WalkTo(game, point, finger);
    }
    ++standing_;
    if (Settled(game, point)) Done();
    return Stop(finger);
}

bool WorldPlayer::Settled(const IKControll& game, const MetaGamePoint& point) {
    if (goal_ == Goal::Buy) return !point.locked || (!point.Purchasing() && standing_ > kBuyPatience);
    sawFlight_ = sawFlight_ || Shown(game.cashAnimMeta);
    return (sawFlight_ && !Shown(game.cashAnimMeta)) || standing_ > kRewardPatience;
}

void WorldPlayer::Done() {
    if (goal_ == Goal::Reward) rewardTaken_ = true;
    goal_ = goal_ == Goal::Buy && video_ && !rewardTaken_ ? Goal::Reward : Goal::Leave;
    holding_ = false;
}

// The joystick's drag points from the character toward the point as the camera sees it.
WorldPlayer::Step WorldPlayer::WalkTo(const IKControll& game, const MetaGamePoint& point,
                                      const MiniGamePlayer::Finger& finger) const {
    if (!finger.down) return Step{Step::Kind::Press, JoystickCentre()};
    const Vector3 to = point.transform().position() - game.player->transform().position();
    const platform::Camera* camera = platform::Camera::main();
    const float yaw = camera ? camera->transform().eulerAngles().y : 0.0f;
    Vector3 onScreen = platform::Quaternion::Euler(0.0f, -yaw, 0.0f) * Vector3(to.x, 0.0f, to.z);
    const float distance = onScreen.magnitude();
    if (distance <= 0.0f) return Stop(finger);
    onScreen = onScreen / distance;
    const float t = platform::Mathf::Clamp01(distance / kSlowFrom);
    const float drag = platform::Screen::height * (kSlowDrag + (kRunDrag - kSlowDrag) * t);
    return Step{Step::Kind::Move, JoystickCentre() + Vector2(onScreen.x, onScreen.z) * drag};
}

WorldPlayer::Step WorldPlayer::Stop(const MiniGamePlayer::Finger& finger) {
    return finger.down ? Step{Step::Kind::Lift, finger.at} : Step{Step::Kind::Hold, {}};
}

}  // namespace game
