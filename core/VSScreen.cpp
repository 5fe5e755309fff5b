/*
 * Refreshes both sides of the versus screen on every enable, the player's from the stored
 * character index and the opponent's from the Opponent found in the scene.
 */
#include "core/VSScreen.h"

#include "character/Opponent.h"
#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/Objects.h"

namespace game {

void VSScreen::Awake() { Instance = this; }

void VSScreen::OnEnable() {
    const int player = keys::Player.Get();
    if (characterSpriteHolder && player >= 0 && size_t(player) < characters.size())
        characterSpriteHolder->sprite = characters[size_t(player)];
    const Opponent* opponent = platform::FindObjectOfType<Opponent>();
    // With no opponent in the scene, the opponent's portrait and name keep their previous content.
    if (!opponent) return;
    if (opponentCharacterSpriteHolder) opponentCharacterSpriteHolder->sprite = opponent->Portrait();
    if (opponentNameTxtHolder) opponentNameTxtHolder->text = opponent->DisplayName();
}

void VSScreen::SetPanelState(bool state) { gameObject().SetActive(state); }

}  // namespace game
