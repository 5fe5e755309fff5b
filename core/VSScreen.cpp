#include "core/VSScreen.h"

#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"

namespace game {

void VSScreen::Awake() { Instance = this; }

void VSScreen::OnEnable() {
    const int player = keys::Player.Get();
    if (characterSpriteHolder && player >= 0 && size_t(player) < characters.size())
        characterSpriteHolder->sprite = characters[size_t(player)];
}

void VSScreen::SetPanelState(bool state) { gameObject().SetActive(state); }

}  // namespace game
