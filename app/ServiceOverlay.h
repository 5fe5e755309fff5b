#pragma once
// What the outside services put on screen, drawn with the game's own UI on a
// canvas above everything: the full-screen ad (cover, countdown, close button —
// a tap on the ad counts as a click) and the toast line. It lives for the whole
// run (survives scene loads) and also works headless, so a scripted pointer can
// close an ad.
#include "platform/scene/MonoBehaviour.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game {

class ServiceOverlay : public platform::MonoBehaviour {
public:
    // Builds the overlay's objects (with an event system of its own) and keeps them.
    static ServiceOverlay* Create();

    void LateUpdate() override;

private:
    void Build();
    platform::GameObject* Panel(const std::string& name, platform::Transform& parent, const platform::Color& color);
    platform::Text* Label(platform::Transform& parent, int size);

    platform::Ref<platform::GameObject> cover_;
    platform::Ref<platform::Text> adTitle_;
    platform::Ref<platform::Text> countdown_;
    platform::Ref<platform::Button> close_;
    platform::Ref<platform::GameObject> toast_;
    platform::Ref<platform::Text> toastText_;
};

}  // namespace game
