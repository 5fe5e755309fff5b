#pragma once
// Every key the game keeps in the progress store, each declared once with its type and
// the default its readers get; key families are functions giving the key of one member.
// Values are 32-bit integers unless noted; flags are 1 for "set" unless noted. Numbers
// inside key names are plain decimal ("Player_Unlock_7").
#include "shell/StoreKey.h"

#include <string>
#include <string_view>

namespace game::keys {

// Zero-based index of the current normal level (shown to the player as index + 1).
inline const FixedKey<int> Level{"Level", 0};

// Meta level to play at the next level load, or -1 for none. The level controller reads
// an absent key as -1; the mini-game and meta-game controllers (and ShouldBeEnabled) as 0.
inline const FixedKey<int> MetaLevel{"MetaLevel", -1};
inline constexpr int MetaLevelDefaultMiniGames = 0;
inline constexpr int MetaLevelNone = -1;
inline constexpr int MetaLevelFirstBonus = 14;   // first bonus / special-event level
inline constexpr int MetaLevelSpecial = 18;      // marks a special level for ShouldBeEnabled

// The stand-alone meta scene's level: its own index, so the main game's "Level" stays as it is there.
inline const FixedKey<int> MetaSceneLevel{"MetaSceneLevel", 0};

// 1 = the next level load plays the special mission at "speicalLevelIndex".
inline const FixedKey<int> LoadMisson{"LoadMisson", 0};
inline const FixedKey<int> SpeicalLevelIndex{"speicalLevelIndex", 0};

// One-shot requests consumed by the next level load.
inline const FixedKey<int> SendMeToWorld{"SendMeToWorld", 0};
inline const FixedKey<int> BonusLevel{"bonuslevel", 0};

// Coin balance.
inline const FixedKey<int> Money{"Money", 0};

// Selected character; never written until the first launch's choice.
inline const FixedKey<int> Player{"Player", 0};

// Level completions that fed the reward-character progress; absent = never written.
inline const FixedKey<int> CharacterUnlockIndex{"CharacterUnlockIndex", 0};

inline const FixedKey<int> Rated{"Rated", 0};
// Text: the last feedback typed into the rate-us form (kept on the device only).
inline const FixedKey<std::string> RateUsFeedback{"RateUsFeedback", ""};
inline const FixedKey<int> RemoveAds{"RemoveAds", 0};

// Fortune-wheel spins in hand.
inline const FixedKey<int> Spins{"Spins", 0};

// Text: the fortune wheel's timed free spin stamp in the default date-time text form.
// Read with the current local date-time as text for its default.
inline const FixedKey<std::string> TimerKey{"TIMER_KEY", ""};

// Settings toggles: 1 = on.
inline const FixedKey<int> VibrationState{"VibrationState", 1};
inline const FixedKey<int> SoundState{"SoundState", 1};
inline const FixedKey<int> MusicState{"MusicState", 1};

// Tested for presence only; never written by the game.
inline const FixedKey<int> ABTestingRecieved{"ABTestingRecieved", 0};
// A/B variant (0 or 1) of interstitial timing: the code default of the designer-set key field.
inline const FixedKey<int> AbTestingTimeAds{"AB_TestingTimeAds", 0};

// Fortune-wheel item counts; written only.
inline const FixedKey<int> Pan{"pan", 0};
inline const FixedKey<int> Skateboard{"skateboard", 0};

// Key families: a prefix and a number. All of them read 0 when absent.
inline constexpr std::string_view PlayerUnlockPrefix = "Player_Unlock";
inline constexpr std::string_view WorldPrefix = "world";
inline constexpr std::string_view WorldCharacterPrefix = "world_c_";
inline constexpr std::string_view MetaGamePrefix = "META_GAME";
inline constexpr std::string_view TutorialInfix = "Tutorial";
inline constexpr int FamilyDefault = 0;

// prefix + n, with n in plain decimal.
inline std::string Numbered(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

// The "{0}_{1}" form of the selection screens: prefix, '_', n.
inline std::string Joined(std::string_view prefix, int n) {
    return std::string(prefix) + '_' + std::to_string(n);
}

// A member of a key family.
inline StoreKey<int> FamilyKey(std::string name) { return StoreKey<int>(std::move(name), FamilyDefault); }

// 1 = character unlocked ("Player_Unlock_3").
inline StoreKey<int> PlayerUnlock(int character) { return FamilyKey(Joined(PlayerUnlockPrefix, character)); }
// Coins paid towards an open-world area; -1 = opened by video ("world4").
inline StoreKey<int> World(int area) { return FamilyKey(Numbered(WorldPrefix, area)); }
// Coins paid towards a character offered in the open world ("world_c_12").
inline StoreKey<int> WorldCharacter(int character) { return FamilyKey(Numbered(WorldCharacterPrefix, character)); }
// Non-zero = story unlocked ("META_GAME_2").
inline StoreKey<int> MetaGame(int story) { return FamilyKey(Joined(MetaGamePrefix, story)); }
// Non-zero = the tutorial of that task of that level was shown to completion ("0Tutorial5").
inline StoreKey<int> Tutorial(int task, int level) {
    return FamilyKey(std::to_string(task) + std::string(TutorialInfix) + std::to_string(level));
}

}  // namespace game::keys
