/*
 * Draws the roster tiles and turns a tap into a choice, a purchase or a video request. The stored
 * unlock keys are the lasting record and `m_unlockCharacters` is a cache of them plus the free
 * characters, so code that writes a key calls RefreshUnlocked before redrawing. ApplyUIStyling
 * redraws the tiles and puts the selection back on the stored `keys::Player`, while Highlight
 * alone moves it without storing anything. A video reward comes in later through the static
 * GiveVideoUnlock, which works without a live screen.
 */
#include "economy/PlayerSelection.h"

#include "economy/MenuCalls.h"
#include "economy/MenuHost.h"
#include "economy/ScrollManager.h"
#include "economy/Wallet.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace game {
namespace {

void ShowChild(const platform::Transform& parent, std::string_view name, bool on) {
    if (platform::Transform* child = parent.Find(name)) child->gameObject().SetActive(on);
}

// The sign is tested before the cast, since a negative index would become a huge size_t.
bool Valid(int idx, size_t count) { return idx >= 0 && size_t(idx) < count; }

}  // namespace

std::string PlayerSelection::GetPlayerPrefKey(int idx) { return keys::PlayerUnlock(idx).name(); }

bool PlayerSelection::IsCharacterUnlock(int idx) const {
    return std::find(m_unlockCharacters.begin(), m_unlockCharacters.end(), idx) != m_unlockCharacters.end();
}

void PlayerSelection::Awake() {
    instance = this;
    RefreshUnlocked();
}

// Free characters count as unlocked without a key; unlocks never revert.
void PlayerSelection::RefreshUnlocked() {
    // This runs again after each unlock; the IsCharacterUnlock test keeps an index from being
    // added twice.
    for (int i = 0; i < int(charactersNew.size()); ++i)
        if (!IsCharacterUnlock(i) && (keys::PlayerUnlock(i).Get() == 1 || charactersNew[size_t(i)].price == 0))
            m_unlockCharacters.push_back(i);
}

void PlayerSelection::OnEnable() {
    platform::Time::timeScale = 0.0f;  // the level behind the screen stands still
    Show(character, false);
    Show(newCharacter, true);
    // Tiles beyond the roster are hidden: with 20 tiles and 18 entries, tiles 18 and 19 go.
    for (size_t i = 0; i < characterImages.size(); ++i) Show(characterImages[i], i < charactersNew.size());
    ApplyUIStyling();
    if (auto* scroll = GetComponentInChildren<ScrollManager>()) scroll->ScrollIntoView(keys::Player.Get());
}

// However the screen goes away, the game behind it runs again.
void PlayerSelection::OnDisable() { platform::Time::timeScale = 1.0f; }

void PlayerSelection::ApplyUIStyling() {
    for (int i = 0; i < int(charactersNew.size()); ++i) {
        const CharacterSelection& entry = charactersNew[size_t(i)];
        platform::Image* tile = entry.characterImage.get();
        if (!tile) continue;
        const bool locked = !IsCharacterUnlock(i);
        tile->sprite = unselectImage;
        const platform::Transform& t = tile->transform();
        if (platform::Transform* portrait = t.Find("Character"))
            if (auto* image = portrait->gameObject().GetComponent<platform::Image>()) image->sprite = entry.characterSprite;
        ShowChild(t, "Locked", locked);
        // The two lock icons sit under the tile's second child, so tiles with fewer children skip
        // them.
        if (t.childCount() > 1) {
            ShowChild(*t.GetChild(1), "Lock", locked && !entry.ByVideo());
            ShowChild(*t.GetChild(1), "VideoLock", locked && entry.ByVideo());
        }
        auto* button = tile->gameObject().GetComponent<platform::Button>();
        if (!button) continue;
        // Styling runs again after each unlock; without this, listeners would pile up and one tap
        // would act several times.
        button->onClick.RemoveAllListeners();
        // The listener holds a Ref and tests it, because it may be called after the screen is
        // gone.
        platform::Ref<PlayerSelection> self = this;
        button->onClick.AddListener([self, i] {
            if (!self) return;
            self->selectedIdx = i;
            self->SetSelectedItem(i);
        });
    }
    Highlight(keys::Player.Get());
}

