/*
 * Sends one screen name to three analytics services whenever the component is enabled; "Main" goes
 * out as "UI_Panal Main", "Screen_Main" and "UI_PanalMain". The second is skipped while no
 * firebasecall instance exists.
 */
#include "services/SendCustomScreenEvent.h"

#include "platform/services/Services.h"
#include "services/AppmetricaAnalytics.h"
#include "services/firebasecall.h"

namespace game {

void SendCustomScreenEvent::OnEnable() {
    const std::string& screen = customName.empty() ? gameObject().name : customName;
    platform::Services::gameAnalytics().ProgressionEvent(platform::ProgressionStatus::Start, "UI_Panal " + screen);
    if (firebasecall::Instance) firebasecall::Instance->Event("Screen_" + screen);
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {"UI_Panal" + screen});
}

}  // namespace game
