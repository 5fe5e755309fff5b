#pragma once
// The analytics reports of one level: start, complete and fail, in the play mode
// being played. Each report goes to the game-analytics service (progression
// event), the custom-event service (parameter event and the "Game_Level" pair),
// the event-analytics service and the "GameData" custom JSON event, in that order;
// the middle three only while the event-analytics bootstrap exists.
#include "platform/services/GameAnalytics.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

enum class PlayMode { Normal, Meta, OpenWorld, SpecialMission };

class LevelReports {
public:
    using Status = platform::ProgressionStatus;

    // The calls of one report, with the texts as the services receive them.
    struct Report {
        std::string progression;       // first progression name
        std::string progressionGroup;  // second progression name
        std::string parameterEvent;
        std::string parameterKey;
        nlohmann::json parameterValue;
        std::string pairName;
        std::string eventName;       // event-analytics event
        std::string gameDataName;    // first element of the "GameData" pair
        std::string statusWord;      // "Start", "Complete", "Fail"
    };

    // n is the level's number as the player sees it (ignored for the open world).
    static Report Describe(PlayMode mode, Status status, int n);
    // Sends the report. `withParameterEvent` false leaves out the parameter event
    // (a fail already sent its own "Game_Fail" with the reason).
    static void Send(PlayMode mode, Status status, int n, bool withParameterEvent = true);
    // The one "Game_Fail" parameter event of a fail, in every mode: the normal level
    // number and the reason, plus the mission number during a special mission.
    static void SendFailReason(int levelNumber, const std::string& reason, std::optional<int> specialMission);
    // True when the mode's fail report would repeat the "Game_Fail" parameter event.
    static bool FailRepeatsReasonEvent(PlayMode mode);
};

}  // namespace game
