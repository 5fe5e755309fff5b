#pragma once
// How a simulated player plays (`--autoplay-skill`, `--autoplay-profile`): its skill
// (how late it reacts, how far its finger lands from a goal) and the chances of the
// choices it makes on the game's panels. A profile file is JSON:
//   {"choices": {"claimVideo": 0.3, "takeCharacter": 0.2, "quitAfterWin": 0.02, "quitAfterFail": 0.2},
//    "skill": {...}}
// "choices" holds chances from 0 to 1 by choice name (an unknown name is refused with the
// known ones); "skill" describes a population's skills and is read by the population run
// (tools/balance), not here. Absent choices keep today's player: no videos, never quits.
#include <string>

namespace game {

struct PlayerChoices {
    float claimVideo = 0;     // claim a win through the video multiplier instead of 1x
    float takeCharacter = 0;  // take the offered reward character with a video
    float quitAfterWin = 0;   // leave the game after claiming a win, at the next start panel
    float quitAfterFail = 0;  // leave the game on a fail panel
};

struct PlayerProfile {
    float skill = 1;  // 0 to 1: 1 reacts at once and never misses
    PlayerChoices choices;

    // Reads the choices of a profile file; throws std::runtime_error naming the file and the
    // key on unreadable JSON, unknown keys or chances outside 0 to 1.
    static PlayerChoices LoadChoices(const std::string& path);
};

}  // namespace game
