#include "core/LevelBar.h"

#include "platform/scene/Transform.h"

namespace game {

void LevelBar::Update() {
    if (!playerTransform || !targetPos) return;
    currentDist = platform::Vector3::Distance(playerTransform->position(), targetPos->position());
    // A level that starts on its finish line has no distance to cover: the bar is full.
    const float fill = maxDist > 0.0f ? 1.0f - currentDist / maxDist : 1.0f;
    if (fillBar) fillBar->SetFillAmount(fill);
}

}  // namespace game
