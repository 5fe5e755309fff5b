#include "app/BasketballPlayer.h"

#include "app/ScreenButtons.h"
#include "basketball/BasketBallControl.h"

namespace game {

BasketballPlayer::Press BasketballPlayer::Next(const BasketBallControl& game, const Situation& now) {
    if (Shown(game.LevelCompletePanal.get())) {
        if (now.panelFrames < kRewardMeterArmFrames) return {};
        return {Pressable(now.claimByVideo ? game.doubleRewardButton.get() : game.singleRewardButton.get()),
                now.claimByVideo};
    }
    if (Shown(game.LevelFailPanal.get())) return {Pressable(game.restartBtn.get())};
    const float arrow = Arrow(game), before = lastArrow_;
    lastArrow_ = arrow;
    if (game.isMoving) return {};
    const bool poorShot = now.poorShotFirst && game.Attempts == 0;
    const float from = poorShot ? kPoorFrom : game.perfectAccuracyThreshold + kZoneMargin;
    const float to = poorShot ? kPoorTo : game.poorAccuracyThreshold - kZoneMargin;
    // Seen there on two frames running (the meter swings, the arrow is not just resting there),
    // and still there when the click lands, two frames of the same swing later.
    const float atClick = arrow + kClickFrames * (arrow - before);
    if (!ArrowReady(arrow, from, to) || !ArrowReady(before, from, to) || !ArrowReady(atClick, from, to) ||
        arrow == before)
        return {};
    return {Pressable(game.shotBtn.get())};
}

float BasketballPlayer::Arrow(const BasketBallControl& game) {
    const float a = game.GetCurrentAccuracy();
    return a > 180.0f ? a - 360.0f : a;
}

}  // namespace game
