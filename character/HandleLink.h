#pragma once
// The band from a limb handle to its limb. It lives on an image inside the handle and,
// after every frame, stretches from the handle's rim to where the limb's hand or foot
// is on the screen, so a handle dragged past what the limb reaches still shows the limb
// it moves. It hides while the limb sits under the handle. Its image keeps its own
// colour, a translucent grey that reads as a link, neither as a handle nor as a goal.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class HandleLink : public platform::MonoBehaviour {
public:
    float thickness = 12.0f;  // canvas units

    void LateUpdate() override;

private:
    // Stretches the band along `toLimb` (handle centre to the limb, canvas units) past `rim`.
    void Span(platform::Vector3 toLimb, float rim);
    void Show(bool shown);
};

}  // namespace game
