/*
 * Chooses one button to listen to, forwards its presses to the instance event, and takes that
 * listener back on destruction.
 */
#include "meta/UIManager.h"

#include "core/IKControll.h"
#include "shell/Shown.h"

namespace game {

void UIManager::Start() {
    listened_ = startBtn;
    const IKControll* game = IKControll::instance.get();
    if (!listened_ && game && game->StartGamePanal)
        listened_ = game->StartGamePanal->GetComponentInChildren<platform::Button>(true);
    if (!listened_) return;
    platform::Ref<UIManager> self = this;
    pressToken_ = listened_->onClick.AddListener([self] {
        if (self && !self->OnGameStart.empty()) self->OnGameStart.Invoke();
    });
}

void UIManager::OnDestroy() {
    // The button may belong to the main controller and outlive this hub, so its listener is
    // removed by token, leaving other listeners in place.
    if (listened_) listened_->onClick.RemoveListener(pressToken_);
    ComponentSingleton<UIManager>::OnDestroy();
}

void UIManager::OnGameWin() { Show(levelCompletePanel, true); }

void ShowText(const platform::Ref<platform::Text>& label, std::string text) {
    if (!label) return;
    label->text = std::move(text);
    label->gameObject().SetActive(true);
}

}  // namespace game
