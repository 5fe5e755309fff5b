#pragma once
// The character-selection screen. The roster (`charactersNew`, in the order of the level
// controller's characters) comes free, for coins or for a rewarded video; a character is
// unlocked when its "Player_Unlock_" key is 1 or it is free. Opening the screen freezes the
// level behind it and draws the tiles (portrait, the locked cover, the coin or video lock);
// a tap on a tile selects it and acts at once: a locked coin character is bought through the
// wallet when the balance holds its price, a locked video character asks for the video, an
// unlocked one becomes "Player". The back button lets time run again and reloads the level,
// which creates the chosen character.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// One roster entry.
struct CharacterSelection {
    std::string name;                             // designer label
    platform::Ref<platform::GameObject> character; // preview, shown while this entry is selected
    std::shared_ptr<platform::Sprite> characterSprite;
    platform::Ref<platform::Image> characterImage;  // the tile; its button takes the taps
    int price = 0;                                   // 0 free, > 0 coins, -1 rewarded video

    bool ByVideo() const { return price < 0; }
};

class PlayerSelection : public platform::MonoBehaviour {
public:
    static constexpr int kFirstNewCharacter = 13;  // the "new" category header from this index on

    static inline platform::RunLocal<platform::Ref<PlayerSelection>> instance;
    // The character whose unlock video is being watched (-1: none); kept here so the
    // reward also lands when the screen was closed meanwhile.
    static inline platform::RunLocal<int> videoCharacter{-1};

    platform::Ref<platform::GameObject> character, newCharacter;
    std::vector<platform::Ref<platform::GameObject>> characterImages;
    std::vector<CharacterSelection> charactersNew;
    platform::Ref<platform::GameObject> causalChar, newChar;
    std::shared_ptr<platform::Sprite> selectImage, unselectImage;
    int selectedIdx = 0;
    std::vector<int> m_unlockCharacters;

    static std::string GetPlayerPrefKey(int idx);
    bool IsCharacterUnlock(int idx) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplyUIStyling();
    // Selects the tile and acts on it (buy, ask for the video or choose).
    void SetSelectedItem(int selectPlayer);
    void Buy();
    void WatchVideoToUnlockPlayer();
    void PlayerUnlockedVideo();
    void SelectCharacter();
    void PlayerChanger();
    void UnlockCharacter(int idx);
    void OnPressingBackButton();

    // The reward of the unlock video: the character asked for is unlocked and chosen, and
    // the screen redrawn when it is there.
    static void GiveVideoUnlock();

private:
    void RefreshUnlocked();
    // Draws the selection without acting on it (opening the screen buys nothing).
    void Highlight(int selectPlayer);
    const CharacterSelection* Selected() const;
};

}  // namespace game
