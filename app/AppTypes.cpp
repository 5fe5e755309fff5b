/*
 * Ties text names to member pointers of Settings, three toggles and seven handlers, in whichever
 * registry the caller passes to RegisterAppTypes.
 */
#include "app/AppTypes.h"

#include "app/Settings.h"
#include "platform/scene/TypeRegistry.h"

namespace game {
namespace {

using platform::TypeRegistry;

void RegisterSettings(TypeRegistry& r) {
    // The compiler checks the member pointers but not the strings: after a member is renamed, its
    // string keeps the old spelling until edited by hand, capitals included, as in m_MusicToggle.
    r.Type<Settings>("Settings")
        .Field("m_vibrationToggle", &Settings::m_vibrationToggle)
        .Field("m_soundToggle", &Settings::m_soundToggle)
        .Field("m_MusicToggle", &Settings::m_MusicToggle)
        .Method("PrivacyPolicy", &Settings::PrivacyPolicy)
        .Method("RateUs", &Settings::RateUs)
        .Method("OnPressingPauseButton", &Settings::OnPressingPauseButton)
        .Method("OnPressingResumeButton", &Settings::OnPressingResumeButton)
        .Method("OnPressingRestartButton", &Settings::OnPressingRestartButton)
        .Method("OnPressingBackButton", &Settings::OnPressingBackButton)
        .Method("ButtonClick", &Settings::ButtonClick);
}

}  // namespace

void RegisterAppTypes(TypeRegistry& registry) { RegisterSettings(registry); }

}  // namespace game
