/*
 * Settles the link once in Awake, then on each tap reports to both analytics services before
 * opening it.
 */
#include "core/VideoCP.h"

#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "services/firebasecall.h"

namespace game {

void VideoCP::Awake() {
    if (GameLink.empty())
        GameLink = platform::Settings::GetString("urls.crossPromotion", "https://store.example.com/apps/details");
}

void VideoCP::OpenCP() {
    // The object's name tells the buttons apart in the reports: an object called Banner is
    // reported as Video_Banner.
    const std::string name = "Video_" + gameObject().name;
    platform::Services::gameAnalytics().ProgressionEvent(platform::ProgressionStatus::Start, name);
    if (firebasecall::Instance) firebasecall::Instance->Event(name);
    platform::Device::urls().Open(GameLink);
}

}  // namespace game
