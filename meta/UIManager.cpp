#include "meta/UIManager.h"

#include "shell/Shown.h"

namespace game {

void UIManager::Start() {
    if (!startBtn) return;
    platform::Ref<UIManager> self = this;
    startBtn->onClick.AddListener([self] {
        if (self && !self->OnGameStart.empty()) self->OnGameStart.Invoke();
    });
}

void UIManager::OnGameWin() { Show(levelCompletePanel, true); }

}  // namespace game