// A locked character gets its preview and category header, but its tile keeps the unselected
// sprite until it is unlocked.
void PlayerSelection::Highlight(int selectPlayer) {
    selectedIdx = selectPlayer;
    for (int i = 0; i < int(charactersNew.size()); ++i) {
        const CharacterSelection& entry = charactersNew[size_t(i)];
        const bool selected = i == selectPlayer;
        if (selected) {
            Show(newChar, i >= kFirstNewCharacter);
            Show(causalChar, i < kFirstNewCharacter);
        }
        Show(entry.character, selected);
        if (entry.characterImage)
            entry.characterImage->sprite = selected && IsCharacterUnlock(i) ? selectImage : unselectImage;
    }
}

// Highlight runs first because it sets `selectedIdx`, which Selected() and the three actions below
// read. An index outside the roster ends here with nothing bought or stored.
void PlayerSelection::SetSelectedItem(int selectPlayer) {
    Highlight(selectPlayer);
    const CharacterSelection* entry = Selected();
    if (!entry) return;
    if (IsCharacterUnlock(selectedIdx))
        SelectCharacter();
    else if (entry->ByVideo())
        WatchVideoToUnlockPlayer();
    else
        Buy();
}

const CharacterSelection* PlayerSelection::Selected() const {
    return Valid(selectedIdx, charactersNew.size()) ? &charactersNew[size_t(selectedIdx)] : nullptr;
}

void PlayerSelection::Buy() {
    const CharacterSelection* entry = Selected();
    // TrySpend stands last so that coins are taken only for a valid entry with a coin price. A
    // negative price marks a video character and must not reach the wallet.
    if (!entry || entry->ByVideo() || !Wallet::TrySpend(entry->price)) return;
    UnlockCharacter(selectedIdx);
    RefreshUnlocked();
    SelectCharacter();
    // Comes last: it redraws from the refreshed unlocks and highlights the character
    // SelectCharacter has just stored.
    ApplyUIStyling();
}

void PlayerSelection::WatchVideoToUnlockPlayer() {
    if (!Selected()) return;
    // Remembered apart from `selectedIdx`, which another tap can change before the reward arrives.
    videoCharacter = selectedIdx;
    AskVideo(RewardCode::UnlockCharacter, "charater_unlock_" + std::to_string(selectedIdx));
}

void PlayerSelection::GiveVideoUnlock() {
    const int idx = videoCharacter;
    if (idx < 0) return;
    // Cleared before the reward is given, so a second call finds -1 and unlocks nothing.
    videoCharacter = -1;
    keys::PlayerUnlock(idx).Set(1);
    keys::Player.Set(idx);
    if (PlayerSelection* screen = instance.get()) {
        screen->selectedIdx = idx;
        screen->RefreshUnlocked();
        screen->ApplyUIStyling();
    }
}

void PlayerSelection::PlayerUnlockedVideo() { GiveVideoUnlock(); }

void PlayerSelection::SelectCharacter() { keys::Player.Set(selectedIdx); }

// Unlocks the selected character without touching the wallet or `keys::Player`; the redraw then
// moves the highlight back to the stored character.
void PlayerSelection::PlayerChanger() {
    UnlockCharacter(selectedIdx);
    RefreshUnlocked();
    ApplyUIStyling();
}

void PlayerSelection::UnlockCharacter(int idx) { keys::PlayerUnlock(idx).Set(1); }

void PlayerSelection::OnPressingBackButton() {
    PlayMenuClip(&SoundManager::buttonClickClip);
    gameObject().SetActive(false);  // lets time run, so the loading panel moves
    MenuHost* host = MenuHost::Get();
    if (!host) return;
    const bool world = host->InOpenWorld();
    // Outside the open world the panel itself loads the main scene. In the open world it only
    // covers the screen, and the Restart below does the reload.
    host->ShowLoadingPanel(!world);
    if (world) host->Restart();
}

}  // namespace game
