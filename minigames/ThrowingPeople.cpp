/*
 * Counts distinct bodies down from the size of deadBodies and wins when none is left. StartLevel
 * must run before the deliveries, as it sets the count and empties the delivered list.
 */
#include "minigames/ThrowingPeople.h"

#include "minigames/MiniGameLevel.h"
#include "shell/Shown.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kDragTutorial = -20;

bool Holds(const std::vector<platform::Ref<platform::GameObject>>& list, const platform::GameObject* body) {
    return std::any_of(list.begin(), list.end(), [body](const auto& entry) { return entry.get() == body; });
}
}  // namespace

void ThrowingPeople::OnEnable() { IKControll::OnGameStart.Add(this, &ThrowingPeople::StartLevel); }

void ThrowingPeople::OnDisable() {
    IKControll::OnGameStart.Remove(this, &ThrowingPeople::StartLevel);
    minigame::ShowCompletionBar(-1.0f);
}

void ThrowingPeople::StartLevel() {
    totalBodies = int(deadBodies.size());
    delivered_.clear();
    minigame::ShowCompletionBar(0.0f);
    minigame::ShowTutorial(kDragTutorial);
}

void ThrowingPeople::SendMeToEndingPoint(platform::GameObject* laash) {
    // The first test also shuts out deliveries after the last one, so the win is scheduled once
    // per start.
    if (totalBodies <= 0 || !laash || !Holds(deadBodies, laash) || Holds(delivered_, laash)) return;
    delivered_.push_back(laash);
    --totalBodies;
    const float all = float(deadBodies.size());
    // With three bodies the first arrival leaves totalBodies at 2 and shows (3 - 2) / 3, a third
    // of the bar.
    minigame::ShowCompletionBar((all - float(totalBodies)) / all);
    if (totalBodies > 0) return;
    Show(Particles, true);
    minigame::HideTutorials();
    Invoke("CheckIfLevelWin", kWinDelay);
}

void ThrowingPeople::CheckIfLevelWin() {
    if (IKControll* game = minigame::Controller()) game->LevelComplete();
}

}  // namespace game
