/*
 * Hooks a scene load onto the button beside it; an object without a button stays inert.
 */
#include "meta/RestartBtn.h"

#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace game {

void RestartBtn::Start() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick.AddListener([] { platform::SceneManager::LoadScene(kScene); });
}

}  // namespace game
