#pragma once
// Every key the game keeps in the progress store, with the defaults its readers pass.
// Values are 32-bit integers unless noted; flags are 1 for "set" unless noted. Numbers
// inside key names are plain decimal ("Player_Unlock_7").
#include <string>
#include <string_view>

namespace game::keys {

// Zero-based index of the current normal level (shown to the player as index + 1).
inline constexpr std::string_view Level = "Level";
inline constexpr int LevelDefault = 0;

// Meta level to play at the next level load, or -1 for none. The level controller reads
// an absent key as -1; the mini-game and meta-game controllers (and ShouldBeEnabled) as 0.
inline constexpr std::string_view MetaLevel = "MetaLevel";
inline constexpr int MetaLevelDefaultLevelPlay = -1;
inline constexpr int MetaLevelDefaultMiniGames = 0;
inline constexpr int MetaLevelNone = -1;
inline constexpr int MetaLevelFirstBonus = 14;   // first bonus / special-event level
inline constexpr int MetaLevelSpecial = 18;      // marks a special level for ShouldBeEnabled

// 1 = the next level load plays the special mission at "speicalLevelIndex".
inline constexpr std::string_view LoadMisson = "LoadMisson";
inline constexpr int LoadMissonDefault = 0;
inline constexpr std::string_view SpeicalLevelIndex = "speicalLevelIndex";
inline constexpr int SpeicalLevelIndexDefault = 0;

// One-shot requests consumed by the next level load.
inline constexpr std::string_view SendMeToWorld = "SendMeToWorld";
inline constexpr int SendMeToWorldDefault = 0;
inline constexpr std::string_view BonusLevel = "bonuslevel";
inline constexpr int BonusLevelDefault = 0;

// Coin balance.
inline constexpr std::string_view Money = "Money";
inline constexpr int MoneyDefault = 0;

// Selected character; never written until the first launch's choice.
inline constexpr std::string_view Player = "Player";
inline constexpr int PlayerDefault = 0;

// Level completions that fed the reward-character progress; absent = never written.
inline constexpr std::string_view CharacterUnlockIndex = "CharacterUnlockIndex";
inline constexpr int CharacterUnlockIndexDefault = 0;

inline constexpr std::string_view Rated = "Rated";
inline constexpr int RatedDefault = 0;
inline constexpr std::string_view RemoveAds = "RemoveAds";
inline constexpr int RemoveAdsDefault = 0;

// Fortune-wheel spins in hand.
inline constexpr std::string_view Spins = "Spins";
inline constexpr int SpinsDefault = 0;

// Text: the fortune wheel's timed free spin stamp in the default date-time text form.
// Read with the current local date-time as text for its default.
inline constexpr std::string_view TimerKey = "TIMER_KEY";

// Settings toggles: 1 = on.
inline constexpr std::string_view VibrationState = "VibrationState";
inline constexpr int VibrationStateDefault = 1;
inline constexpr std::string_view SoundState = "SoundState";
inline constexpr int SoundStateDefault = 1;
inline constexpr std::string_view MusicState = "MusicState";
inline constexpr int MusicStateDefault = 1;

// Tested for presence only; never written by the game.
inline constexpr std::string_view ABTestingRecieved = "ABTestingRecieved";
// A/B variant (0 or 1) of interstitial timing: the code default of the designer-set key field.
inline constexpr std::string_view AbTestingTimeAds = "AB_TestingTimeAds";
inline constexpr int AbTestingTimeAdsDefault = 0;

// Fortune-wheel item counts; written only.
inline constexpr std::string_view Pan = "pan";
inline constexpr std::string_view Skateboard = "skateboard";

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

// 1 = character unlocked ("Player_Unlock_3").
inline std::string PlayerUnlock(int character) { return Joined(PlayerUnlockPrefix, character); }
// Coins paid towards an open-world area; -1 = opened by video ("world4").
inline std::string World(int area) { return Numbered(WorldPrefix, area); }
// Coins paid towards a character offered in the open world ("world_c_12").
inline std::string WorldCharacter(int character) { return Numbered(WorldCharacterPrefix, character); }
// Non-zero = story unlocked ("META_GAME_2").
inline std::string MetaGame(int story) { return Joined(MetaGamePrefix, story); }
// Non-zero = the tutorial of that task of that level was shown to completion ("0Tutorial5").
inline std::string Tutorial(int task, int level) {
    return std::to_string(task) + std::string(TutorialInfix) + std::to_string(level);
}

}  // namespace game::keys
