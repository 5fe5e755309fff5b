/*
 * Builds the texts of one level report and sends them to the analytics services. Describe turns
 * mode, status and number into a Report without sending anything, and Send passes its parts to
 * each service. A fail has its own reason event, so the caller can ask FailRepeatsReasonEvent
 * whether Send should leave out the parameter event.
 */
#include "core/LevelReports.h"

#include "platform/services/Services.h"
#include "services/AppmetricaAnalytics.h"
#include "services/Data_Corvane.h"
#include "services/firebasecall.h"

#include <cctype>

namespace game {

namespace {

const char* Word(LevelReports::Status status) {
    switch (status) {
        case LevelReports::Status::Start: return "Start";
        case LevelReports::Status::Complete: return "Complete";
        case LevelReports::Status::Fail: return "Fail";
    }
    // Reached only by a value outside the three statuses, so the result is never null.
    return "Start";
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative, hence the cast.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

LevelReports::Report LevelReports::Describe(PlayMode mode, Status status, int n) {
    const std::string word = Word(status);
    const std::string number = std::to_string(n);
    Report r;
    r.statusWord = word;
    r.progressionGroup = "Game_" + word;
    r.parameterEvent = "Game_" + word;
    r.parameterValue = n;
    // Normal, Complete and 12 give the pair name "Level_12", the progression
    // "Level_12_Game_Complete" and, once the ending is added below, the event "level_12_complete".
    switch (mode) {
        case PlayMode::Normal:
            r.pairName = "Level_" + number;
            r.parameterKey = "Level";
            r.eventName = "level_" + number;
            r.gameDataName = r.pairName;
            break;
        case PlayMode::Meta:
            r.pairName = "MetaLevel_" + number;
            r.parameterEvent = "Meta_Game_" + word;
            r.parameterKey = "MetaLevel";
            r.eventName = "Metalevel_" + number;
            // Only the meta start names its "GameData" pair with a lower-case l.
            r.gameDataName = status == Status::Start ? "Metalevel_" + number : r.pairName;
            break;
        case PlayMode::OpenWorld:
            r.pairName = "MetaLevel_Open_World";
            r.parameterEvent = "Meta_Game_" + word;
            r.parameterKey = "MetaLevel";
            r.parameterValue = "Open_World";
            r.eventName = "Metalevel_Open_World";
            r.gameDataName = r.pairName;
            break;
        case PlayMode::SpecialMission:
            r.pairName = "specialMission_" + number;
            if (status == Status::Start) r.parameterEvent = "specialMissionStart";
            r.parameterKey = "specialMission";
            r.eventName = r.pairName;
            r.gameDataName = r.pairName;
            break;
    }
    r.progression = r.pairName + "_Game_" + word;
    r.eventName += "_" + Lower(word);
    return r;
}

void LevelReports::Send(PlayMode mode, Status status, int n, bool withParameterEvent) {
    const Report r = Describe(mode, status, n);
    platform::Services::gameAnalytics().ProgressionEvent(status, r.progression, r.progressionGroup);
    if (firebasecall::Instance) {
        if (withParameterEvent)
            platform::Services::customEvents().ReportEvent(r.parameterEvent, {{r.parameterKey, r.parameterValue}});
        Data_Corvane::ReportCustomEvent({r.pairName, r.statusWord});
        firebasecall::Instance->Event(r.eventName);
    }
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {r.gameDataName, r.statusWord});
}

void LevelReports::SendFailReason(int levelNumber, const std::string& reason, std::optional<int> specialMission) {
    platform::EventAttributes attributes{{"Level", levelNumber}, {"Reason", reason}};
    // Tests whether a number was given, not its value, so mission 0 is still reported.
    if (specialMission) attributes["specialMission"] = *specialMission;
    platform::Services::customEvents().ReportEvent("Game_Fail", attributes);
}

// In these two modes Describe leaves a fail's parameter event as "Game_Fail", the name
// SendFailReason has already used; the other two send "Meta_Game_Fail".
bool LevelReports::FailRepeatsReasonEvent(PlayMode mode) {
    return mode == PlayMode::Normal || mode == PlayMode::SpecialMission;
}

}  // namespace game
